#pragma once

#include "kelu_api/MessageError.h"

namespace kelu {

// A failure of a service call made through KeluApi: an error status, an answer that cannot be
// read, or a request refused before it was sent. Its text form is the cause itself.
class ApiClientError : public MessageError {
public:
    explicit ApiClientError(QString cause)
        : MessageError(std::move(cause)) {}

    const QString& cause() const { return messageText(); }
};

} // namespace kelu
