#pragma once

// Reading and writing one field's value. Each codec has `expected` (the JSON shape named when
// the member is missing), read(value, path) for a value known to be present and not null (a
// JsonElement or a nlohmann::json), and write(value). Failures are InvalidRecordError under
// `path`, with JsonObjectReader's texts.

#include "kelu_api/models/EnumText.h"
#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordRule.h"
#include "kelu_api/models/ViaConverter.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelu::records {

template<class T>
struct Codec;

template<>
struct Codec<std::int64_t> {
    static constexpr std::string_view expected = "integer";
    template<class V>
    static std::int64_t read(const V& value, std::string_view path) {
        return BasicJsonObjectReader<V>::intAt(value, path);
    }
    static nlohmann::ordered_json write(std::int64_t value) { return value; }
};

template<>
struct Codec<bool> {
    static constexpr std::string_view expected = "boolean";
    template<class V>
    static bool read(const V& value, std::string_view path) {
        return BasicJsonObjectReader<V>::boolAt(value, path);
    }
    static nlohmann::ordered_json write(bool value) { return value; }
};

template<>
struct Codec<std::string> {
    static constexpr std::string_view expected = "string";
    template<class V>
    static std::string read(const V& value, std::string_view path) {
        return BasicJsonObjectReader<V>::stringAt(value, path);
    }
    static nlohmann::ordered_json write(const std::string& value) { return value; }
};

// ISO 8601 text, written in UTC with milliseconds.
template<>
struct Codec<QDateTime> {
    static constexpr std::string_view expected = "ISO 8601 date-time";
    template<class V>
    static QDateTime read(const V& value, std::string_view path) {
        return BasicJsonObjectReader<V>::dateTimeAt(value, path);
    }
    static nlohmann::ordered_json write(const QDateTime& value);
};

// A nested record: its own fromJson and toJson, failures under the member's path.
template<class Record>
requires requires(const nlohmann::json& json) {
    { Record::fromJson(json) } -> std::same_as<Record>;
}
struct Codec<Record> {
    static constexpr std::string_view expected = "object";
    template<class V>
    static Record read(const V& value, std::string_view path) {
        return BasicJsonObjectReader<V>::template readRecord<Record>(value, path);
    }
    static nlohmann::ordered_json write(const Record& value) { return value.toJson(); }
};

// A list; element i fails under "<path>[i]".
template<class T>
struct Codec<std::vector<T>> {
    static constexpr std::string_view expected = "array";
    template<class V>
    static std::vector<T> read(const V& value, std::string_view path) {
        using Access = JsonAccess<V>;
        if (Access::kind(value) != JsonKind::array)
            throw InvalidRecordError::expected(std::string(path), "array", &value);
        std::vector<T> elements;
        elements.reserve(BasicJsonObjectReader<V>::boundedSize(value, path));
        // The element's path is made only when it fails.
        Access::forEachElement(value, [&](const V& element) {
            try {
                elements.push_back(Codec<T>::read(element, std::string_view()));
            } catch (const InvalidRecordError& error) {
                throw error.within(BasicJsonObjectReader<V>::elementPath(path, elements.size()));
            }
        });
        return elements;
    }
    static nlohmann::ordered_json write(const std::vector<T>& values) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        array.get_ref<nlohmann::ordered_json::array_t&>().reserve(values.size());
        for (const T& element : values)
            array.push_back(Codec<T>::write(element));
        return array;
    }
};

} // namespace kelu::records
