#pragma once

#include <QString>

#include <exception>
#include <string>

namespace kelu {

// A general failure with a message; its text form (`what()`) is "Exception: " and the message.
// The workout and health-score calls fail with it.
class Exception : public std::exception {
public:
    explicit Exception(QString message);

    const QString& message() const { return m_message; }
    QString toString() const { return QString::fromStdString(m_text); }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    QString m_message;
    std::string m_text;
};

} // namespace kelu
