#pragma once

#include "kelu_api/JsonElement.h"
#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/JsonAccess.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelu {

// Strict reading of one JSON object's members. Required readers throw InvalidRecordError when
// the member is missing, null or of another JSON type; the ...Or / optional... readers treat a
// missing member and null alike but still reject a present value of another type. Integers must
// be JSON integers within 64 bits (3.0 is not one). Failures of nested records and list elements
// carry the full member path ("exercises[2].exercise_data.name"). Texts and lists are bounded
// (ReadBounds.h): a longer one is an InvalidRecordError too.
//
// One reader over both kinds of value (JsonAccess.h): JsonElementReader for a text parsed from
// outside, JsonObjectReader for a tree in memory. Both give the same results and failure texts.
template<class V>
class BasicJsonObjectReader {
public:
    using Access = JsonAccess<V>;
    using Found = typename Access::Found;

    // Throws InvalidRecordError (empty path) unless `object` is a JSON object.
    explicit BasicJsonObjectReader(const V& object);

    std::int64_t requiredInt(std::string_view key) const;
    std::int64_t intOr(std::string_view key, std::int64_t fallback) const;
    std::optional<std::int64_t> optionalInt(std::string_view key) const;

    bool requiredBool(std::string_view key) const;
    bool boolOr(std::string_view key, bool fallback) const;

    std::string requiredString(std::string_view key) const;
    std::string stringOr(std::string_view key, std::string_view fallback = {}) const;
    std::optional<std::string> optionalString(std::string_view key) const;

    // A required text holding an ISO 8601 date-time, as UTC.
    QDateTime requiredDateTime(std::string_view key) const;

    std::vector<std::string> requiredStringList(std::string_view key) const;
    std::vector<std::string> stringListOrEmpty(std::string_view key) const;
    std::vector<std::int64_t> requiredIntList(std::string_view key) const;
    std::vector<std::int64_t> intListOrEmpty(std::string_view key) const;

    // A required text mapped through `fromText`; a text it does not know is rejected.
    template<class Enum>
    Enum requiredEnum(std::string_view key,
                      std::optional<Enum> (*fromText)(std::string_view)) const {
        const V& value = present(key, "string");
        if (Access::kind(value) != JsonKind::string)
            throw InvalidRecordError::expected(std::string(key), "string", &value);
        if (const std::optional<Enum> parsed = fromText(Access::string(value)))
            return *parsed;
        throw InvalidRecordError(std::string(key), "unknown value");
    }

    // A required member passed as it stands (null included) to `read`, which throws
    // InvalidRecordError with a path relative to the member.
    template<class Read>
    auto requiredWith(std::string_view key, std::string_view expected, Read&& read) const {
        const V& value = present(key, expected);
        try {
            return read(value);
        } catch (const InvalidRecordError& error) {
            throw error.within(key);
        }
    }

    template<class Record>
    Record requiredRecord(std::string_view key) const {
        return requiredWith(key, "object", [](const V& value) { return Record::fromJson(value); });
    }

    template<class Record>
    std::optional<Record> optionalRecord(std::string_view key) const {
        const Found value = given(key);
        if (!value)
            return std::nullopt;
        return readRecord<Record>(*value, key);
    }

    template<class Record>
    std::vector<Record> requiredRecordList(std::string_view key) const {
        return readList<Record>(present(key, "array"), key);
    }

    template<class Record>
    std::vector<Record> recordListOrEmpty(std::string_view key) const {
        const Found value = given(key);
        if (!value)
            return {};
        return readList<Record>(*value, key);
    }

    // The member, or nothing when the object has none (of a key given twice, the last).
    Found find(std::string_view key) const { return Access::find(m_object, key); }
    // The member, or nothing when the object has none or it is null: what an optional or
    // defaulted member reads.
    Found given(std::string_view key) const {
        Found value = find(key);
        if (value && Access::kind(*value) == JsonKind::null)
            return Found{};
        return value;
    }

    // Reads `value` with Record::fromJson; failures are reported under `path`.
    template<class Record>
    static Record readRecord(const V& value, std::string_view path) {
        try {
            return Record::fromJson(value);
        } catch (const InvalidRecordError& error) {
            throw error.within(path);
        }
    }

    // Reads every element of the array `value` with Record::fromJson; a failure of element i is
    // reported under "<path>[i]". This is how a resource reads a "result" array.
    template<class Record>
    static std::vector<Record> readList(const V& value, std::string_view path) {
        if (Access::kind(value) != JsonKind::array)
            throw InvalidRecordError::expected(std::string(path), "array", &value);
        std::vector<Record> records;
        records.reserve(boundedSize(value, path));
        std::size_t index = 0;
        Access::forEachElement(value, [&](const V& element) {
            try {
                records.push_back(Record::fromJson(element));
            } catch (const InvalidRecordError& error) {
                throw error.within(elementPath(path, index));
            }
            ++index;
        });
        return records;
    }

    static std::string elementPath(std::string_view path, std::size_t index);

    // `text`, unless it is longer than ReadBounds::kMaxTextBytes (InvalidRecordError under
    // `path`); every text a reader takes passes here.
    static std::string_view boundedText(std::string_view text, std::string_view path);
    // The number of elements of `array`, unless above ReadBounds::kMaxListElements; every list
    // a reader takes passes here.
    static std::size_t boundedSize(const V& array, std::string_view path);

    // A value already known to be present and not null, read as one type with the member
    // readers' failures, reported under `path`.
    static std::int64_t intAt(const V& value, std::string_view path);
    static bool boolAt(const V& value, std::string_view path);
    static std::string stringAt(const V& value, std::string_view path);
    static QDateTime dateTimeAt(const V& value, std::string_view path);
    static std::vector<std::string> stringsAt(const V& value, std::string_view path);
    static std::vector<std::int64_t> intsAt(const V& value, std::string_view path);

private:
    // The member, which must be present and not null.
    typename Access::Held present(std::string_view key, std::string_view expected) const;

    typename Access::Held m_object;
};

using JsonObjectReader = BasicJsonObjectReader<nlohmann::json>;
using JsonElementReader = BasicJsonObjectReader<JsonElement>;

extern template class BasicJsonObjectReader<nlohmann::json>;
extern template class BasicJsonObjectReader<JsonElement>;

} // namespace kelu
