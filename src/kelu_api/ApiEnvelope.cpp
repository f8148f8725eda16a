#include "kelu_api/ApiEnvelope.h"

#include "kelu_api/Exception.h"
#include "kelu_api/JsonText.h"

#include <stdexcept>

namespace kelu {

ApiEnvelope ApiEnvelope::fromJson(const nlohmann::json& json) {
    ApiEnvelope envelope;
    envelope.success = json.at("success").get<bool>();
    if (const auto result = json.find("result"); result != json.end())
        envelope.result = *result;
    if (const auto message = json.find("error_message");
        message != json.end() && !message->is_null())
        envelope.errorMessage = QString::fromStdString(message->get<std::string>());
    return envelope;
}

ApiEnvelope ApiEnvelope::parse(const QString& text) {
    const std::string utf8 = text.toStdString();
    // Refused before the parser, so nothing recursive meets it; other faults keep the parser's
    // text.
    if (const auto why = JsonText::problem(utf8))
        throw std::invalid_argument((QStringLiteral("the answer ") + *why).toStdString());
    return fromJson(nlohmann::json::parse(utf8));
}

const nlohmann::json& ApiEnvelope::resultOrThrow(const QString& operation) const {
    if (!success)
        throw Exception(errorMessage.value_or(QStringLiteral("Error ") + operation));
    return result;
}

} // namespace kelu
