/*
 * Gives lcService its single definition, which users of ServiceLog.h link against.
 */
#include "kelu_api/ServiceLog.h"

namespace kelu {

Q_LOGGING_CATEGORY(lcService, "kelu.service", QtWarningMsg)

} // namespace kelu
