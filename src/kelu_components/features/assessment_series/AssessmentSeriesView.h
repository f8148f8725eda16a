#pragma once

#include "kelu_api/models/Record.h"

#include <QString>
#include <QVariant>

namespace kelu::assessment_series {

// What the series page shows: the question on screen (the Assessment record, for the answer
// form), its label as the form's question (rich text, so escaped), its counter ("QUESTION 2/5"),
// its recorded answer, the button or the spinner, whether back leaves the page, the form's key
// (the question's id: each question gets a fresh control), and the series entry for the
// completion dialog.
#define KELU_ASSESSMENT_SERIES_VIEW_FIELDS(F)                                                      \
    F(QVariant, currentAssessment, "", Local)                                                      \
    F(QString, question, "", Local)                                                                \
    F(QString, questionCounter, "", Local)                                                         \
    F(QString, selectedValue, "", Local)                                                           \
    F(QString, buttonText, "", Local)                                                              \
    F(bool, showButton, "", Local)                                                                 \
    F(bool, inProgress, "", Local)                                                                 \
    F(bool, onFirstQuestion, "", Local)                                                            \
    F(QString, formKey, "", Local)                                                                 \
    F(QString, serieName, "", Local)                                                               \
    F(QString, serieThumbnailUrl, "", Local)

class AssessmentSeriesView {
public:
    KELU_RECORD(AssessmentSeriesView, KELU_ASSESSMENT_SERIES_VIEW_FIELDS)
};

} // namespace kelu::assessment_series
