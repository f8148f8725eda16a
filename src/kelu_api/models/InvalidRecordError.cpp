/*
 * Builds the failure text of a rejected JSON value and extends its path as the failure travels
 * outward. The expected() overloads for the two value types reduce the found value to an optional
 * kind and meet in the third, so both word a failure alike. within() leaves its own error as it is
 * and makes a new one, whose what() text is rebuilt from the longer path.
 */
#include "kelu_api/models/InvalidRecordError.h"

#include "kelu_api/JsonElement.h"
#include "kelu_api/models/JsonAccess.h"

namespace kelu {
namespace {

// An empty path means the value being read itself, so the reason then stands without a ": " before
// it.
std::string describe(std::string_view path, std::string_view reason) {
    if (path.empty())
        return std::string(reason);
    std::string text;
    text.reserve(path.size() + 2 + reason.size());
    text.append(path).append(": ").append(reason);
    return text;
}

} // namespace

// The base class is initialized before the members, so describe() has read both strings before
// they are moved from.
InvalidRecordError::InvalidRecordError(std::string path, std::string reason)
    : std::runtime_error(describe(path, reason))
    , m_path(std::move(path))
    , m_reason(std::move(reason)) {}

InvalidRecordError InvalidRecordError::expected(std::string path, std::string_view expected,
                                                const nlohmann::json* found) {
    return InvalidRecordError::expected(
        std::move(path), expected,
        found ? std::optional(JsonAccess<nlohmann::json>::kind(*found)) : std::nullopt);
}

InvalidRecordError InvalidRecordError::expected(std::string path, std::string_view expected,
                                                const JsonElement* found) {
    return InvalidRecordError::expected(std::move(path), expected,
                                        found ? std::optional(found->kind()) : std::nullopt);
}

InvalidRecordError InvalidRecordError::expected(std::string path, std::string_view expected,
                                                std::optional<JsonKind> found) {
    std::string reason = "expected ";
    reason.append(expected).append(", ");
    if (found)
        reason.append("got ").append(jsonKindName(*found));
    else
        reason.append("missing");
    return InvalidRecordError(std::move(path), std::move(reason));
}

InvalidRecordError InvalidRecordError::within(std::string_view outer) const {
    if (outer.empty())
        return *this;
    std::string path(outer);
    // An error about the value itself has no path of its own and takes the outer one alone,
    // without a trailing dot.
    if (!m_path.empty()) {
        if (m_path.front() != '[')
            path.push_back('.');
        path.append(m_path);
    }
    return InvalidRecordError(std::move(path), m_reason);
}

} // namespace kelu
