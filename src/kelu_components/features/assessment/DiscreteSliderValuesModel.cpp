/*
 * Keeps a 1-based position over a list of maps and looks up the image and value there. Setting a
 * list returns to position 1 without emitting valueChanged, while a finished drag moves the
 * position and reports the value.
 */
#include "DiscreteSliderValuesModel.h"

#include <QVariantMap>

#include <cmath>

namespace kelu::assessment {

DiscreteSliderValuesModel::DiscreteSliderValuesModel(QObject* parent)
    : QObject(parent) {}

void DiscreteSliderValuesModel::setValues(const QVariantList& values) {
    m_values = values;
    m_imageList.clear();
    // A value without an image still adds an empty string, so both lists stay aligned and max()
    // can use the image count.
    for (const QVariant& value : values)
        m_imageList << value.toMap().value(QStringLiteral("image")).toString();
    m_current = 1;
    emit valuesChanged();
    emit positionChanged();
}

QString DiscreteSliderValuesModel::currentImage() const {
    const int index = m_current - 1;
    return index >= 0 && index < m_imageList.size() ? m_imageList[index] : QString();
}

void DiscreteSliderValuesModel::dragCompleted(const QVariant& position) {
    bool ok = false;
    const double number = position.toDouble(&ok);
    if (!position.isValid() || !ok || !std::isfinite(number))
        return;
    const auto step = static_cast<int>(std::lround(number));
    // An empty list has max() 0, so every step is refused and m_values[step - 1] stays in range.
    if (step < min() || step > max())
        return;
    m_current = step;
    emit positionChanged();
    emit valueChanged(m_values[step - 1].toMap().value(QStringLiteral("value")).toString());
}

} // namespace kelu::assessment
