/*
 * Defines the one lcMedia category that users of the header share.
 */
#include "kelu_components/platform/MediaLog.h"

namespace kelu {

Q_LOGGING_CATEGORY(lcMedia, "kelu.media", QtWarningMsg)

} // namespace kelu
