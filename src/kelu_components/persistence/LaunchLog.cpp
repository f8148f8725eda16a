/*
 * Defines the lcLaunch category that the header only declares.
 */
#include "kelu_components/persistence/LaunchLog.h"

namespace kelu {

Q_LOGGING_CATEGORY(lcLaunch, "kelu.launch", QtWarningMsg)

} // namespace kelu
