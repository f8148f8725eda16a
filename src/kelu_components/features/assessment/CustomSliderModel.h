#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The steps of the module's slider: whole numbers from min to max.
class CustomSliderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int min READ min WRITE setMin NOTIFY rangeChanged)
    Q_PROPERTY(int max READ max WRITE setMax NOTIFY rangeChanged)
public:
    explicit CustomSliderModel(QObject* parent = nullptr);

    int min() const { return m_min; }
    void setMin(int min);
    int max() const { return m_max; }
    void setMax(int max);

    // The step nearest to `fraction` (0 at min, 1 at max) of the track.
    Q_INVOKABLE int stepAt(qreal fraction) const;
    // Where `value` sits on the track, 0 to 1.
    Q_INVOKABLE qreal fractionOf(qreal value) const;

signals:
    void rangeChanged();

private:
    int m_min = 0;
    int m_max = 1;
};

} // namespace kelu::assessment
