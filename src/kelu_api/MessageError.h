#pragma once

#include <QString>

#include <exception>
#include <string>

namespace kelu {

// A failure with a message: its text form (`what()`) is the message after a fixed prefix, kept as
// bytes so `what()` can hand them out. The types derived from it name the message for their
// callers (`cause()`, `message()`).
class MessageError : public std::exception {
public:
    const char* what() const noexcept override { return m_text.c_str(); }

protected:
    explicit MessageError(QString message, const QString& prefix = {});

    const QString& messageText() const { return m_message; }
    const std::string& text() const { return m_text; }

private:
    QString m_message;
    std::string m_text;
};

} // namespace kelu
