#include "AssessmentPageModel.h"

#include "kelu_components/features/assessment/domain/GetAssessmentProvider.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu::assessment {

AssessmentPageModel::AssessmentPageModel(QObject* parent)
    : QObject(parent) {}

AssessmentPageModel::~AssessmentPageModel() = default;

void AssessmentPageModel::setAssessmentId(qint64 id) {
    if (id == m_assessmentId)
        return;
    m_assessmentId = id;
    emit assessmentIdChanged();
    if (m_complete)
        subscribe();
}

void AssessmentPageModel::componentComplete() {
    m_complete = true;
    m_context = ModuleContext::fromObject(this);
    subscribe();
}

void AssessmentPageModel::subscribe() {
    if (!m_context)
        return;
    m_subscription = m_context->container().listenAny(getAssessmentProvider(m_assessmentId),
                                                      [this] { refresh(); });
    refresh();
}

void AssessmentPageModel::refresh() {
    const auto& value = m_context->container().read(getAssessmentProvider(m_assessmentId));
    if (value.hasData()) {
        m_phase = Phase::Ready;
        m_assessment = QVariant::fromValue(*value.valueOrNull());
    } else {
        m_phase = value.hasError() ? Phase::Failed : Phase::Loading;
        m_assessment = QVariant();
    }
    emit changed();
}

} // namespace kelu::assessment
