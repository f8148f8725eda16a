#pragma once

#include "kelu_api/models/Record.h"

namespace kelu::prescriptions {

// What the prescription list page shows besides its sections.
#define KELU_PRESCRIPTIONS_VIEW_FIELDS(F) F(bool, empty, "", Local) /* nothing is prescribed */

class PrescriptionsView {
public:
    KELU_RECORD(PrescriptionsView, KELU_PRESCRIPTIONS_VIEW_FIELDS)
};

} // namespace kelu::prescriptions
