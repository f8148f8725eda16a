/*
 * Maps the slider's steps, counted from 1, to the value rows, counted from 0, and reports the
 * answer where a drag ends.
 */
#include "DiscreteSliderValuesModel.h"

#include <cmath>

namespace kelu::assessment {

DiscreteSliderValuesView DiscreteSliderValuesModel::viewOf(const std::vector<AnswerValueRow>& rows,
                                                           int step) {
    // For step 0 this wraps to a huge index, so the step >= 1 test below has to come before the
    // row is read.
    const auto index = static_cast<std::size_t>(step - 1);
    return DiscreteSliderValuesView(
        {.currentSliderValue = step,
         .currentImage = step >= 1 && index < rows.size() ? rows[index].image() : QString(),
         .max = static_cast<int>(rows.size())});
}

void DiscreteSliderValuesModel::dragCompleted(const QVariant& position) {
    bool ok = false;
    const double number = position.toDouble(&ok);
    if (!position.isValid() || !ok || !std::isfinite(number))
        return;
    // Rounds to the nearest step: 2.6 becomes step 3, which is row 2. With no rows count() is 0,
    // so the range check refuses every step.
    const auto step = static_cast<int>(std::lround(number));
    if (step < min() || step > count())
        return;
    show(viewOf(values()->rows(), step));
    emit valueChanged(answerAt(step - 1));
}

} // namespace kelu::assessment
