#pragma once

#include <optional>
#include <string_view>

namespace kelu::relief {

// What a relief page shows; read and written as its wire text.
enum class PageType {
    assessment,   // "Assessment"
    prescription, // "Prescription"
    infographic,  // "Infographic"
};

std::string_view toText(PageType type);

// nullopt for any other text (matching is exact).
std::optional<PageType> pageTypeFromText(std::string_view text);

} // namespace kelu::relief
