#pragma once

#include "kelu_api/models/Record.h"

namespace kelu::assessment {

// Whether the category has a next assessment, and its identifier (a double: see
// AssessmentIdModel).
#define KELU_NEXT_ASSESSMENT_VIEW_FIELDS(F)                                                        \
    F(bool, hasNext, "", Local)                                                                    \
    F(double, nextId, "", Local)

class NextAssessmentView {
public:
    KELU_RECORD(NextAssessmentView, KELU_NEXT_ASSESSMENT_VIEW_FIELDS)
};

} // namespace kelu::assessment
