#pragma once

#include <QString>
#include <QUrl>

namespace kelu {

// Where a request carrying the API key may go: HTTPS to the service's host, or plain HTTP to a
// loopback host (127.0.0.0/8, ::1, "localhost"), where a local service runs.
class ApiKeyPolicy {
public:
    // Raises HttpTransportError for an address that is not a usable http(s) address, and
    // ApiClientError for plain HTTP to any other host; the request is then not sent.
    // `label` ("GET /assessments") starts the failure text.
    static void ensureMayCarryKey(const QUrl& url, const QString& label);

    // Raises ApiClientError for a key that cannot travel in a header (line breaks, NUL).
    static void ensureUsableKey(const QString& key, const QString& label);

    static bool isLoopbackHost(const QString& host);

    // `text` with every occurrence of `key` masked, for failure texts quoting a service's body.
    static QString redact(QString text, const QString& key);
};

} // namespace kelu
