#pragma once

#include <QLoggingCategory>

namespace kelu {

// "kelu.service": one line per service request, failures of service calls. Debug and info lines are
// off unless the host's logging rules turn them on ("kelu.service.debug=true"); warnings show by
// default.
Q_DECLARE_LOGGING_CATEGORY(lcService)

} // namespace kelu
