#include "kelu_api/ApiEnvelope.h"

#include "kelu_api/Exception.h"

#include <stdexcept>
#include <string>

namespace kelu {
namespace {

// A type's name as the failure texts have always named it ("number" for every number).
std::string_view typeName(const JsonElement& value) {
    switch (value.kind()) {
    case JsonKind::integer:
    case JsonKind::bigUnsigned:
    case JsonKind::real:
        return "number";
    default:
        return value.kindName();
    }
}

// A "success" of 1 gives "type must be boolean, but is number" after the bracketed prefix.
[[noreturn]] void typeMismatch(std::string_view expected, const JsonElement& found) {
    throw std::invalid_argument(std::string("[json.exception.type_error.302] type must be ")
                                    .append(expected)
                                    .append(", but is ")
                                    .append(typeName(found)));
}

// Stands in for a missing "result", so that m_result has a document to refer to. Being static, it
// lives on after any envelope.
const JsonDocument& nullDocument() {
    static const JsonDocument document = *JsonDocument::parse("null");
    return document;
}

} // namespace

ApiEnvelope ApiEnvelope::parse(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.data(), utf8.size()));
}

ApiEnvelope ApiEnvelope::parse(std::string_view utf8) {
    QString why;
    std::optional<JsonDocument> document = JsonDocument::parse(utf8, &why);
    if (!document) {
        // Compares with the exact reason JsonDocument::parse gives; if that wording changes, such
        // answers fall through to the general text below.
        if (why == QStringLiteral("is not valid JSON"))
            throw std::invalid_argument(
                "[json.exception.parse_error.101] parse error: the answer is not valid JSON");
        throw std::invalid_argument((QStringLiteral("the answer ") + why).toStdString());
    }
    return read(*std::move(document));
}

ApiEnvelope ApiEnvelope::parse(const HttpResponse& response) {
    if (response.bodyTooLarge())
        throw std::invalid_argument("the answer is larger than " +
                                    std::to_string(HttpResponse::kMaxBodyBytes) +
                                    " bytes and was not read");
    if (response.textIsUtf8()) {
        const std::string_view bytes(response.body.data(), response.body.size());
        if (std::optional<JsonDocument> document = JsonDocument::parse(bytes))
            return read(*std::move(document));
    }
    // Another character set, bytes that are not UTF-8, or a failure to report.
    return parse(response.text());
}

ApiEnvelope ApiEnvelope::fromJson(const nlohmann::json& json) {
    // Goes through text so that the envelope gets a document of its own. dump() itself throws
    // nlohmann's type_error for strings that are not valid UTF-8.
    return parse(json.dump());
}

ApiEnvelope ApiEnvelope::read(JsonDocument document) {
    const JsonElement root = document.root();
    if (!root.isObject())
        throw std::invalid_argument(std::string("[json.exception.type_error.304] cannot use at() "
                                                "with ")
                                        .append(typeName(root)));
    const std::optional<JsonElement> success = root.find("success");
    if (!success)
        throw std::invalid_argument("[json.exception.out_of_range.403] key 'success' not found");
    if (success->kind() != JsonKind::boolean)
        typeMismatch("boolean", *success);
    const std::optional<JsonElement> result = root.find("result");
    // root and success are still used below, after the document may have moved into the envelope,
    // so a move of JsonDocument must leave its elements valid.
    ApiEnvelope envelope = result ? ApiEnvelope(std::move(document), *result)
                                  : ApiEnvelope(nullDocument(), nullDocument().root());
    envelope.m_success = success->boolean();
    // An explicit null counts as no message, so resultOrThrow then uses its default text.
    if (const std::optional<JsonElement> message = root.find("error_message");
        message && !message->isNull()) {
        if (!message->isString())
            typeMismatch("string", *message);
        const std::string_view text = message->string();
        envelope.m_errorMessage = QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return envelope;
}

// The returned element refers to this envelope's document, so keep the envelope while using it.
// Without a message, the operation "load" gives "Error load"; an empty message is still a message
// and is used as it is.
JsonElement ApiEnvelope::resultOrThrow(const QString& operation) const {
    if (!m_success)
        throw Exception(m_errorMessage.value_or(QStringLiteral("Error ") + operation));
    return m_result;
}

} // namespace kelu
