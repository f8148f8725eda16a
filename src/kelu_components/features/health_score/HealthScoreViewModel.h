#pragma once

#include "BodyFlagRow.h"
#include "HealthScoreView.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/features/health_score/domain/HealthScoreState.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kelu::health_score {

// The health-score screen's view of healthScoreControllerProvider: the score, the listed flags
// and the "see all" switch.
class HealthScoreViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(HealthScoreView, KELU_HEALTH_SCORE_VIEW_FIELDS)
    // The listed flags, in the service's order (BodyFlagRow).
    KELU_LIST_PROPERTY(BodyFlagRow, bodyFlags)
public:
    using ViewModel::ViewModel;

    // What the screen shows for a state (none: loading or failed), and its rows.
    static HealthScoreView viewOf(const HealthScoreState* state, bool seeAll);
    static std::vector<BodyFlagRow> rowsOf(const HealthScoreState* state);

    // Flips "see all" and lists every flag or the short list accordingly.
    Q_INVOKABLE void toggleSeeAll();

protected:
    void bind() override;
};

} // namespace kelu::health_score
