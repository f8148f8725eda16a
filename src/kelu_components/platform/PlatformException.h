#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace kelu {

// An error reply on a method channel: the other side's code, optional message and details.
// Thrown by a call whose reply is an error; thrown by a call handler to send one.
class PlatformException : public std::runtime_error {
public:
    explicit PlatformException(QString code, std::optional<QString> message = std::nullopt,
                               QVariant details = {});

    const QString& code() const { return m_code; }
    const std::optional<QString>& message() const { return m_message; }
    const QVariant& details() const { return m_details; }

private:
    QString m_code;
    std::optional<QString> m_message;
    QVariant m_details;
};

} // namespace kelu
