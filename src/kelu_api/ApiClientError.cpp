/*
 * Keeps a failure's cause both as a QString and as the std::string that what() points into. m_text
 * reads m_cause, which is declared and so initialised first.
 */
#include "kelu_api/ApiClientError.h"

namespace kelu {

ApiClientError::ApiClientError(QString cause)
    : m_cause(std::move(cause))
    , m_text(m_cause.toStdString()) {}

} // namespace kelu
