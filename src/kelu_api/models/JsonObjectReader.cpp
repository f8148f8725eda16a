/*
 * Turns the members of one JSON object into C++ values, or throws an InvalidRecordError that names
 * the member at fault. A keyed reader first looks the member up, through present() when it is
 * required and through given() when it may be absent or null, then passes it to the static ...At
 * function for its type, which checks and converts it. The ...At functions need no reader, so a
 * value without an enclosing object can be read the same way. A reader holds nothing but its
 * object, so members can be read in any order.
 */
#include "kelu_api/models/JsonObjectReader.h"

#include "kelu_api/models/IsoDateTime.h"
#include "kelu_api/models/ReadBounds.h"

namespace kelu {

template<class V>
BasicJsonObjectReader<V>::BasicJsonObjectReader(const V& object)
    : m_object(object) {
    // Checked once here, so later lookups can rely on m_object being an object. The path is empty
    // because the value does not know its own name; readRecord and readList add it through
    // within().
    if (Access::kind(object) != JsonKind::object)
        throw InvalidRecordError::expected({}, "object", &object);
}

template<class V>
typename JsonAccess<V>::Held BasicJsonObjectReader<V>::present(std::string_view key,
                                                               std::string_view expected) const {
    // Uses find() and not given(), which would turn a null into nothing: the failure could then no
    // longer tell a null member from a missing one.
    const Found value = find(key);
    if (!value || Access::kind(*value) == JsonKind::null)
        throw InvalidRecordError::expected(std::string(key), expected, Access::pointer(value));
    return *value;
}

template<class V>
std::string BasicJsonObjectReader<V>::elementPath(std::string_view path, std::size_t index) {
    // Path "tags" and index 2 give "tags[2]"; an empty path gives "[2]", which within() joins to
    // an outer path without a dot.
    std::string text(path);
    text.push_back('[');
    text.append(std::to_string(index));
    text.push_back(']');
    return text;
}

template<class V>
std::string_view BasicJsonObjectReader<V>::boundedText(std::string_view text,
                                                       std::string_view path) {
    // Counts bytes, not characters; a text of exactly 65,536 bytes still passes.
    if (text.size() > ReadBounds::kMaxTextBytes)
        throw InvalidRecordError(std::string(path), "text longer than " +
                                                        std::to_string(ReadBounds::kMaxTextBytes) +
                                                        " bytes");
    return text;
}

template<class V>
std::size_t BasicJsonObjectReader<V>::boundedSize(const V& array, std::string_view path) {
    // Callers check that the value is an array first, and pass the result to reserve(), so a list
    // of 5,001 elements is refused before memory is set aside for it.
    const std::size_t size = Access::size(array);
    if (size > ReadBounds::kMaxListElements)
        throw InvalidRecordError(std::string(path),
                                 "list longer than " +
                                     std::to_string(ReadBounds::kMaxListElements) + " elements");
    return size;
}

template<class V>
std::int64_t BasicJsonObjectReader<V>::intAt(const V& value, std::string_view path) {
    // One test covers both type and range: a text, 3.0 or a number beyond 64 bits gives no value
    // and ends in the throw below.
    if (const std::optional<std::int64_t> number = Access::exactInt(value))
        return *number;
    throw InvalidRecordError::expected(std::string(path), "integer", &value);
}

template<class V>
bool BasicJsonObjectReader<V>::boolAt(const V& value, std::string_view path) {
    if (Access::kind(value) != JsonKind::boolean)
        throw InvalidRecordError::expected(std::string(path), "boolean", &value);
    return Access::boolean(value);
}

template<class V>
std::string BasicJsonObjectReader<V>::stringAt(const V& value, std::string_view path) {
    if (Access::kind(value) != JsonKind::string)
        throw InvalidRecordError::expected(std::string(path), "string", &value);
    // The length is checked before the std::string is made, so an over-long text is not copied
    // here.
    return std::string(boundedText(Access::string(value), path));
}

template<class V>
QDateTime BasicJsonObjectReader<V>::dateTimeAt(const V& value, std::string_view path) {
    if (Access::kind(value) != JsonKind::string)
        throw InvalidRecordError::expected(std::string(path), "ISO 8601 date-time", &value);
    if (std::optional<QDateTime> parsed = parseIsoDateTime(Access::string(value)))
        return *std::move(parsed);
    // The value is a string by now, so the failure names no found type. A bare "2024-03-05" ends
    // here, as parseIsoDateTime wants a time part too.
    throw InvalidRecordError(std::string(path), "expected ISO 8601 date-time");
}

template<class V>
std::vector<std::string> BasicJsonObjectReader<V>::stringsAt(const V& value,
                                                             std::string_view path) {
    if (Access::kind(value) != JsonKind::array)
        throw InvalidRecordError::expected(std::string(path), "array", &value);
    std::vector<std::string> texts;
    texts.reserve(boundedSize(value, path));
    Access::forEachElement(value, [&](const V& element) {
        // Each element adds exactly one entry, so texts.size() is the index of the current one:
        // with two texts read, a null third element is reported as "tags[2]". Skipping an element
        // would shift the later paths.
        if (Access::kind(element) != JsonKind::string)
            throw InvalidRecordError::expected(elementPath(path, texts.size()), "string", &element);
        // The path is built before the entry is added, so size() is still this element's index.
        // boundedText returns the view of the text it was given, not of the temporary path.
        texts.emplace_back(boundedText(Access::string(element), elementPath(path, texts.size())));
    });
    return texts;
}

template<class V>
std::vector<std::int64_t> BasicJsonObjectReader<V>::intsAt(const V& value, std::string_view path) {
    if (Access::kind(value) != JsonKind::array)
        throw InvalidRecordError::expected(std::string(path), "array", &value);
    std::vector<std::int64_t> numbers;
    numbers.reserve(boundedSize(value, path));
    Access::forEachElement(value, [&](const V& element) {
        // Calls exactInt directly, because intAt would need a path built for every element and not
        // just for a failing one.
        const std::optional<std::int64_t> number = Access::exactInt(element);
        if (!number)
            throw InvalidRecordError::expected(elementPath(path, numbers.size()), "integer",
                                               &element);
        numbers.push_back(*number);
    });
    return numbers;
}

template<class V>
std::int64_t BasicJsonObjectReader<V>::requiredInt(std::string_view key) const {
    // A missing or null member fails in present(), any other wrong type in intAt; both are given
    // the same expected type, so the failures read alike.
    return intAt(present(key, "integer"), key);
}

template<class V>
std::int64_t BasicJsonObjectReader<V>::intOr(std::string_view key, std::int64_t fallback) const {
    const Found value = given(key);
    // With a fallback of 7, a missing or null member gives 7, a present 0 stays 0, and "5" as text
    // throws.
    return value ? intAt(*value, key) : fallback;
}

template<class V>
std::optional<std::int64_t> BasicJsonObjectReader<V>::optionalInt(std::string_view key) const {
    const Found value = given(key);
    if (!value)
        return std::nullopt;
    return intAt(*value, key);
}

template<class V>
bool BasicJsonObjectReader<V>::requiredBool(std::string_view key) const {
    return boolAt(present(key, "boolean"), key);
}

template<class V>
bool BasicJsonObjectReader<V>::boolOr(std::string_view key, bool fallback) const {
    const Found value = given(key);
    // Tests whether the member was given, not what it holds, so an explicit false wins over a
    // fallback of true.
    return value ? boolAt(*value, key) : fallback;
}

template<class V>
std::string BasicJsonObjectReader<V>::requiredString(std::string_view key) const {
    return stringAt(present(key, "string"), key);
}

template<class V>
std::string BasicJsonObjectReader<V>::stringOr(std::string_view key,
                                               std::string_view fallback) const {
    const Found value = given(key);
    // The fallback is the caller's own text and is not held to the length limit.
    return value ? stringAt(*value, key) : std::string(fallback);
}

template<class V>
std::optional<std::string> BasicJsonObjectReader<V>::optionalString(std::string_view key) const {
    const Found value = given(key);
    if (!value)
        return std::nullopt;
    return stringAt(*value, key);
}

template<class V>
QDateTime BasicJsonObjectReader<V>::requiredDateTime(std::string_view key) const {
    return dateTimeAt(present(key, "ISO 8601 date-time"), key);
}

template<class V>
std::vector<std::string> BasicJsonObjectReader<V>::requiredStringList(std::string_view key) const {
    return stringsAt(present(key, "array"), key);
}

template<class V>
std::vector<std::string> BasicJsonObjectReader<V>::stringListOrEmpty(std::string_view key) const {
    const Found value = given(key);
    // A missing, null or empty list all give an empty vector, so callers cannot tell them apart.
    return value ? stringsAt(*value, key) : std::vector<std::string>{};
}

template<class V>
std::vector<std::int64_t> BasicJsonObjectReader<V>::requiredIntList(std::string_view key) const {
    return intsAt(present(key, "array"), key);
}

template<class V>
std::vector<std::int64_t> BasicJsonObjectReader<V>::intListOrEmpty(std::string_view key) const {
    const Found value = given(key);
    return value ? intsAt(*value, key) : std::vector<std::int64_t>{};
}

// The member bodies above are visible only in this file, so these two lines must match the extern
// template declarations in the header. A further value type needs a line in both places, or its
// users fail to link.
template class BasicJsonObjectReader<nlohmann::json>;
template class BasicJsonObjectReader<JsonElement>;

} // namespace kelu
