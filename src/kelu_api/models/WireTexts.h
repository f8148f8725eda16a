#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace kelu::records {

// The wire texts of an enumeration, one pair per value, looked up both ways (matching is exact).
template<class Enum, std::size_t N>
struct WireTexts {
    std::array<std::pair<Enum, std::string_view>, N> pairs;

    // Empty for a value that has no text.
    constexpr std::string_view textOf(Enum value) const {
        for (const auto& [candidate, text] : pairs) {
            if (candidate == value)
                return text;
        }
        return {};
    }
    constexpr std::optional<Enum> valueOf(std::string_view text) const {
        for (const auto& [value, candidate] : pairs) {
            if (candidate == text)
                return value;
        }
        return std::nullopt;
    }
};

} // namespace kelu::records
