/*
 * Keeps a failure's message and its prefixed bytes for what().
 */
#include "kelu_api/MessageError.h"

namespace kelu {

MessageError::MessageError(QString message, const QString& prefix)
    : m_message(std::move(message))
    , m_text((prefix + m_message).toStdString()) {}

} // namespace kelu
