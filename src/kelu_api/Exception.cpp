/*
 * Stores the message and its prefixed text. m_text is built from m_message, since the parameter
 * has already been moved from.
 */
#include "kelu_api/Exception.h"

namespace kelu {

Exception::Exception(QString message)
    : m_message(std::move(message))
    , m_text((QStringLiteral("Exception: ") + m_message).toStdString()) {}

} // namespace kelu
