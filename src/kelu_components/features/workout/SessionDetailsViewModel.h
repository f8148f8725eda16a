#pragma once

#include "SessionDetailsRow.h"
#include "SessionDetailsView.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/state/Subscription.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::workout {

// The overview's view of the loaded workout: its texts, the four information cards, the blocks
// with their exercises, and "Get Started". Holding it keeps the workout (and the background
// fetch of its videos) alive beneath the running session.
class SessionDetailsViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(SessionDetailsView, KELU_SESSION_DETAILS_VIEW_FIELDS)
    // The blocks' headings and exercises, one row each (SessionDetailsRow).
    KELU_LIST_PROPERTY(SessionDetailsRow, rows)
public:
    using ViewModel::ViewModel;
    ~SessionDetailsViewModel() override;

    // Counts a started workout (every press) and opens the session.
    Q_INVOKABLE void getStarted();

protected:
    void bind() override;

private:
    // Maps the loader's workout and the exercise count, each of which notifies on its own.
    bool refresh();

    state::Subscription m_count;
    // Only held, so the videos are fetched while the overview is open.
    state::Subscription m_prefetch;
};

} // namespace kelu::workout
