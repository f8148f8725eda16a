/*
 * Picks the answer control for an assessment from its type and from whether it has values to
 * choose from.
 */
#include "AssessmentFormModel.h"

namespace kelu::assessment {

using assessments::AssessmentType;

AnswerControl::Value AssessmentFormModel::controlFor(const assessments::Assessment& a) {
    // Tested before the empty check because a video slider answers with a position in the video
    // and needs no available values.
    if (a.assessmentType() == AssessmentType::videoSlider)
        return AnswerControl::VideoSlider;
    if (a.availableAssessmentValues().empty())
        return AnswerControl::NoAnswers;
    switch (a.assessmentType()) {
    case AssessmentType::dropdown:
        return AnswerControl::DropDown;
    case AssessmentType::multipleChoice:
        return AnswerControl::MultipleChoice;
    case AssessmentType::discreteSlider:
        return AnswerControl::DiscreteSlider;
    case AssessmentType::videoSlider:
        break;
    }
    // Video sliders have already returned above, so this serves a type that none of the cases
    // names.
    return AnswerControl::VideoSlider;
}

AssessmentFormView AssessmentFormModel::viewOf(const assessments::Assessment& assessment) {
    return AssessmentFormView({.control = controlFor(assessment),
                               .videoUrl = QString::fromStdString(assessment.assessmentVideo())});
}

} // namespace kelu::assessment
