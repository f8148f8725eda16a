#pragma once

#include "kelu_api/models/Record.h"

#include <QString>
#include <QStringList>

namespace kelu::assessment {

// What the question screen shows of one assessment and its answers: the identifier (a double:
// see AssessmentIdModel), the label, the directions, the video and cues of the information
// sheet, the question with the side word in the side colour (rich text), the texts that depend
// on the side, the form's key (it changes from left to right, so the answer form and its control
// start afresh), and the button or the spinner.
#define KELU_ASSESSMENT_CONTENT_VIEW_FIELDS(F)                                                     \
    F(double, assessmentId, "", Local)                                                             \
    F(QString, label, "", Local)                                                                   \
    F(QString, capitalLabel, "", Local)                                                            \
    F(QString, directions, "", Local)                                                              \
    F(QString, videoUrl, "", Local)                                                                \
    F(QStringList, cues, "", Local)                                                                \
    F(QString, question, "", Local)                                                                \
    F(QString, sideWord, "", Local)                                                                \
    F(QString, buttonText, "", Local)                                                              \
    F(QString, formKey, "", Local)                                                                 \
    F(bool, showButton, "", Local)                                                                 \
    F(bool, inProgress, "", Local)

class AssessmentContentView {
public:
    KELU_RECORD(AssessmentContentView, KELU_ASSESSMENT_CONTENT_VIEW_FIELDS)
};

} // namespace kelu::assessment
