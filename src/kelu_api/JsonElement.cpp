#include "kelu_api/JsonElement.h"

#include "kelu_api/JsonElementLayout.h"

#include <limits>
#include <string>

namespace kelu {

using jsonlayout::element;
using jsonlayout::wrap;
using simdjson::SUCCESS;
using simdjson::dom::element_type;

JsonKind JsonElement::kind() const noexcept {
    switch (element(*this).type()) {
    case element_type::NULL_VALUE:
        return JsonKind::null;
    case element_type::BOOL:
        return JsonKind::boolean;
    case element_type::INT64:
        return JsonKind::integer;
    case element_type::UINT64: {
        // The parser keeps integers that fit int64 as INT64; this is only a guard.
        std::uint64_t value = 0;
        if (element(*this).get_uint64().get(value) == SUCCESS &&
            value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return JsonKind::integer;
        return JsonKind::bigUnsigned;
    }
    case element_type::DOUBLE:
        return JsonKind::real;
    case element_type::STRING:
        return JsonKind::string;
    case element_type::ARRAY:
        return JsonKind::array;
    case element_type::OBJECT:
        return JsonKind::object;
    }
    return JsonKind::null;
}

std::optional<std::int64_t> JsonElement::exactInt() const noexcept {
    std::int64_t value = 0;
    if (element(*this).type() == element_type::INT64 &&
        element(*this).get_int64().get(value) == SUCCESS)
        return value;
    if (element(*this).type() == element_type::UINT64 && kind() == JsonKind::integer) {
        std::uint64_t unsignedValue = 0;
        if (element(*this).get_uint64().get(unsignedValue) == SUCCESS)
            return static_cast<std::int64_t>(unsignedValue);
    }
    return std::nullopt;
}

std::optional<double> JsonElement::number() const noexcept {
    double value = 0;
    switch (element(*this).type()) {
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
        // get_double converts integers too.
        if (element(*this).get_double().get(value) == SUCCESS)
            return value;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::string_view JsonElement::string() const noexcept {
    std::string_view text;
    if (element(*this).get_string().get(text) != SUCCESS)
        return {};
    return text;
}

bool JsonElement::boolean() const noexcept {
    bool value = false;
    if (element(*this).get_bool().get(value) != SUCCESS)
        return false;
    return value;
}

std::size_t JsonElement::size() const noexcept {
    if (simdjson::dom::array array; element(*this).get_array().get(array) == SUCCESS)
        return array.size();
    if (simdjson::dom::object object; element(*this).get_object().get(object) == SUCCESS)
        return object.size();
    return 0;
}

bool JsonElement::isNull() const noexcept {
    return element(*this).is_null();
}

bool JsonElement::isObject() const noexcept {
    return element(*this).is_object();
}

bool JsonElement::isArray() const noexcept {
    return element(*this).is_array();
}

bool JsonElement::isString() const noexcept {
    return element(*this).is_string();
}

void JsonElement::visitElements(void (*visit)(void*, JsonElement), void* context) const {
    simdjson::dom::array array;
    if (element(*this).get_array().get(array) != SUCCESS)
        return;
    for (const simdjson::dom::element value : array)
        visit(context, wrap(value));
}

void JsonElement::visitMembers(void (*visit)(void*, std::string_view, JsonElement),
                               void* context) const {
    simdjson::dom::object object;
    if (element(*this).get_object().get(object) != SUCCESS)
        return;
    for (auto it = object.begin(); it != object.end(); ++it)
        visit(context, it.key(), wrap(it.value()));
}

std::optional<JsonElement> JsonElement::find(std::string_view key) const noexcept {
    simdjson::dom::object object;
    if (element(*this).get_object().get(object) != SUCCESS)
        return std::nullopt;
    std::optional<JsonElement> found;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key_equals(key))
            found.emplace(wrap(it.value()));
    return found;
}

nlohmann::json JsonElement::toJson() const {
    switch (element(*this).type()) {
    case element_type::NULL_VALUE:
        return nullptr;
    case element_type::BOOL:
        return boolean();
    case element_type::INT64: {
        std::int64_t value = 0;
        if (element(*this).get_int64().get(value) != SUCCESS)
            return nullptr;
        return value;
    }
    case element_type::UINT64: {
        std::uint64_t value = 0;
        if (element(*this).get_uint64().get(value) != SUCCESS)
            return nullptr;
        return value;
    }
    case element_type::DOUBLE: {
        double value = 0;
        if (element(*this).get_double().get(value) != SUCCESS)
            return nullptr;
        return value;
    }
    case element_type::STRING:
        return std::string(string());
    case element_type::ARRAY: {
        nlohmann::json array = nlohmann::json::array();
        array.get_ref<nlohmann::json::array_t&>().reserve(size());
        forEachElement([&array](const JsonElement& element) { array.push_back(element.toJson()); });
        return array;
    }
    case element_type::OBJECT: {
        nlohmann::json object = nlohmann::json::object();
        // A repeated key keeps its last value.
        forEachMember([&object](std::string_view key, const JsonElement& value) {
            object[std::string(key)] = value.toJson();
        });
        return object;
    }
    }
    return nullptr;
}

} // namespace kelu
