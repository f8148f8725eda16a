#include "HealthScoreViewModel.h"

#include "kelu_components/features/health_score/domain/BodyFlagStatusColor.h"
#include "kelu_components/features/health_score/domain/HealthScoreController.h"
#include "kelu_components/services/ModuleContext.h"

#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace kelu::health_score {

namespace {

constexpr qreal kMaxScore = 100.0;

int toInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

HealthScoreViewModel::HealthScoreViewModel(QObject* parent)
    : QObject(parent) {}

HealthScoreViewModel::~HealthScoreViewModel() = default;

void HealthScoreViewModel::componentComplete() {
    m_context = ModuleContext::fromObject(this);
    if (!m_context)
        return;
    m_controller = m_context->container().listenAny(healthScoreControllerProvider.cell(),
                                                    [this] { refresh(); });
    refresh();
}

void HealthScoreViewModel::refresh() {
    const auto& value = m_context->container().read(healthScoreControllerProvider.cell());
    if (value.isLoading()) {
        m_phase = Phase::Loading;
        m_seeAll = false; // a fresh fetch starts collapsed
    } else if (value.hasError()) {
        m_phase = Phase::Failed;
        m_seeAll = false;
    } else {
        m_phase = Phase::Ready;
    }
    m_state = value.hasData() ? value.valueOrNull() : std::nullopt;
    emit changed();
}

int HealthScoreViewModel::score() const {
    return m_state ? toInt(m_state->score()) : 0;
}

qreal HealthScoreViewModel::ringProgress() const {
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

bool HealthScoreViewModel::canSeeAll() const {
    return m_state && m_state->canToggleFullList();
}

void HealthScoreViewModel::toggleSeeAll() {
    if (!m_context || m_phase != Phase::Ready)
        return;
    m_seeAll = !m_seeAll;
    try {
        m_context->container().notifier(healthScoreControllerProvider.notifier()).setList(m_seeAll);
    } catch (...) {
        // Only a failed controller refuses, and the page already shows that failure.
    }
    emit changed();
}

} // namespace kelu::health_score
