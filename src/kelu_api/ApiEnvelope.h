#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

namespace kelu {

// The answer of the workout and health-score endpoints:
// {"success": boolean, "result": payload, "error_message": text or null, optional}.
struct ApiEnvelope {
    bool success = false;
    nlohmann::json result;
    std::optional<QString> errorMessage;

    // Strict: "success" must be a boolean, "error_message" a text, null or absent; raises
    // nlohmann::json::exception otherwise (and for text that is not JSON).
    static ApiEnvelope fromJson(const nlohmann::json& json);
    static ApiEnvelope parse(const QString& text);

    // The payload when "success" is true; otherwise raises Exception with "error_message",
    // or "Error <operation>" when there is none.
    const nlohmann::json& resultOrThrow(const QString& operation) const;
};

} // namespace kelu
