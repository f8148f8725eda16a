#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The multiple-choice selection: a press selects a value and reports it. A value given at the
// start (a series question answered before) is shown as selected but not reported again.
class MultipleChoiceValuesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QString videoUrl READ videoUrl WRITE setVideoUrl NOTIFY valuesChanged)
    Q_PROPERTY(
        QString selectedValue READ selectedValue WRITE setSelectedValue NOTIFY selectionChanged)
    // Two columns beside a video, one without.
    Q_PROPERTY(int columns READ columns NOTIFY valuesChanged)
public:
    explicit MultipleChoiceValuesModel(QObject* parent = nullptr);

    QVariantList values() const { return m_values; }
    void setValues(const QVariantList& values);
    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString& url);
    QString selectedValue() const { return m_selectedValue; }
    // The starting selection; reports nothing.
    void setSelectedValue(const QString& value);
    int columns() const { return m_videoUrl.isEmpty() ? 1 : 2; }

    Q_INVOKABLE bool isSelected(int index) const;
    Q_INVOKABLE void press(int index);

signals:
    void valuesChanged();
    void selectionChanged();
    void valueChanged(const QString& value);

private:
    QVariantList m_values;
    QString m_videoUrl;
    QString m_selectedValue;
};

} // namespace kelu::assessment
