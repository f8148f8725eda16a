/*
 * Converts between a place on the slider's track and a value in its range.
 */
#include "CustomSliderModel.h"

#include <algorithm>
#include <cmath>

namespace kelu::assessment {

// With min 1 and max 5, a fraction of 0.4 gives 1.6, rounded to 2, so step 3. An empty range or a
// non-finite fraction gives min.
int CustomSliderModel::stepAt(qreal fraction) const {
    if (m_max <= m_min || !std::isfinite(fraction))
        return m_min;
    const qreal clamped = std::clamp<qreal>(fraction, 0.0, 1.0);
    return m_min + static_cast<int>(std::lround(clamped * (m_max - m_min)));
}

qreal CustomSliderModel::fractionOf(qreal value) const {
    if (m_max <= m_min)
        return 0.0;
    return std::clamp<qreal>((value - m_min) / (m_max - m_min), 0.0, 1.0);
}

} // namespace kelu::assessment
