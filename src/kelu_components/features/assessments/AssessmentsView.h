#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::assessment_catalogue {

// What the catalogue shows besides its categories: the counter line.
#define KELU_ASSESSMENTS_VIEW_FIELDS(F)                                                            \
    F(int, completed, "", Local)                                                                   \
    F(int, total, "", Local)                                                                       \
    F(QString, counterText, "", Local) /* "3/10 complete" */

class AssessmentsView {
public:
    KELU_RECORD(AssessmentsView, KELU_ASSESSMENTS_VIEW_FIELDS)
};

} // namespace kelu::assessment_catalogue
