#pragma once

#include "kelu_api/JsonKind.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelu {

class JsonElement;

// A JSON value that does not have the shape of the record being read. The whole response that
// carried it is rejected. `path` names the offending member ("assessments[3].label"), `reason`
// what was wrong with it ("expected string, got null").
class InvalidRecordError : public std::runtime_error {
public:
    InvalidRecordError(std::string path, std::string reason);

    // "expected <expected>, got <JSON type of found>"; a null `found` means the member is missing.
    static InvalidRecordError expected(std::string path, std::string_view expected,
                                       const nlohmann::json* found);
    static InvalidRecordError expected(std::string path, std::string_view expected,
                                       const JsonElement* found);
    static InvalidRecordError expected(std::string path, std::string_view expected,
                                       std::optional<JsonKind> found);

    const std::string& path() const noexcept { return m_path; }
    const std::string& reason() const noexcept { return m_reason; }

    // The same failure seen from the enclosing value: within("items[2]") turns "label" into
    // "items[2].label" and "[0]" into "items[2][0]".
    InvalidRecordError within(std::string_view outer) const;

private:
    std::string m_path;
    std::string m_reason;
};

} // namespace kelu
