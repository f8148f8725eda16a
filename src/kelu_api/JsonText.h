#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace kelu {

// The rules for every JSON text from outside (launch messages, service answers, the media cache
// index). The whole text must be one JSON value, nested at most `kMaxDepth` arrays and objects
// deep, so nothing recursive (copies, destruction, readers) ever meets a deeper value. The
// parsing itself is JsonDocument's; this names the rules and the reasons.
class JsonText {
public:
    static constexpr int kMaxDepth = 64;

    // Why `text` is refused, or nothing when it may be parsed. A reason reads after a subject:
    // "is not valid JSON", "contains a NUL byte", "is nested deeper than 64 levels".
    static std::optional<QString> problem(std::string_view text);

    // The parsed value as a tree of its own (JsonDocument::parse, then copied), or nothing with
    // the reason in `why` (when given).
    static std::optional<nlohmann::json> parse(std::string_view text, QString* why = nullptr);
};

} // namespace kelu
