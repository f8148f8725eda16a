#pragma once

#include "kelu_api/HttpResponse.h"
#include "kelu_api/JsonDocument.h"
#include "kelu_api/JsonElement.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace kelu {

// The answer of the workout and health-score endpoints:
// {"success": boolean, "result": payload, "error_message": text or null, optional}, read in
// place in its parsed text.
class ApiEnvelope {
public:
    bool success() const { return m_success; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // The payload; null when the answer has none.
    JsonElement result() const { return m_result; }

    // Strict: "success" must be a boolean, "error_message" a text, null or absent; raises
    // std::invalid_argument otherwise (and for text that is not JSON), with a text in the
    // "[json.exception.…]" form the callers have always seen.
    static ApiEnvelope parse(const QString& text);
    // The same for UTF-8 text.
    static ApiEnvelope parse(std::string_view utf8);
    // The body of a response, decoded as its content type says; a body beyond
    // HttpResponse::kMaxBodyBytes is refused unread.
    static ApiEnvelope parse(const HttpResponse& response);
    static ApiEnvelope fromJson(const nlohmann::json& json);

    // The payload when "success" is true; otherwise raises Exception with "error_message",
    // or "Error <operation>" when there is none.
    JsonElement resultOrThrow(const QString& operation) const;

private:
    ApiEnvelope(JsonDocument document, JsonElement result)
        : m_document(std::move(document))
        , m_result(result) {}
    static ApiEnvelope read(JsonDocument document);

    JsonDocument m_document;
    JsonElement m_result;
    bool m_success = false;
    std::optional<QString> m_errorMessage;
};

} // namespace kelu
