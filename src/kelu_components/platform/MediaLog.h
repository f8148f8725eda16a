#pragma once

#include <QLoggingCategory>

namespace kelu {

// "kelu.media": the media cache and media downloads. Debug and info lines are off unless the host's
// logging rules turn them on ("kelu.media.debug=true"); warnings show by default.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)

} // namespace kelu
