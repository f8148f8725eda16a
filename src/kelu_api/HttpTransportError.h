#pragma once

#include <QString>

#include <exception>
#include <string>

namespace kelu {

// A request that got no HTTP answer: no connection, a TLS failure, a refused redirect or an
// unusable service address. Repositories let it through unchanged, unlike ApiClientError.
class HttpTransportError : public std::exception {
public:
    explicit HttpTransportError(QString message);

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    QString m_message;
    std::string m_text;
};

} // namespace kelu
