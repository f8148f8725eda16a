/*
 * Reads a fault from text by trying the fixed words, then the delay prefix, then a bare status
 * code, and gives nothing when none fits.
 */
#include "kelu_sandbox/Fault.h"

#include <charconv>

namespace kelu::sandbox {

namespace {

std::optional<int> parseInt(std::string_view text, int min, int max) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "503x" leaves ptr short of end and
    // is refused.
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Fault> Fault::parse(std::string_view text) {
    if (text == "malformed") {
        return malformed();
    }
    if (text == "cut") {
        return cut();
    }
    if (text.starts_with("delay:")) {
        if (auto ms = parseInt(text.substr(6), 0, 600000)) {
            return delay(*ms);
        }
        return std::nullopt;
    }
    if (auto status = parseInt(text, 100, 599)) {
        return withStatus(*status);
    }
    return std::nullopt;
}

} // namespace kelu::sandbox
