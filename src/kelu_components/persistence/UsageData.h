#pragma once

#include <QString>

namespace kelu {

// What the user did during this run, reported to the host on leaving.
struct UsageData {
    int assessmentsStarted = 0;
    int assessmentsSubmitted = 0;
    int exercisesViewed = 0; // one per exercise screen whose player started
    int workoutsStarted = 0;
    int workoutsCompleted = 0;

    bool operator==(const UsageData&) const = default;

    // {"assessmentsStarted":0,...} without spaces, in field order.
    QString toJson() const;
};

} // namespace kelu
