#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/features/health_score/domain/HealthScoreState.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::health_score {

// The health-score screen's view of healthScoreControllerProvider: the score, the listed flags
// and the "see all" switch.
class HealthScoreViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int score READ score NOTIFY changed)
    // The score's share of the full ring, 0 to 1.
    Q_PROPERTY(qreal ringProgress READ ringProgress NOTIFY changed)
    Q_PROPERTY(int totalBodyFlags READ totalBodyFlags NOTIFY changed)
    // Each listed flag: {bodySegmentId, label, status, statusColor}.
    Q_PROPERTY(QVariantList bodyFlags READ bodyFlags NOTIFY changed)
    // Whether the list can be switched between all flags and the short list.
    Q_PROPERTY(bool canSeeAll READ canSeeAll NOTIFY changed)
    Q_PROPERTY(bool seeAll READ seeAll NOTIFY changed)
public:
    using ViewModel::ViewModel;

    int score() const;
    qreal ringProgress() const;
    int totalBodyFlags() const;
    QVariantList bodyFlags() const;
    bool canSeeAll() const { return m_state && m_state->canToggleFullList(); }
    bool seeAll() const { return m_seeAll; }

    // Flips "see all" and lists every flag or the short list accordingly.
    Q_INVOKABLE void toggleSeeAll();

protected:
    void bind() override;

private:
    std::optional<HealthScoreState> m_state;
    bool m_seeAll = false;
};

} // namespace kelu::health_score
