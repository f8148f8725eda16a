#pragma once

#include "kelu_api/JsonKind.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelu {

// One value of a parsed JSON text (JsonDocument), read in place: strings are views into the
// document, nothing is copied until a reader asks for it. Valid as long as its document lives.
// Never throws.
class JsonElement {
public:
    explicit JsonElement(simdjson::dom::element element) noexcept
        : m_element(element) {}

    JsonKind kind() const noexcept;
    std::string_view kindName() const noexcept { return jsonKindName(kind()); }

    bool isNull() const noexcept { return m_element.is_null(); }
    bool isObject() const noexcept { return m_element.is_object(); }
    bool isArray() const noexcept { return m_element.is_array(); }
    bool isString() const noexcept { return m_element.is_string(); }

    // The value of kind `integer`, nothing for any other.
    std::optional<std::int64_t> exactInt() const noexcept;
    // Any number as a double (integers converted); nothing for other kinds.
    std::optional<double> number() const noexcept;
    // The text of a string, "" for any other kind.
    std::string_view string() const noexcept;
    // The value of a boolean, false for any other kind.
    bool boolean() const noexcept;

    // Elements of an array or members of an object; 0 for other kinds.
    std::size_t size() const noexcept;

    // Calls fn(JsonElement) for every element of an array (nothing for other kinds).
    template<class F>
    void forEachElement(F&& fn) const {
        simdjson::dom::array array;
        if (m_element.get_array().get(array) != simdjson::SUCCESS)
            return;
        for (const simdjson::dom::element element : array)
            fn(JsonElement(element));
    }

    // Calls fn(std::string_view key, JsonElement value) for every member of an object, in the
    // text's order, repeated keys included (nothing for other kinds).
    template<class F>
    void forEachMember(F&& fn) const {
        simdjson::dom::object object;
        if (m_element.get_object().get(object) != simdjson::SUCCESS)
            return;
        for (auto it = object.begin(); it != object.end(); ++it)
            fn(it.key(), JsonElement(it.value()));
    }

    // The member named `key` of an object; of a key given twice, the last (as every reader of
    // the module has always taken it). Nothing when absent or when this is not an object.
    std::optional<JsonElement> find(std::string_view key) const noexcept;

    // The value as a tree of its own, for code that keeps or edits free-form JSON.
    nlohmann::json toJson() const;

private:
    simdjson::dom::element m_element;
};

} // namespace kelu
