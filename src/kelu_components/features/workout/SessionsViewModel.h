#pragma once

#include "SessionsRow.h"
#include "SessionsView.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/features/workout/domain/WorkoutPregeneratedState.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::workout {

// The pre-made sessions page's view of its lists: which of the three layouts to show, its rows,
// and the tap that generates a template.
class SessionsViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(SessionsView, KELU_SESSIONS_VIEW_FIELDS)
    // The page's rows (SessionsRow), each with its templates (SessionTemplateRow).
    KELU_LIST_PROPERTY(SessionsRow, rows)
public:
    using ViewModel::ViewModel;

    static SessionsLayout::Value layoutOf(const WorkoutPregeneratedState& state);

    // Chooses the template and opens the loading page, which generates it.
    Q_INVOKABLE void openTemplate(qint64 templateId);

protected:
    void bind() override;
};

} // namespace kelu::workout
