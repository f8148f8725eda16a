#pragma once

#include <QLoggingCategory>

namespace kelu {

// "kelu.launch": launch messages and what in them was ignored. Debug and info lines are off unless
// the host's logging rules turn them on ("kelu.launch.debug=true"); warnings show by default.
Q_DECLARE_LOGGING_CATEGORY(lcLaunch)

} // namespace kelu
