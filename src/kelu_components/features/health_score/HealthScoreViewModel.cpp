/*
 * Mirrors the controller's state for QML. The watch set up in bind() stores a copy of each state
 * it receives, and the getters compute from that copy, giving zero or an empty list while there is
 * none. The switch runs the other way, from the page through toggleSeeAll() to the controller's
 * notifier.
 */
#include "HealthScoreViewModel.h"

#include "kelu_components/features/health_score/domain/BodyFlagStatusColor.h"
#include "kelu_components/features/health_score/domain/HealthScoreController.h"

#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace kelu::health_score {

namespace {

constexpr qreal kMaxScore = 100.0;

// Values beyond the int range stop at its ends instead of wrapping: 3000000000 becomes 2147483647.
int toInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void HealthScoreViewModel::bind() {
    watch(healthScoreControllerProvider.cell(), [this](const HealthScoreState* data) {
        if (!data)
            m_seeAll = false; // a fresh fetch, or a failure, starts collapsed
        m_state = data ? std::optional(*data) : std::nullopt;
    });
}

int HealthScoreViewModel::score() const {
    return m_state ? toInt(m_state->score()) : 0;
}

qreal HealthScoreViewModel::ringProgress() const {
    // A score of 73 gives 0.73, and 120 gives a full ring although score() still returns 120.
    return std::clamp(static_cast<qreal>(score()) / kMaxScore, 0.0, 1.0);
}

int HealthScoreViewModel::totalBodyFlags() const {
    return m_state ? toInt(m_state->totalBodyFlags()) : 0;
}

QVariantList HealthScoreViewModel::bodyFlags() const {
    QVariantList out;
    if (!m_state)
        return out;
    for (const UserBodyFlag& flag : m_state->userBodyFlags())
        out << QVariantMap{
            {QStringLiteral("bodySegmentId"), QVariant::fromValue(flag.bodySegmentId())},
            {QStringLiteral("label"), QString::fromStdString(flag.label())},
            {QStringLiteral("status"), QString::fromStdString(flag.status())},
            {QStringLiteral("statusColor"), bodyFlagStatusColor(flag.status())}};
    return out;
}

void HealthScoreViewModel::toggleSeeAll() {
    if (!container() || status() != AsyncStatus::Ready)
        return;
    // The notifier receives the value already flipped. The switch is a field of this view model,
    // so changed() is emitted here rather than left to the watch.
    m_seeAll = !m_seeAll;
    try {
        container()->notifier(healthScoreControllerProvider.notifier()).setList(m_seeAll);
    } catch (...) {
        // Only a failed controller refuses, and the page already shows that failure.
    }
    emit changed();
}

} // namespace kelu::health_score
