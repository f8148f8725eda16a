#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::health_score {

// One listed flag as the screen shows it: its label and the colour of its status ("#AARRGGBB").
#define KELU_BODY_FLAG_ROW_FIELDS(F)                                                               \
    F(qint64, bodySegmentId, "", Local)                                                            \
    F(QString, label, "", Local)                                                                   \
    F(QString, statusColor, "", Local)

class BodyFlagRow {
public:
    KELU_RECORD(BodyFlagRow, KELU_BODY_FLAG_ROW_FIELDS)
};

} // namespace kelu::health_score
