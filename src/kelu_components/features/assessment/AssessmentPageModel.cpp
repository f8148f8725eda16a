/*
 * Ties the watched provider to the assessment id: the setter stores the new id before calling
 * rebind(), because bind() reads it to choose what to watch.
 */
#include "AssessmentPageModel.h"

#include "kelu_components/features/assessment/domain/GetAssessmentProvider.h"

namespace kelu::assessment {

void AssessmentPageModel::setAssessmentId(qint64 id) {
    if (id == m_assessmentId)
        return;
    m_assessmentId = id;
    emit assessmentIdChanged();
    rebind();
}

void AssessmentPageModel::bind() {
    watch(getAssessmentProvider(m_assessmentId), [this](const assessments::Assessment* data) {
        m_assessment = data ? QVariant::fromValue(*data) : QVariant();
    });
}

} // namespace kelu::assessment
