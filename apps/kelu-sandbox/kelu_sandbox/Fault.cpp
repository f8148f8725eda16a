#include "kelu_sandbox/Fault.h"

#include <charconv>

namespace kelu::sandbox {

namespace {

std::optional<int> parseInt(std::string_view text, int min, int max) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Fault> Fault::parse(std::string_view spec) {
    if (spec == "malformed") {
        return malformed();
    }
    if (spec == "cut") {
        return cut();
    }
    if (spec.starts_with("delay:")) {
        if (auto ms = parseInt(spec.substr(6), 0, 600000)) {
            return delay(*ms);
        }
        return std::nullopt;
    }
    if (auto status = parseInt(spec, 100, 599)) {
        return withStatus(*status);
    }
    return std::nullopt;
}

} // namespace kelu::sandbox
