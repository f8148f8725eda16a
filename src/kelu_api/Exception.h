#pragma once

#include "kelu_api/MessageError.h"

namespace kelu {

// A general failure with a message; its text form (`what()`) is "Exception: " and the message.
// The workout and health-score calls fail with it.
class Exception : public MessageError {
public:
    explicit Exception(QString message)
        : MessageError(std::move(message), QStringLiteral("Exception: ")) {}

    const QString& message() const { return messageText(); }
    QString toString() const { return QString::fromStdString(text()); }
};

} // namespace kelu
