#pragma once

#include "kelu_components/features/health_score/domain/HealthScoreState.h"
#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu {
class ModuleContext;
}

namespace kelu::health_score {

// The health-score screen's view of healthScoreControllerProvider: which of the three screens
// to show, the score and the listed flags, and the "see all" switch. Holding it keeps the
// controller alive; the page's end releases it.
class HealthScoreViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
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
    enum class Phase { Loading, Failed, Ready };
    Q_ENUM(Phase)

    explicit HealthScoreViewModel(QObject* parent = nullptr);
    ~HealthScoreViewModel() override;

    Phase phase() const { return m_phase; }
    int score() const;
    qreal ringProgress() const;
    int totalBodyFlags() const;
    QVariantList bodyFlags() const;
    bool canSeeAll() const;
    bool seeAll() const { return m_seeAll; }

    // Flips "see all" and lists every flag or the short list accordingly.
    Q_INVOKABLE void toggleSeeAll();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void refresh();

    ModuleContext* m_context = nullptr;
    state::Subscription m_controller;
    Phase m_phase = Phase::Loading;
    std::optional<HealthScoreState> m_state;
    bool m_seeAll = false;
};

} // namespace kelu::health_score
