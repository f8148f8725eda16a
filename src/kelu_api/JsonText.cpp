#include "kelu_api/JsonText.h"

#include "kelu_api/JsonDocument.h"
#include "kelu_api/JsonStringTracker.h"

namespace kelu {

std::optional<QString> JsonText::problem(std::string_view text) {
    int depth = 0;
    JsonStringTracker strings;
    for (const char c : text) {
        // The parser takes a NUL byte for the end of the text and would accept what comes before.
        if (c == '\0')
            return QStringLiteral("contains a NUL byte");
        if (strings.inString(c))
            continue;
        switch (c) {
        case '[':
        case '{':
            if (++depth > kMaxDepth)
                return QStringLiteral("is nested deeper than %1 levels").arg(kMaxDepth);
            break;
        case ']':
        case '}':
            // Unbalanced closers are left to the parser, which refuses them.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> JsonText::parse(std::string_view text, QString* why) {
    std::optional<JsonDocument> document = JsonDocument::parse(text, why);
    if (!document)
        return std::nullopt;
    return document->root().toJson();
}

} // namespace kelu
