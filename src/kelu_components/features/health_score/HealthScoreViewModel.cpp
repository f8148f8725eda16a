/*
 * Turns the controller's state into the values and rows the screen binds to, and passes the "see
 * all" switch back to the controller. State comes in through the watch set up in bind();
 * toggleSeeAll() stores the new choice in the view first, and the watch callback reads it from
 * there.
 */
#include "HealthScoreViewModel.h"

#include "kelu_components/features/health_score/domain/BodyFlagStatusColor.h"
#include "kelu_components/features/health_score/domain/HealthScoreController.h"

#include <algorithm>
#include <limits>

namespace kelu::health_score {

namespace {

constexpr double kMaxScore = 100.0;

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int toInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void HealthScoreViewModel::bind() {
    watch(healthScoreControllerProvider.cell(), [this](const HealthScoreState* data) {
        // A fresh fetch, or a failure, starts collapsed.
        const bool seeAll = data && view().seeAll();
        // Null data clears the rows and resets the view, so the next state finds seeAll false. A
        // state that arrives with data keeps the choice already shown.
        m_bodyFlags.setRows(rowsOf(data));
        return show(viewOf(data, seeAll));
    });
}

HealthScoreView HealthScoreViewModel::viewOf(const HealthScoreState* state, bool seeAll) {
    if (!state)
        return {};
    const int score = toInt(state->score());
    // Only the ring is limited: a score of 130 is shown as 130 with a full ring, and 72 fills 0.72
    // of it.
    return HealthScoreView({.score = score,
                            .ringProgress = std::clamp(score / kMaxScore, 0.0, 1.0),
                            .totalBodyFlags = toInt(state->totalBodyFlags()),
                            .canSeeAll = state->canToggleFullList(),
                            .seeAll = seeAll});
}

std::vector<BodyFlagRow> HealthScoreViewModel::rowsOf(const HealthScoreState* state) {
    std::vector<BodyFlagRow> rows;
    if (!state)
        return rows;
    for (const UserBodyFlag& flag : state->userBodyFlags())
        rows.push_back(
            BodyFlagRow({.bodySegmentId = flag.bodySegmentId(),
                         .label = QString::fromStdString(flag.label()),
                         .statusColor = bodyFlagStatusColor(flag.status()).name(QColor::HexArgb)}));
    return rows;
}

void HealthScoreViewModel::toggleSeeAll() {
    // Without a ready state there is no list to switch, so the choice stays as it is.
    if (!container() || status() != AsyncStatus::Ready)
        return;
    const bool seeAll = !view().seeAll();
    HealthScoreView next = view();
    next = next.copyWith({.seeAll = seeAll});
    show(next); // before the list changes, so the rows that come with it can fade in
    try {
        container()->notifier(healthScoreControllerProvider.notifier()).setList(seeAll);
    } catch (...) {
        // Only a failed controller refuses, and the page already shows that failure.
    }
}

} // namespace kelu::health_score
