#pragma once

#include "kelu_api/JsonElement.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace kelu {

// An integer the service sends either as a JSON number or as decimal text.
class JsonStringToInt {
public:
    // What it accepts, as failures name it.
    static constexpr std::string_view kExpected = "integer or decimal text";

    // A number gives its integer value, a fraction cut toward zero; a text is read as a decimal
    // integer ("-17", "+17"), and any other text (including one out of 64-bit range) gives 0.
    // Null, any other JSON type, and a real number outside the 64-bit range throw
    // InvalidRecordError.
    static std::int64_t fromJson(const nlohmann::json& value);
    static std::int64_t fromJson(const JsonElement& value);

    // The decimal text of the integer: 42 gives "42".
    static std::string toJson(std::int64_t value);
};

} // namespace kelu
