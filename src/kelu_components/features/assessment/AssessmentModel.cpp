/*
 * Holds the record that derived models map, and starts their rebinding when a different one is
 * given.
 */
#include "AssessmentModel.h"

namespace kelu::assessment {

QVariant AssessmentModel::assessment() const {
    return m_assessment ? QVariant::fromValue(*m_assessment) : QVariant();
}

// A variant that holds no assessment is ignored, so the previous record stays.
void AssessmentModel::setAssessment(const QVariant& assessment) {
    if (assessment.canConvert<assessments::Assessment>())
        setAssessment(assessment.value<assessments::Assessment>());
}

void AssessmentModel::setAssessment(const assessments::Assessment& assessment) {
    if (m_assessment == assessment)
        return;
    // Stored before the signal and the hook, as both lead to code that reads the record.
    m_assessment = assessment;
    emit assessmentChanged();
    assessmentSet();
}

} // namespace kelu::assessment
