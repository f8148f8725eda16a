#pragma once

#include <QString>

#include <exception>
#include <string>

namespace kelu {

// A failure of a service call made through KeluApi: an error status, an answer that cannot be
// read, or a request refused before it was sent. Its text form is the cause itself.
class ApiClientError : public std::exception {
public:
    explicit ApiClientError(QString cause);

    const QString& cause() const { return m_cause; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    QString m_cause;
    std::string m_text;
};

} // namespace kelu
