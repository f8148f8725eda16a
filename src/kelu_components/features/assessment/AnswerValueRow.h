#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::assessment {

// One answer an assessment offers, as its control lists it: the text shown, the text reported
// when it is chosen (`answer`: a delegate's `value` is taken by the panels), its picture, and
// whether it is the one chosen now.
#define KELU_ANSWER_VALUE_ROW_FIELDS(F)                                                            \
    F(qint64, valueId, "", Local)                                                                  \
    F(QString, description, "", Local)                                                             \
    F(QString, answer, "", Local)                                                                  \
    F(QString, image, "", Local)                                                                   \
    F(bool, selected, "", Local)

class AnswerValueRow {
public:
    KELU_RECORD(AnswerValueRow, KELU_ANSWER_VALUE_ROW_FIELDS)
};

} // namespace kelu::assessment
