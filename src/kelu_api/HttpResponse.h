#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace kelu {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// What came back for one request: the status line, the headers and the body as sent.
struct HttpResponse {
    // No real answer comes near this; a larger body is dropped unread, so a hostile or broken
    // service cannot make the module parse and hold an answer of any size.
    static constexpr qsizetype kMaxBodyBytes = 16 * 1024 * 1024;

    int status = 0;
    QByteArray reasonPhrase;
    HttpHeaders headers;
    QByteArray body;
    // The body was larger than kMaxBodyBytes and was not kept (`body` is then empty).
    bool bodyDropped = false;

    // Whether the body is beyond kMaxBodyBytes (dropped on arrival or too large as given):
    // readers refuse it without parsing it.
    bool bodyTooLarge() const { return bodyDropped || body.size() > kMaxBodyBytes; }

    // First value of a header, whatever its letter case; empty when absent.
    QByteArray header(QByteArrayView name) const;

    // The body as text, decoded with the character set of the content type. JSON without a
    // named character set (or with no content type at all) is UTF-8, the only encoding JSON
    // allows; any other type without one is Latin-1. An unknown character set reads as UTF-8.
    QString text() const;

    // Whether text() decodes the body as UTF-8, so that valid UTF-8 bytes can be read as they
    // stand.
    bool textIsUtf8() const;
};

} // namespace kelu
