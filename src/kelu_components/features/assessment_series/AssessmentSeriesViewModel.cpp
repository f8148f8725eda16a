#include "AssessmentSeriesViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeries.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu::assessment_series {

using assessment::FormSubmissionStatus;

namespace {
const AssessmentSeriesState* stateOf(ModuleContext* context, bool active, qint64 serieId) {
    if (!context || !active)
        return nullptr;
    try {
        return &context->container().read(assessmentSeriesProvider(serieId));
    } catch (...) {
        return nullptr;
    }
}
} // namespace

AssessmentSeriesViewModel::AssessmentSeriesViewModel(QObject* parent)
    : QObject(parent) {}

AssessmentSeriesViewModel::~AssessmentSeriesViewModel() = default;

void AssessmentSeriesViewModel::setSerieId(qint64 id) {
    if (id == m_serieId)
        return;
    m_serieId = id;
    emit serieIdChanged();
    if (m_complete)
        subscribe();
}

void AssessmentSeriesViewModel::componentComplete() {
    m_complete = true;
    m_context = ModuleContext::fromObject(this);
    subscribe();
}

void AssessmentSeriesViewModel::subscribe() {
    if (!m_context)
        return;
    m_lastStatus.reset();
    m_subscription = m_context->container().listenAny(assessmentSeriesProvider(m_serieId),
                                                      [this] { refresh(); });
    refresh();
}

void AssessmentSeriesViewModel::refresh() {
    const AssessmentSeriesState* state = current();
    m_failed = state == nullptr;
    const std::optional<FormSubmissionStatus> now =
        state ? std::optional(state->status()) : std::nullopt;
    const bool becameSuccess =
        now == FormSubmissionStatus::success && m_lastStatus != FormSubmissionStatus::success;
    m_lastStatus = now;
    emit changed();
    if (becameSuccess)
        emit submitted();
}

const AssessmentSeriesState* AssessmentSeriesViewModel::current() const {
    return stateOf(m_context, m_subscription.isActive(), m_serieId);
}

QVariant AssessmentSeriesViewModel::currentAssessment() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return QVariant();
    return QVariant::fromValue(state->currentAssessment());
}

int AssessmentSeriesViewModel::currentAssessmentId() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return 0;
    return static_cast<int>(state->currentAssessment().id());
}

QString AssessmentSeriesViewModel::questionLabel() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return QString();
    return QString::fromStdString(state->currentAssessment().label());
}

QString AssessmentSeriesViewModel::questionCounter() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return QString();
    return QStringLiteral("QUESTION %1/%2")
        .arg(state->currentNumberQuestion())
        .arg(state->totalQuestions());
}

QString AssessmentSeriesViewModel::selectedValue() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return QString();
    return QString::fromStdString(state->currentAnswerQuestion());
}

QString AssessmentSeriesViewModel::buttonText() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return QString();
    return state->isLastQuestion() ? QStringLiteral("Complete") : QStringLiteral("Continue");
}

bool AssessmentSeriesViewModel::showButton() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return false;
    return !state->currentAnswerQuestion().empty();
}

bool AssessmentSeriesViewModel::inProgress() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return false;
    return state->status() == FormSubmissionStatus::inProgress;
}

bool AssessmentSeriesViewModel::onFirstQuestion() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return true;
    return state->currentNumberQuestion() <= 1;
}

QString AssessmentSeriesViewModel::serieName() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return QString();
    return QString::fromStdString(state->assessmentInfo().name());
}

QString AssessmentSeriesViewModel::serieThumbnailUrl() const {
    const AssessmentSeriesState* state = current();
    if (!state)
        return QString();
    return QString::fromStdString(state->assessmentInfo().thumbnailUrl());
}

void AssessmentSeriesViewModel::addAnswer(const QString& value) {
    if (m_failed || !m_context)
        return;
    m_context->container()
        .notifier(assessmentSeriesProvider.notifier(m_serieId))
        .addAnswer(value.toStdString());
}

void AssessmentSeriesViewModel::proceed() {
    const AssessmentSeriesState* state = current();
    if (!state || state->currentAnswerQuestion().empty() ||
        state->status() == FormSubmissionStatus::inProgress)
        return;
    AssessmentSeries& series =
        m_context->container().notifier(assessmentSeriesProvider.notifier(m_serieId));
    if (state->isValid())
        series.submitAnswers();
    else
        series.setNextAssessment();
}

bool AssessmentSeriesViewModel::back() {
    if (onFirstQuestion()) {
        leave();
        return true;
    }
    m_context->container()
        .notifier(assessmentSeriesProvider.notifier(m_serieId))
        .setPreviousAssessment();
    return false;
}

void AssessmentSeriesViewModel::leave() {
    ModuleScope* scope = ModuleScope::of(this);
    if (Navigator* navigator = scope ? scope->navigator() : nullptr)
        navigator->pop();
}

} // namespace kelu::assessment_series
