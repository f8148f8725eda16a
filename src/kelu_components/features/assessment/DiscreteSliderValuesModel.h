#pragma once

#include "AnswerValuesModel.h"
#include "DiscreteSliderValuesView.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The picture slider: positions 1 to N stand for the values in order. The picture and the report
// change only when a drag ends; nothing is reported before the first drag.
class DiscreteSliderValuesModel : public kelu::assessment::AnswerValuesModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(DiscreteSliderValuesView, KELU_DISCRETE_SLIDER_VALUES_VIEW_FIELDS)
    Q_PROPERTY(int min READ min CONSTANT)
public:
    using AnswerValuesModel::AnswerValuesModel;

    int min() const { return 1; }

    // The slider at `step` over these values.
    static DiscreteSliderValuesView viewOf(const std::vector<AnswerValueRow>& rows, int step);

    // The end of a drag at `position` (ignored without a number, or outside 1..N).
    Q_INVOKABLE void dragCompleted(const QVariant& position);

protected:
    void started() override { show(viewOf(values()->rows(), 1)); }
};

} // namespace kelu::assessment
