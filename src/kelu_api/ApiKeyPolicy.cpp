/*
 * Checks the address and the key before a request is sent, and masks the key in texts. The checks
 * return normally when the request may go and throw otherwise; no state is kept between calls.
 */
#include "kelu_api/ApiKeyPolicy.h"

#include "kelu_api/ApiClientError.h"
#include "kelu_api/HttpTransportError.h"

#include <QHostAddress>

namespace kelu {

void ApiKeyPolicy::ensureMayCarryKey(const QUrl& url, const QString& label) {
    const QString scheme = url.scheme();
    // Comes first, so the loopback test below only sees a valid address with a host. QUrl gives
    // the scheme in lower case, so exact comparison is enough.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        throw HttpTransportError(
            label + " failed: the service address is not a usable http or https address");
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host())) {
        // Leaves scheme, host and port, so user name, password and query stay out of the failure
        // text.
        const QString origin = url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                            QUrl::RemoveQuery | QUrl::RemoveFragment);
        throw ApiClientError(label +
                             " refused: the API key is only sent over HTTPS (plain "
                             "HTTP only to a loopback host), not to \"" +
                             origin + u'"');
    }
}

void ApiKeyPolicy::ensureUsableKey(const QString& key, const QString& label) {
    // A line break would end the header early. The failure text names the problem without quoting
    // the key.
    for (const QChar c : key)
        if (c == u'\r' || c == u'\n' || c == u'\0')
            throw ApiClientError(label +
                                 " refused: the API key holds characters a header cannot carry");
}

bool ApiKeyPolicy::isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    // setAddress only parses literal addresses and looks up no names, so "localhost" is the one
    // name accepted.
    return address.setAddress(host) && address.isLoopback();
}

QString ApiKeyPolicy::redact(QString text, const QString& key) {
    // QString::replace matches an empty string at every position, which would scatter the mask
    // through the whole text.
    if (!key.isEmpty())
        text.replace(key, QStringLiteral("<redacted>"));
    return text;
}

} // namespace kelu
