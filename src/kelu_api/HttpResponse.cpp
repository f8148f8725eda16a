/*
 * Looks up response headers and decodes the body by its content type. text and textIsUtf8 both go
 * through parseContentType and must agree on the cases: if a rule changes in one, change the other
 * too.
 */
#include "kelu_api/HttpResponse.h"

#include <QStringDecoder>

namespace kelu {

namespace {

struct ContentType {
    QByteArray mediaType; // lower case, without parameters
    QByteArray charset;   // as named, empty when absent
};

// Reads 'Application/JSON; charset="UTF-8"' as media type application/json and charset UTF-8.
// Other parameters are skipped, and the last charset wins if there are several.
ContentType parseContentType(const QByteArray& value) {
    ContentType result;
    const QList<QByteArray> parts = value.split(';');
    result.mediaType = parts.value(0).trimmed().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype eq = parameter.indexOf('=');
        if (eq < 0 || parameter.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray charset = parameter.mid(eq + 1).trimmed();
        // The size test keeps a lone quote, which both starts and ends the value, from being
        // stripped.
        if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
            charset = charset.mid(1, charset.size() - 2);
        result.charset = charset;
    }
    return result;
}

// Accepts application/json and suffixed types such as application/problem+json; a value without a
// slash is not JSON.
bool isJson(const QByteArray& mediaType) {
    const qsizetype slash = mediaType.indexOf('/');
    const QByteArray subtype = slash < 0 ? QByteArray() : mediaType.mid(slash + 1);
    return subtype == "json" || subtype.endsWith("+json");
}

} // namespace

// The first header with the name wins; a missing one gives an empty array, the same as an empty
// value.
QByteArray HttpResponse::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QString HttpResponse::text() const {
    const ContentType type = parseContentType(header("content-type"));
    // Without a charset, JSON and untyped bodies are read as UTF-8 and other types, such as
    // text/html, as Latin-1.
    if (type.charset.isEmpty()) {
        if (type.mediaType.isEmpty() || isJson(type.mediaType))
            return QString::fromUtf8(body);
        return QString::fromLatin1(body);
    }
    QStringDecoder decoder(type.charset.constData());
    // A charset Qt does not know falls back to UTF-8.
    if (!decoder.isValid())
        return QString::fromUtf8(body);
    return decoder.decode(body);
}

// Tells which decoding text() would use, not whether the bytes are valid UTF-8.
bool HttpResponse::textIsUtf8() const {
    const ContentType type = parseContentType(header("content-type"));
    if (type.charset.isEmpty())
        return type.mediaType.isEmpty() || isJson(type.mediaType);
    const QByteArray name = type.charset.toLower();
    return name == "utf-8" || name == "utf8" || !QStringDecoder(type.charset.constData()).isValid();
}

} // namespace kelu
