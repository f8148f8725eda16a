#pragma once

#include "PrescriptionsListItem.h"
#include "kelu_api/models/Record.h"
#include "kelu_api/models/prescriptions/BodySegmentExercise.h"

#include <QString>

#include <vector>

namespace kelu::prescriptions {

// One body segment of the prescription list: its label in capitals over its exercises.
#define KELU_PRESCRIPTIONS_SECTION_FIELDS(F)                                                       \
    F(QString, label, "", Local)                                                                   \
    F(std::vector<PrescriptionsListItem>, items, "", Local)

class PrescriptionsSection {
public:
    KELU_RECORD(PrescriptionsSection, KELU_PRESCRIPTIONS_SECTION_FIELDS)

    // The segments in the service's order, each exercise with its prescription position.
    static std::vector<PrescriptionsSection> of(const std::vector<BodySegmentExercise>& list);
};

} // namespace kelu::prescriptions
