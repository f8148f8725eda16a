#include "kelu_api/models/JsonObjectReader.h"

#include "kelu_api/models/IsoDateTime.h"

#include <limits>

namespace kelu {
namespace {

// The value of an integer member, or nullopt when it is not a JSON integer within 64 bits.
std::optional<std::int64_t> exactInt(const nlohmann::json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(unsignedValue);
    }
    return std::nullopt;
}

std::vector<std::string> stringsAt(const nlohmann::json& value, std::string_view path) {
    if (!value.is_array())
        throw InvalidRecordError::expected(std::string(path), "array", &value);
    std::vector<std::string> texts;
    texts.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& element = value[i];
        if (!element.is_string())
            throw InvalidRecordError::expected(JsonObjectReader::elementPath(path, i), "string",
                                               &element);
        texts.push_back(element.get_ref<const std::string&>());
    }
    return texts;
}

std::vector<std::int64_t> intsAt(const nlohmann::json& value, std::string_view path) {
    if (!value.is_array())
        throw InvalidRecordError::expected(std::string(path), "array", &value);
    std::vector<std::int64_t> numbers;
    numbers.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
        numbers.push_back(
            JsonObjectReader::intAt(value[i], JsonObjectReader::elementPath(path, i)));
    return numbers;
}

} // namespace

JsonObjectReader::JsonObjectReader(const nlohmann::json& object)
    : m_object(object) {
    if (!object.is_object())
        throw InvalidRecordError::expected({}, "object", &object);
}

const nlohmann::json* JsonObjectReader::find(std::string_view key) const {
    const auto it = m_object.find(key);
    return it == m_object.end() ? nullptr : &*it;
}

const nlohmann::json& JsonObjectReader::present(std::string_view key,
                                                std::string_view expected) const {
    const nlohmann::json* value = find(key);
    if (!value || value->is_null())
        throw InvalidRecordError::expected(std::string(key), expected, value);
    return *value;
}

std::string JsonObjectReader::elementPath(std::string_view path, std::size_t index) {
    std::string text(path);
    text.push_back('[');
    text.append(std::to_string(index));
    text.push_back(']');
    return text;
}

std::int64_t JsonObjectReader::intAt(const nlohmann::json& value, std::string_view path) {
    if (const std::optional<std::int64_t> number = exactInt(value))
        return *number;
    throw InvalidRecordError::expected(std::string(path), "integer", &value);
}

bool JsonObjectReader::boolAt(const nlohmann::json& value, std::string_view path) {
    if (!value.is_boolean())
        throw InvalidRecordError::expected(std::string(path), "boolean", &value);
    return value.get<bool>();
}

std::string JsonObjectReader::stringAt(const nlohmann::json& value, std::string_view path) {
    if (!value.is_string())
        throw InvalidRecordError::expected(std::string(path), "string", &value);
    return value.get_ref<const std::string&>();
}

QDateTime JsonObjectReader::dateTimeAt(const nlohmann::json& value, std::string_view path) {
    if (!value.is_string())
        throw InvalidRecordError::expected(std::string(path), "ISO 8601 date-time", &value);
    if (std::optional<QDateTime> parsed = parseIsoDateTime(value.get_ref<const std::string&>()))
        return *std::move(parsed);
    throw InvalidRecordError(std::string(path), "expected ISO 8601 date-time");
}

std::int64_t JsonObjectReader::requiredInt(std::string_view key) const {
    return intAt(present(key, "integer"), key);
}

std::int64_t JsonObjectReader::intOr(std::string_view key, std::int64_t fallback) const {
    const nlohmann::json* value = find(key);
    return value && !value->is_null() ? intAt(*value, key) : fallback;
}

std::optional<std::int64_t> JsonObjectReader::optionalInt(std::string_view key) const {
    const nlohmann::json* value = find(key);
    if (!value || value->is_null())
        return std::nullopt;
    return intAt(*value, key);
}

bool JsonObjectReader::requiredBool(std::string_view key) const {
    return boolAt(present(key, "boolean"), key);
}

bool JsonObjectReader::boolOr(std::string_view key, bool fallback) const {
    const nlohmann::json* value = find(key);
    return value && !value->is_null() ? boolAt(*value, key) : fallback;
}

std::string JsonObjectReader::requiredString(std::string_view key) const {
    return stringAt(present(key, "string"), key);
}

std::string JsonObjectReader::stringOr(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* value = find(key);
    return value && !value->is_null() ? stringAt(*value, key) : std::string(fallback);
}

std::optional<std::string> JsonObjectReader::optionalString(std::string_view key) const {
    const nlohmann::json* value = find(key);
    if (!value || value->is_null())
        return std::nullopt;
    return stringAt(*value, key);
}

QDateTime JsonObjectReader::requiredDateTime(std::string_view key) const {
    return dateTimeAt(present(key, "ISO 8601 date-time"), key);
}

std::vector<std::string> JsonObjectReader::requiredStringList(std::string_view key) const {
    return stringsAt(present(key, "array"), key);
}

std::vector<std::string> JsonObjectReader::stringListOrEmpty(std::string_view key) const {
    const nlohmann::json* value = find(key);
    return value && !value->is_null() ? stringsAt(*value, key) : std::vector<std::string>{};
}

std::vector<std::int64_t> JsonObjectReader::requiredIntList(std::string_view key) const {
    return intsAt(present(key, "array"), key);
}

std::vector<std::int64_t> JsonObjectReader::intListOrEmpty(std::string_view key) const {
    const nlohmann::json* value = find(key);
    return value && !value->is_null() ? intsAt(*value, key) : std::vector<std::int64_t>{};
}

} // namespace kelu
