#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The steps of the module's slider: whole numbers from min to max. It follows no cell.
class CustomSliderModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int min MEMBER m_min NOTIFY rangeChanged)
    Q_PROPERTY(int max MEMBER m_max NOTIFY rangeChanged)
public:
    using ViewModel::ViewModel;

    // The step nearest to `fraction` (0 at min, 1 at max) of the track.
    Q_INVOKABLE int stepAt(qreal fraction) const;
    // Where `value` sits on the track, 0 to 1.
    Q_INVOKABLE qreal fractionOf(qreal value) const;

signals:
    void rangeChanged();

protected:
    void bind() override {}

private:
    int m_min = 0;
    int m_max = 1;
};

} // namespace kelu::assessment
