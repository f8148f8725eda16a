#pragma once

#include "kelu/KeluExport.h"

#include <QMetaType>
#include <QString>

namespace kelu {

// What the user did between the last launch message and leaving the module.
struct KELU_EXPORT UsageReport {
    int assessmentsStarted = 0;   // assessments and series the user opened
    int assessmentsSubmitted = 0; // assessments and series whose answers were posted
    int exercisesViewed = 0;      // exercises whose timer started in a player
    int workoutsStarted = 0;      // sessions started from the session overview
    int workoutsCompleted = 0;    // sessions run to their end
    // The report as the module sent it on the channel, a JSON object text.
    QString json;
};

} // namespace kelu

Q_DECLARE_METATYPE(kelu::UsageReport)
