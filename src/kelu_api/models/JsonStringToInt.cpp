#include "kelu_api/models/JsonStringToInt.h"

#include "kelu_api/models/InvalidRecordError.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kelu {
namespace {

std::int64_t parseDecimal(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but not a plus sign.
    if (first != last && *first == '+' && (last - first) > 1 && first[1] != '-')
        ++first;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return 0;
    return value;
}

} // namespace

std::int64_t JsonStringToInt::fromJson(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::number_integer:
        return value.get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned: {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw InvalidRecordError::expected({}, kExpected, &value);
        return static_cast<std::int64_t>(unsignedValue);
    }
    case nlohmann::json::value_t::number_float: {
        const double truncated = std::trunc(value.get<double>());
        // 2^63 is exactly representable; anything at or beyond it has no int64 value and the
        // cast would be undefined.
        constexpr double kLimit = 9223372036854775808.0;
        if (!(truncated >= -kLimit && truncated < kLimit))
            throw InvalidRecordError::expected({}, kExpected, &value);
        return static_cast<std::int64_t>(truncated);
    }
    case nlohmann::json::value_t::string:
        return parseDecimal(value.get_ref<const std::string&>());
    default:
        throw InvalidRecordError::expected({}, kExpected, &value);
    }
}

std::string JsonStringToInt::toJson(std::int64_t value) {
    return std::to_string(value);
}

} // namespace kelu
