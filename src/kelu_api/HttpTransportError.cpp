#include "kelu_api/HttpTransportError.h"

namespace kelu {

HttpTransportError::HttpTransportError(QString message)
    : m_message(std::move(message))
    , m_text(m_message.toStdString()) {}

} // namespace kelu
