#pragma once

#include <string_view>

namespace kelu {

// What a JSON value is, as the strict readers tell kinds apart: an integer is not a real number
// (3.0 is a real number), and an integer above the signed 64-bit range is a kind of its own.
enum class JsonKind {
    null,
    boolean,
    integer,     // fits a signed 64-bit integer
    bigUnsigned, // an integer from 2^63 to 2^64 - 1
    real,        // written with a fraction or an exponent, or beyond the 64-bit range
    string,
    array,
    object,
};

// The name a failure text gives the kind: "expected integer, got real number".
constexpr std::string_view jsonKindName(JsonKind kind) {
    switch (kind) {
    case JsonKind::null:
        return "null";
    case JsonKind::boolean:
        return "boolean";
    case JsonKind::integer:
        return "integer";
    case JsonKind::bigUnsigned:
        return "integer out of 64-bit range";
    case JsonKind::real:
        return "real number";
    case JsonKind::string:
        return "string";
    case JsonKind::array:
        return "array";
    case JsonKind::object:
        return "object";
    }
    return "unsupported value";
}

} // namespace kelu
