#pragma once

#include "AnswerControl.h"
#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::assessment {

// Which answer control the form shows, and the assessment's video (for the controls that show
// or scrub it).
#define KELU_ASSESSMENT_FORM_VIEW_FIELDS(F)                                                        \
    F(kelu::assessment::AnswerControl::Value, control, "", Local)                                  \
    F(QString, videoUrl, "", Local)

class AssessmentFormView {
public:
    KELU_RECORD(AssessmentFormView, KELU_ASSESSMENT_FORM_VIEW_FIELDS)
};

} // namespace kelu::assessment
