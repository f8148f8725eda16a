/*
 * Chooses the answer control for an assessment and hands its values to QML as plain maps. Control
 * and values are computed from the stored assessment on each read, so changed() is the one signal
 * that makes the view read them again.
 */
#include "AssessmentFormModel.h"

#include <QVariantMap>

namespace kelu::assessment {

using assessments::AssessmentType;

AssessmentFormModel::AssessmentFormModel(QObject* parent)
    : QObject(parent) {}

void AssessmentFormModel::setAssessment(const QVariant& assessment) {
    if (!assessment.canConvert<assessments::Assessment>())
        return;
    m_assessment = assessment.value<assessments::Assessment>();
    emit changed();
}

// The video slider is decided before the check for values, because it does not need any. With no
// values, a videoSlider assessment still gives VideoSlider, while a dropdown gives NoAnswers.
AssessmentFormModel::Control AssessmentFormModel::controlFor(const assessments::Assessment& a) {
    if (a.assessmentType() == AssessmentType::videoSlider)
        return Control::VideoSlider;
    if (a.availableAssessmentValues().empty())
        return Control::NoAnswers;
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a type is added; until it has a case, it falls through to VideoSlider.
    switch (a.assessmentType()) {
    case AssessmentType::dropdown:
        return Control::DropDown;
    case AssessmentType::multipleChoice:
        return Control::MultipleChoice;
    case AssessmentType::discreteSlider:
        return Control::DiscreteSlider;
    case AssessmentType::videoSlider:
        break;
    }
    return Control::VideoSlider;
}

AssessmentFormModel::Control AssessmentFormModel::control() const {
    return controlFor(m_assessment);
}

// Builds a new list on each call. The keys are looked up by name in QML, so renaming one here
// breaks its readers without a compile error.
QVariantList AssessmentFormModel::values() const {
    QVariantList out;
    for (const auto& value : m_assessment.availableAssessmentValues())
        out << QVariantMap{
            {QStringLiteral("id"), QVariant::fromValue(value.id())},
            {QStringLiteral("description"), QString::fromStdString(value.description())},
            {QStringLiteral("value"), QString::fromStdString(value.value())},
            {QStringLiteral("image"), QString::fromStdString(value.assessmentValueImage())}};
    return out;
}

} // namespace kelu::assessment
