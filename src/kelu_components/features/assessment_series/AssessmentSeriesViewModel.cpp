/*
 * Turns the state of one series into the values the page shows, and the page's actions into calls
 * on the series' state holder. bind() watches the provider and keeps a copy of each state.
 * addAnswer, proceed and back check that copy through current() before they touch the holder,
 * whose new state then returns through the watch.
 */
#include "AssessmentSeriesViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeries.h"

namespace kelu::assessment_series {

using assessment::FormSubmissionStatus;

AssessmentSeriesView AssessmentSeriesViewModel::viewOf(const AssessmentSeriesState* state) {
    // Without a state the page counts as being on its first question, so back leaves it.
    if (!state)
        return AssessmentSeriesView({.onFirstQuestion = true});
    const assessments::Assessment& current = state->currentAssessment();
    return AssessmentSeriesView(
        {.currentAssessment = QVariant::fromValue(current),
         .question = QString::fromStdString(current.label()).toHtmlEscaped(),
         .questionCounter = QStringLiteral("QUESTION %1/%2")
                                .arg(state->currentNumberQuestion())
                                .arg(state->totalQuestions()),
         .selectedValue = QString::fromStdString(state->currentAnswerQuestion()),
         .buttonText =
             state->isLastQuestion() ? QStringLiteral("Complete") : QStringLiteral("Continue"),
         .showButton = !state->currentAnswerQuestion().empty(),
         .inProgress = state->status() == FormSubmissionStatus::inProgress,
         .onFirstQuestion = state->currentNumberQuestion() <= 1,
         .formKey = QString::number(current.id()),
         .serieName = QString::fromStdString(state->assessmentInfo().name()),
         .serieThumbnailUrl = QString::fromStdString(state->assessmentInfo().thumbnailUrl())});
}

void AssessmentSeriesViewModel::bind() {
    // A success kept from an earlier binding would otherwise hide the first success of the new
    // one.
    m_state.reset();
    show(viewOf(nullptr));
    // The platform's back steps back a question as the page's arrow does.
    if (ModuleScope* scope = ModuleScope::of(this))
        scope->setBackAction(this, [this] { back(); });
    watch(assessmentSeriesProvider(m_serieId), [this](const AssessmentSeriesState& state) {
        // Only the step into success counts: inProgress then success emits once, while another
        // state that is still success emits nothing.
        const bool becameSuccess = state.status() == FormSubmissionStatus::success &&
                                   (!m_state || m_state->status() != FormSubmissionStatus::success);
        // Stored before show() and submitted(), so whatever they trigger reads this state through
        // current().
        m_state = state;
        const bool changed = show(viewOf(&state));
        if (becameSuccess)
            emit submitted();
        return changed;
    });
}

const AssessmentSeriesState* AssessmentSeriesViewModel::current() const {
    // m_state can outlast a binding that is no longer ready, so both are checked. The pointer
    // leads into m_state, which the next state overwrites: don't keep it across a change.
    return status() == AsyncStatus::Ready && m_state ? &*m_state : nullptr;
}

AssessmentSeries* AssessmentSeriesViewModel::series() const {
    state::Container* c = container();
    return c ? &c->notifier(assessmentSeriesProvider.notifier(m_serieId)) : nullptr;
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
    // isValid() also requires the last question. With five questions, the first four step forward
    // and the fifth submits.
    if (state->isValid())
        s->submitAnswers();
    else
        s->setNextAssessment();
}

bool AssessmentSeriesViewModel::back() {
    const AssessmentSeriesState* state = current();
    // A series that could not be built has nothing to step back through, so back closes the page
    // then too.
    if (!state || state->currentNumberQuestion() <= 1) {
        leave();
        return true;
    }
    if (AssessmentSeries* s = series())
        s->setPreviousAssessment();
    return false;
}

void AssessmentSeriesViewModel::leave() {
    if (Navigator* to = navigator())
        to->pop();
}

} // namespace kelu::assessment_series
