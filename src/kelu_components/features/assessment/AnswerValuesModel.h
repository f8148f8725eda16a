#pragma once

#include "AnswerValueRow.h"
#include "AssessmentModel.h"
#include "kelu_components/common_widgets/RecordListModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace kelu::assessment {

// The base of the controls that pick one of an assessment's available values (drop-down,
// multiple choice, discrete slider): the values as rows, and the report of the chosen one.
class AnswerValuesModel : public kelu::assessment::AssessmentModel {
    Q_OBJECT
    QML_ANONYMOUS
    // The available values in the service's order (AnswerValueRow).
    KELU_LIST_PROPERTY(AnswerValueRow, values)
public:
    using AssessmentModel::AssessmentModel;

    // The rows of an assessment's values; `selected(i, answer)` marks the chosen ones.
    static std::vector<AnswerValueRow>
    rowsOf(const assessments::Assessment& assessment,
           const std::function<bool(int, const QString&)>& selected = {});

signals:
    // The user chose a value: its answer text.
    void valueChanged(const QString& value);

protected:
    // A fresh control for the record: every row unselected, then started().
    void bind() override;
    // After bind(): the control's own starting state.
    virtual void started() {}

    int count() const { return static_cast<int>(m_values.rows().size()); }
    // The answer of the row at `index`; empty outside the rows.
    QString answerAt(int index) const;
    // Lists the values again with `selected` marking the chosen rows.
    void select(const std::function<bool(int, const QString&)>& selected);
};

} // namespace kelu::assessment
