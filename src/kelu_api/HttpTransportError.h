#pragma once

#include "kelu_api/MessageError.h"

namespace kelu {

// A request that got no HTTP answer: no connection, a TLS failure, a refused redirect or an
// unusable service address. Repositories let it through unchanged, unlike ApiClientError.
class HttpTransportError : public MessageError {
public:
    explicit HttpTransportError(QString message)
        : MessageError(std::move(message)) {}

    const QString& message() const { return messageText(); }
};

} // namespace kelu
