#pragma once

#include "kelu_api/models/Record.h"

#include <QVariant>

namespace kelu::assessment {

// The fetched Assessment record, for the question screen (null while none).
#define KELU_ASSESSMENT_PAGE_VIEW_FIELDS(F) F(QVariant, assessment, "", Local)

class AssessmentPageView {
public:
    KELU_RECORD(AssessmentPageView, KELU_ASSESSMENT_PAGE_VIEW_FIELDS)
};

} // namespace kelu::assessment
