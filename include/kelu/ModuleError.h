#pragma once

#include "kelu/KeluExport.h"

#include <QMetaType>
#include <QString>

namespace kelu {

// Something went wrong that the host may want to know about (KeluModule::errorOccurred). The
// user sees the page's own error state; this is for the host's logs and metrics. No message
// ever carries the API key or a query value.
struct KELU_EXPORT ModuleError {
    // Stable codes.
    static constexpr const char* kLaunchRefused = "launch-refused"; // error reply to "getResult"
    static constexpr const char* kServiceFailed =
        "service-failed"; // HTTP status >= 400 or no answer
    static constexpr const char* kMediaCacheUnavailable = "media-cache-unavailable";
    static constexpr const char* kPageNotShown = "page-not-shown"; // a page that could not be shown

    QString code;
    QString message;
    // The service call, as method and path ("GET /api/v1/assessments"), for kServiceFailed.
    QString operation;
    // The HTTP status of a failed service call; 0 when the request got no answer.
    int httpStatus = 0;
};

} // namespace kelu

Q_DECLARE_METATYPE(kelu::ModuleError)
