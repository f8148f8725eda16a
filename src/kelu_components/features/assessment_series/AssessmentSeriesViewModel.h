#pragma once

#include "AssessmentSeriesView.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeriesState.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::assessment_series {

class AssessmentSeries;

// The series page's view of assessmentSeriesProvider(serieId): the question on screen, its
// counter and recorded answer, the button, the back rule and the way out. `status` is Failed
// when the series cannot be built (an entry missing from the catalogue list).
class AssessmentSeriesViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(AssessmentSeriesView, KELU_ASSESSMENT_SERIES_VIEW_FIELDS)
    KELU_ID_PROPERTY(serieId, setSerieId, 0)
public:
    using ViewModel::ViewModel;

    // What the page shows for a state (none: the series could not be built).
    static AssessmentSeriesView viewOf(const AssessmentSeriesState* state);

    Q_INVOKABLE void addAnswer(const QString& value);
    // "Continue" or "Complete": submits when every answer is there, else the next question.
    Q_INVOKABLE void proceed();
    // The back button: true when the page should close (on the first question), otherwise it
    // steps back and returns false.
    Q_INVOKABLE bool back();
    // Closes the series page (and whatever dialog the caller closed first).
    Q_INVOKABLE void leave();

signals:
    void submitted();

protected:
    void bind() override;

private:
    // Null when the series could not be built.
    const AssessmentSeriesState* current() const;
    // The series' state holder; null outside a module.
    AssessmentSeries* series() const;

    std::optional<AssessmentSeriesState> m_state;
};

} // namespace kelu::assessment_series
