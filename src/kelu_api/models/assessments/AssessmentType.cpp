/*
 * Maps assessment types to their wire texts and back by scanning one shared table, so both
 * directions agree.
 */
#include "kelu_api/models/assessments/AssessmentType.h"

#include <array>
#include <utility>

namespace kelu::assessments {
namespace {

// A new enumerator needs a row here and a larger array size; without a row, toText falls through
// to an empty view.
constexpr std::array<std::pair<AssessmentType, std::string_view>, 4> kTexts{{
    {AssessmentType::dropdown, "Drop-down"},
    {AssessmentType::videoSlider, "Video-Slider"},
    {AssessmentType::multipleChoice, "Multiple Choice"},
    {AssessmentType::discreteSlider, "Discrete slider"},
}};

} // namespace

std::string_view toText(AssessmentType type) {
    for (const auto& [value, text] : kTexts) {
        if (value == type)
            return text;
    }
    return {};
}

std::optional<AssessmentType> assessmentTypeFromText(std::string_view text) {
    for (const auto& [value, wireText] : kTexts) {
        if (wireText == text)
            return value;
    }
    return std::nullopt;
}

} // namespace kelu::assessments
