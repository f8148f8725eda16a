/*
 * Translates page types to wire texts and back through one shared table, so the two directions
 * agree.
 */
#include "kelu_api/models/relief/PageType.h"

#include <array>
#include <utility>

namespace kelu::relief {
namespace {

// A new page type needs a row and a larger array size; without one its text is not recognised on
// reading.
constexpr std::array<std::pair<PageType, std::string_view>, 3> kTexts{{
    {PageType::assessment, "Assessment"},
    {PageType::prescription, "Prescription"},
    {PageType::infographic, "Infographic"},
}};

} // namespace

std::string_view toText(PageType type) {
    for (const auto& [value, text] : kTexts) {
        if (value == type)
            return text;
    }
    return {};
}

std::optional<PageType> pageTypeFromText(std::string_view text) {
    for (const auto& [value, wireText] : kTexts) {
        if (wireText == text)
            return value;
    }
    return std::nullopt;
}

} // namespace kelu::relief
