/*
 * Writes the counters into a fixed JSON template; each arg() fills the lowest-numbered marker
 * left, so the calls must keep the template's order.
 */
#include "kelu_components/persistence/UsageData.h"

namespace kelu {

QString UsageData::toJson() const {
    return QStringLiteral("{\"assessmentsStarted\":%1,\"assessmentsSubmitted\":%2,"
                          "\"exercisesViewed\":%3,\"workoutsStarted\":%4,"
                          "\"workoutsCompleted\":%5}")
        .arg(assessmentsStarted)
        .arg(assessmentsSubmitted)
        .arg(exercisesViewed)
        .arg(workoutsStarted)
        .arg(workoutsCompleted);
}

} // namespace kelu
