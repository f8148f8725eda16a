/*
 * Turns a JSON number or decimal text into a 64-bit integer, and an integer back into text. Both
 * fromJson overloads go through one template that reaches the value through JsonAccess, so the two
 * JSON types follow the same rules. Failures are thrown with an empty path, and ViaConverter puts
 * the member's key on them.
 */
#include "kelu_api/models/JsonStringToInt.h"

#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/JsonAccess.h"

#include <charconv>
#include <cmath>

namespace kelu {
namespace {

std::int64_t parseDecimal(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but not a plus sign.
    if (first != last && *first == '+' && (last - first) > 1 && first[1] != '-')
        ++first;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use: "12a" leaves end before last and
    // gives 0, as do empty text and overflow.
    if (error != std::errc() || end != last)
        return 0;
    return value;
}

template<class V>
std::int64_t read(const V& value) {
    using Access = JsonAccess<V>;
    switch (Access::kind(value)) {
    case JsonKind::integer:
        return *Access::exactInt(value);
    case JsonKind::real: {
        const double truncated = std::trunc(Access::real(value));
        // 2^63 is exactly representable; anything at or beyond it has no int64 value and the
        // cast would be undefined.
        constexpr double kLimit = 9223372036854775808.0;
        // The negated test also catches NaN, which fails both comparisons; -2^63 itself is
        // accepted.
        if (!(truncated >= -kLimit && truncated < kLimit))
            throw InvalidRecordError::expected({}, JsonStringToInt::kExpected, &value);
        return static_cast<std::int64_t>(truncated);
    }
    case JsonKind::string:
        return parseDecimal(Access::string(value));
    default:
        throw InvalidRecordError::expected({}, JsonStringToInt::kExpected, &value);
    }
}

} // namespace

std::int64_t JsonStringToInt::fromJson(const nlohmann::json& value) {
    return read(value);
}

std::int64_t JsonStringToInt::fromJson(const JsonElement& value) {
    return read(value);
}

std::string JsonStringToInt::toJson(std::int64_t value) {
    return std::to_string(value);
}

} // namespace kelu
