#pragma once

#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/JsonAccess.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace kelu::records {

// The codec of an enumeration sent as its text: `fromText` maps a text to std::optional<Enum>
// (an unknown text is rejected), and toText(Enum), found by argument-dependent lookup, writes it.
template<auto fromText>
struct EnumText {
    using Enum = typename decltype(fromText(std::string_view{}))::value_type;
    static constexpr std::string_view expected = "string";
    template<class V>
    static Enum read(const V& value, std::string_view path) {
        if (JsonAccess<V>::kind(value) != JsonKind::string)
            throw InvalidRecordError::expected(std::string(path), "string", &value);
        if (const std::optional<Enum> parsed = fromText(JsonAccess<V>::string(value)))
            return *parsed;
        throw InvalidRecordError(std::string(path), "unknown value");
    }
    static nlohmann::ordered_json write(Enum value) { return std::string(toText(value)); }
};

} // namespace kelu::records
