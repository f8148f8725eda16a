#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::prescriptions {

// One exercise of the prescription list as the page shows it: `position` is its prescription
// position in the flattened list.
#define KELU_PRESCRIPTIONS_LIST_ITEM_FIELDS(F)                                                     \
    F(qint64, prescribedExerciseId, "", Local)                                                     \
    F(QString, title, "", Local)                                                                   \
    F(QString, imageUrl, "", Local)                                                                \
    F(int, position, "", Local)

class PrescriptionsListItem {
public:
    KELU_RECORD(PrescriptionsListItem, KELU_PRESCRIPTIONS_LIST_ITEM_FIELDS)
};

} // namespace kelu::prescriptions
