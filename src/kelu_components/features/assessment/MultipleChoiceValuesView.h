#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::assessment {

// What the multiple-choice control shows besides its answers: the video above them (none when
// empty) and the grid's columns (two beside a video, one without).
#define KELU_MULTIPLE_CHOICE_VALUES_VIEW_FIELDS(F)                                                 \
    F(QString, videoUrl, "", Local)                                                                \
    F(int, columns, "", Local)

class MultipleChoiceValuesView {
public:
    KELU_RECORD(MultipleChoiceValuesView, KELU_MULTIPLE_CHOICE_VALUES_VIEW_FIELDS)
};

} // namespace kelu::assessment
