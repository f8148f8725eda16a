#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::assessment {

// The picture slider as shown: the handle's step (1 to max), that step's picture, and the
// number of steps (one per available value).
#define KELU_DISCRETE_SLIDER_VALUES_VIEW_FIELDS(F)                                                 \
    F(int, currentSliderValue, "", Local)                                                          \
    F(QString, currentImage, "", Local)                                                            \
    F(int, max, "", Local)

class DiscreteSliderValuesView {
public:
    KELU_RECORD(DiscreteSliderValuesView, KELU_DISCRETE_SLIDER_VALUES_VIEW_FIELDS)
};

} // namespace kelu::assessment
