#pragma once

#include "kelu_api/JsonElement.h"

#include <QString>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace kelu {

// A JSON text from outside, parsed once and read in place. The rules are JsonText's: one JSON
// value (a leading byte-order mark is skipped), no NUL byte, nested at most JsonText::kMaxDepth
// arrays and objects deep, valid UTF-8 without lone surrogates. A key given twice counts with
// its last value. An integer too big for 64 bits reads as a real number, as it always has.
//
// Each thread reuses one parser and one padded input buffer, so a parse copies the text once and
// allocates only the document it returns. Copies share the document.
class JsonDocument {
public:
    // The parsed text, or nothing with the reason in `why` (when given): "is not valid JSON",
    // "contains a NUL byte", "is nested deeper than 64 levels".
    static std::optional<JsonDocument> parse(std::string_view text, QString* why = nullptr);

    JsonElement root() const noexcept { return m_root; }

private:
    JsonDocument(std::shared_ptr<const void> document, JsonElement root)
        : m_document(std::move(document))
        , m_root(root) {}

    // The parser's document, which the root and every element read from it point into.
    std::shared_ptr<const void> m_document;
    JsonElement m_root;
};

} // namespace kelu
