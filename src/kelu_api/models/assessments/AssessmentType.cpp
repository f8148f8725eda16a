/*
 * Converts assessment types to and from their wire texts through one shared table, so both
 * directions agree.
 */
#include "kelu_api/models/assessments/AssessmentType.h"

#include "kelu_api/models/WireTexts.h"

namespace kelu::assessments {
namespace {

// Keep 4 equal to the row count: a spare slot would pair dropdown with empty text.
constexpr records::WireTexts<AssessmentType, 4> kTexts{{{
    {AssessmentType::dropdown, "Drop-down"},
    {AssessmentType::videoSlider, "Video-Slider"},
    {AssessmentType::multipleChoice, "Multiple Choice"},
    {AssessmentType::discreteSlider, "Discrete slider"},
}}};

} // namespace

std::string_view toText(AssessmentType type) {
    return kTexts.textOf(type);
}

std::optional<AssessmentType> assessmentTypeFromText(std::string_view text) {
    return kTexts.valueOf(text);
}

} // namespace kelu::assessments
