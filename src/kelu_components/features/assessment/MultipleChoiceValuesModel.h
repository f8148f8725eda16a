#pragma once

#include "AnswerValuesModel.h"
#include "MultipleChoiceValuesView.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The multiple-choice selection: a press selects a value and reports it. A value given at the
// start (a series question answered before) is shown as selected but not reported again.
class MultipleChoiceValuesModel : public kelu::assessment::AnswerValuesModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(MultipleChoiceValuesView, KELU_MULTIPLE_CHOICE_VALUES_VIEW_FIELDS)
    // The starting selection; reports nothing. Read back, the value chosen now.
    Q_PROPERTY(
        QString selectedValue READ selectedValue WRITE setSelectedValue NOTIFY selectedValueChanged)
public:
    using AnswerValuesModel::AnswerValuesModel;

    QString selectedValue() const { return m_selectedValue; }
    void setSelectedValue(const QString& value);

    static MultipleChoiceValuesView viewOf(const assessments::Assessment& assessment);

    Q_INVOKABLE void press(int index);

signals:
    void selectedValueChanged();

protected:
    void started() override;

private:
    void showSelection();

    QString m_selectedValue;
};

} // namespace kelu::assessment
