#include "AssessmentSeriesViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeries.h"

namespace kelu::assessment_series {

using assessment::FormSubmissionStatus;

void AssessmentSeriesViewModel::setSerieId(qint64 id) {
    if (id == m_serieId)
        return;
    m_serieId = id;
    emit serieIdChanged();
    rebind();
}

void AssessmentSeriesViewModel::bind() {
    m_state.reset();
    // The platform's back steps back a question as the page's arrow does.
    if (ModuleScope* scope = ModuleScope::of(this))
        scope->setBackAction(this, [this] { back(); });
    watch(assessmentSeriesProvider(m_serieId), [this](const AssessmentSeriesState& state) {
        const bool becameSuccess = state.status() == FormSubmissionStatus::success &&
                                   (!m_state || m_state->status() != FormSubmissionStatus::success);
        m_state = state;
        if (becameSuccess)
            emit submitted();
    });
}

const AssessmentSeriesState* AssessmentSeriesViewModel::current() const {
    return status() == AsyncStatus::Ready && m_state ? &*m_state : nullptr;
}

AssessmentSeries* AssessmentSeriesViewModel::series() const {
    state::Container* c = container();
    return c ? &c->notifier(assessmentSeriesProvider.notifier(m_serieId)) : nullptr;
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
    if (!current())
        return;
    if (AssessmentSeries* s = series())
        s->addAnswer(value.toStdString());
}

void AssessmentSeriesViewModel::proceed() {
    const AssessmentSeriesState* state = current();
    if (!state || state->currentAnswerQuestion().empty() ||
        state->status() == FormSubmissionStatus::inProgress)
        return;
    AssessmentSeries* s = series();
    if (!s)
        return;
    if (state->isValid())
        s->submitAnswers();
    else
        s->setNextAssessment();
}

bool AssessmentSeriesViewModel::back() {
    if (onFirstQuestion()) {
        leave();
        return true;
    }
    if (AssessmentSeries* s = series())
        s->setPreviousAssessment();
    return false;
}

void AssessmentSeriesViewModel::leave() {
    ModuleScope* scope = ModuleScope::of(this);
    if (Navigator* navigator = scope ? scope->navigator() : nullptr)
        navigator->pop();
}

} // namespace kelu::assessment_series
