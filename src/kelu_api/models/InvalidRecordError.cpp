#include "kelu_api/models/InvalidRecordError.h"

#include <cstdint>
#include <limits>

namespace kelu {
namespace {

std::string describe(std::string_view path, std::string_view reason) {
    if (path.empty())
        return std::string(reason);
    std::string text;
    text.reserve(path.size() + 2 + reason.size());
    text.append(path).append(": ").append(reason);
    return text;
}

std::string_view typeOf(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "boolean";
    case nlohmann::json::value_t::number_integer:
        return "integer";
    case nlohmann::json::value_t::number_unsigned:
        return value.get<std::uint64_t>() >
                       static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? "integer out of 64-bit range"
                   : "integer";
    case nlohmann::json::value_t::number_float:
        return "real number";
    case nlohmann::json::value_t::string:
        return "string";
    case nlohmann::json::value_t::array:
        return "array";
    case nlohmann::json::value_t::object:
        return "object";
    default:
        return "unsupported value";
    }
}

} // namespace

InvalidRecordError::InvalidRecordError(std::string path, std::string reason)
    : std::runtime_error(describe(path, reason))
    , m_path(std::move(path))
    , m_reason(std::move(reason)) {}

InvalidRecordError InvalidRecordError::expected(std::string path, std::string_view expected,
                                                const nlohmann::json* found) {
    std::string reason = "expected ";
    reason.append(expected).append(", ");
    if (found)
        reason.append("got ").append(typeOf(*found));
    else
        reason.append("missing");
    return InvalidRecordError(std::move(path), std::move(reason));
}

InvalidRecordError InvalidRecordError::within(std::string_view outer) const {
    if (outer.empty())
        return *this;
    std::string path(outer);
    if (!m_path.empty()) {
        if (m_path.front() != '[')
            path.push_back('.');
        path.append(m_path);
    }
    return InvalidRecordError(std::move(path), m_reason);
}

} // namespace kelu
