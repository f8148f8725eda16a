#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The picture slider: positions 1 to N stand for the values in order. The picture and the report
// change only when a drag ends; nothing is reported before the first drag.
class DiscreteSliderValuesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QStringList imageList READ imageList NOTIFY valuesChanged)
    Q_PROPERTY(int currentSliderValue READ currentSliderValue NOTIFY positionChanged)
    Q_PROPERTY(QString currentImage READ currentImage NOTIFY positionChanged)
    Q_PROPERTY(int min READ min CONSTANT)
    Q_PROPERTY(int max READ max NOTIFY valuesChanged)
public:
    explicit DiscreteSliderValuesModel(QObject* parent = nullptr);

    QVariantList values() const { return m_values; }
    void setValues(const QVariantList& values);
    QStringList imageList() const { return m_imageList; }
    int currentSliderValue() const { return m_current; }
    QString currentImage() const;
    int min() const { return 1; }
    int max() const { return static_cast<int>(m_imageList.size()); }

    // The end of a drag at `position` (ignored without a number, or outside 1..N).
    Q_INVOKABLE void dragCompleted(const QVariant& position);

signals:
    void valuesChanged();
    void positionChanged();
    void valueChanged(const QString& value);

private:
    QVariantList m_values;
    QStringList m_imageList;
    int m_current = 1;
};

} // namespace kelu::assessment
