#pragma once

#include <optional>
#include <string_view>

namespace kelu::assessments {

// How an assessment is answered; read and written as its wire text.
enum class AssessmentType {
    dropdown,       // "Drop-down"
    videoSlider,    // "Video-Slider"
    multipleChoice, // "Multiple Choice"
    discreteSlider, // "Discrete slider"
};

std::string_view toText(AssessmentType type);

// nullopt for any other text (matching is exact: "Dropdown" is not a type).
std::optional<AssessmentType> assessmentTypeFromText(std::string_view text);

} // namespace kelu::assessments
