/*
 * Gives reader templates one static interface over both value types, chosen at compile time. A
 * reader asks kind() first and then calls the matching getter, since the nlohmann getters throw on
 * a value of an incompatible type. A lookup yields a pointer into the tree for one type and an
 * optional element for the other; Found, Held and pointer() hide that difference from the readers.
 */
#pragma once

// The same questions asked of the two kinds of JSON value the readers meet: a value parsed from
// a text from outside (JsonElement, read in place) and a tree held in memory (nlohmann::json,
// for values the module keeps or builds itself). The readers are written once over these.

#include "kelu_api/JsonElement.h"
#include "kelu_api/JsonKind.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace kelu {

// Declared without a body, so using a value type that has no specialization fails to compile.
template<class V>
struct JsonAccess;

template<>
struct JsonAccess<nlohmann::json> {
    // A member as find() gives it: null when absent.
    using Found = const nlohmann::json*;
    // How a reader holds the object it reads.
    using Held = const nlohmann::json&;

    static JsonKind kind(const nlohmann::json& value) {
        switch (value.type()) {
        case nlohmann::json::value_t::null:
            return JsonKind::null;
        case nlohmann::json::value_t::boolean:
            return JsonKind::boolean;
        case nlohmann::json::value_t::number_integer:
            return JsonKind::integer;
        // An unsigned value is an ordinary integer as long as it fits a signed 64-bit one:
        // 9223372036854775807 is integer, 9223372036854775808 is bigUnsigned.
        case nlohmann::json::value_t::number_unsigned:
            return value.get<std::uint64_t>() >
                           static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? JsonKind::bigUnsigned
                       : JsonKind::integer;
        case nlohmann::json::value_t::number_float:
            return JsonKind::real;
        case nlohmann::json::value_t::string:
            return JsonKind::string;
        case nlohmann::json::value_t::array:
            return JsonKind::array;
        case nlohmann::json::value_t::object:
            return JsonKind::object;
        // Covers the library's binary and discarded types, which the readers therefore treat like
        // a null.
        default:
            return JsonKind::null;
        }
    }
    // is_number_integer() is also true for unsigned values, so these are excluded first and
    // converted only after kind() has shown that they fit. A bigUnsigned value gives nullopt
    // instead of wrapping to a negative number, and so does 3.0, which is stored as a float.
    static std::optional<std::int64_t> exactInt(const nlohmann::json& value) {
        if (value.is_number_integer() && !value.is_number_unsigned())
            return value.get<std::int64_t>();
        if (value.is_number_unsigned() && kind(value) == JsonKind::integer)
            return static_cast<std::int64_t>(value.get<std::uint64_t>());
        return std::nullopt;
    }
    static double real(const nlohmann::json& value) { return value.get<double>(); }
    // The view points into the string held by `value`, so it must not outlive that value or a
    // change to it.
    static std::string_view string(const nlohmann::json& value) {
        return value.get_ref<const std::string&>();
    }
    static bool boolean(const nlohmann::json& value) { return value.get<bool>(); }
    static std::size_t size(const nlohmann::json& value) { return value.size(); }
    template<class F>
    static void forEachElement(const nlohmann::json& array, F&& fn) {
        for (const nlohmann::json& element : array)
            fn(element);
    }
    // The result points into `object` and is not a copy; it holds only while that member stays in
    // place.
    static Found find(const nlohmann::json& object, std::string_view key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    static const nlohmann::json* pointer(const Found& found) { return found; }
};

// Here find() returns an optional that owns its element, so Held is a value: a reference would
// dangle once the optional is gone.
template<>
struct JsonAccess<JsonElement> {
    using Found = std::optional<JsonElement>;
    using Held = JsonElement;

    static JsonKind kind(const JsonElement& value) { return value.kind(); }
    static std::optional<std::int64_t> exactInt(const JsonElement& value) {
        return value.exactInt();
    }
    // A value for which number() has nothing reads as 0, so a caller that must tell the two apart
    // checks kind() first.
    static double real(const JsonElement& value) { return value.number().value_or(0); }
    static std::string_view string(const JsonElement& value) { return value.string(); }
    static bool boolean(const JsonElement& value) { return value.boolean(); }
    static std::size_t size(const JsonElement& value) { return value.size(); }
    template<class F>
    static void forEachElement(const JsonElement& array, F&& fn) {
        array.forEachElement(fn);
    }
    static Found find(const JsonElement& object, std::string_view key) { return object.find(key); }
    // Points inside `found`, which has to stay alive while the pointer is in use.
    static const JsonElement* pointer(const Found& found) { return found ? &*found : nullptr; }
};

} // namespace kelu
