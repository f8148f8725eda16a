/*
 * Maps the answer state of one assessment into the question screen's view and passes the user's
 * input on. bind() watches the input provider for the record; each state it delivers is kept in
 * m_state, mapped by viewOf() and shown. addAnswer() and confirm() first ask input() for a usable
 * state, then go to the provider's notifier or, for a confirmation, to a custom action when one is
 * set. A colour change maps the kept state again without waiting for a new one.
 */
#include "AssessmentContentModel.h"

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment/domain/AssessmentInput.h"
#include "kelu_components/features/assessments/routes/AssessmentsRoutes.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/ListText.h"

#include <QJSEngine>
#include <QJsonDocument>

namespace kelu::assessment {

namespace {

constexpr qint64 kInfoSheetDelayMs = 700;

// The text is escaped before it is wrapped, so a "<" in a question is shown as a character and
// cannot open a tag. A span without a colour gets no tag.
QString spanHtml(const TextSpan& span) {
    const QString text = span.text.toHtmlEscaped();
    if (!span.style.color)
        return text;
    // Styled text (not full rich text) takes colours from <font>.
    return QStringLiteral("<font color=\"%1\">%2</font>")
        .arg(span.style.color->name(QColor::HexRgb), text);
}

// The texts that follow the side of a bilateral assessment: its word, the button, the form key.
struct SideTexts {
    const char* sideWord;
    const char* buttonText;
    const char* formKey;
};

// The answer count picks the side of a bilateral assessment: exactly two answers give the right
// side, any other count the left. With no answers the texts are "Left", "Confirm Side" and the
// left form key; with two they become "Right", "Confirm Values" and the right key.
SideTexts sideTextsOf(const AssessmentInputState& state) {
    if (!state.assessment().isBilateral())
        return {"", "Confirm", "assesment"};
    if (state.answers().size() == 2)
        return {"Right", "Confirm Values", "assesment-right"};
    return {"Left", "Confirm Side", "assesment-left"};
}

} // namespace

AssessmentContentModel::~AssessmentContentModel() {
    m_infoTimer.cancel();
}

void AssessmentContentModel::setCustomAction(const QJSValue& action) {
    m_jsAction = action;
    emit customActionChanged();
}

void AssessmentContentModel::setCustomAction(std::function<void(const nlohmann::json&)> action) {
    m_action = std::move(action);
    emit customActionChanged();
}

void AssessmentContentModel::setQuestionColor(const QColor& color) {
    setColor(m_questionColor, color);
}

void AssessmentContentModel::setSideColor(const QColor& color) {
    setColor(m_sideColor, color);
}

// Setting the same colour again does nothing. Before the first state there is nothing to redraw,
// and the watch in bind() reads the colour members when that state arrives.
void AssessmentContentModel::setColor(QColor& member, const QColor& color) {
    if (!assign(member, color))
        return;
    emit colorsChanged();
    if (m_state)
        show(viewOf(*m_state, m_questionColor, m_sideColor));
}

// Two fallbacks work here: an empty question is replaced by the label in the question text, and
// the directions depend on the video. With a video they are the answering directions, without one
// the assessment's question, which has no label fallback.
AssessmentContentView AssessmentContentModel::viewOf(const AssessmentInputState& state,
                                                     const QColor& question, const QColor& side) {
    const assessments::Assessment& a = state.assessment();
    const SideTexts texts = sideTextsOf(state);
    const QString label = QString::fromStdString(a.label());
    QStringList cues;
    for (const std::string& cue : a.cues())
        cues << QString::fromStdString(cue);
    KeluTextStyle plain;
    plain.color = question;
    KeluTextStyle accent;
    accent.color = side;
    const std::string& text = a.assessmentQuestion().empty() ? a.label() : a.assessmentQuestion();
    QString html;
    for (const TextSpan& span :
         generateListText(QString::fromLatin1(texts.sideWord), a.isBilateral(), plain, accent,
                          QString::fromStdString(text)))
        html += spanHtml(span);
    return AssessmentContentView(
        {.assessmentId = static_cast<double>(a.id()),
         .label = label,
         .capitalLabel = label.toUpper(),
         .directions = QString::fromStdString(
             a.assessmentVideo().empty() ? a.assessmentQuestion() : a.answeringDirections()),
         .videoUrl = QString::fromStdString(a.assessmentVideo()),
         .cues = cues,
         .question = html,
         .sideWord = QString::fromLatin1(texts.sideWord),
         .buttonText = QString::fromLatin1(texts.buttonText),
         .formKey = QString::fromLatin1(texts.formKey),
         .showButton = state.isValid(),
         .inProgress = state.status() == FormSubmissionStatus::inProgress});
}

// The kept state belongs to the previous record, so it is dropped before binding again. Otherwise
// input() and setColor() could use old answers, and an old success would hide the first success of
// the new record.
void AssessmentContentModel::assessmentSet() {
    m_state.reset();
    rebind();
}

void AssessmentContentModel::bind() {
    const assessments::Assessment* assessment = record();
    if (!assessment)
        return;
    watch(assessmentInputProvider(*assessment), [this](const AssessmentInputState& state) {
        // Must be worked out before m_state is overwritten, as it compares the new status with the
        // previous one. A run of success states emits submitted() once; a first state that is
        // already a success emits it too.
        const bool becameSuccess = state.status() == FormSubmissionStatus::success &&
                                   (!m_state || m_state->status() != FormSubmissionStatus::success);
        m_state = state;
        const bool changed = show(viewOf(state, m_questionColor, m_sideColor));
        // Emitted after show(), so a handler that reads the view finds the submitted state in it.
        if (becameSuccess)
            emit submitted();
        return changed;
    });
}

// A non-null result also guarantees a record, which is why callers dereference record() without a
// check of their own.
const AssessmentInputState* AssessmentContentModel::input() const {
    return status() == AsyncStatus::Ready && m_state && record() ? &*m_state : nullptr;
}

void AssessmentContentModel::addAnswer(const QString& value) {
    if (!input())
        return;
    container()
        ->notifier(assessmentInputProvider.notifier(*record()))
        .addAnswer(value.toStdString());
}

// A press is ignored while the state is invalid or a submission is running, so a double press does
// not submit twice.
void AssessmentContentModel::confirm() {
    const AssessmentInputState* state = input();
    if (!state || !state->isValid() || state->status() == FormSubmissionStatus::inProgress)
        return;
    // The C++ action takes precedence over the script one, and either of them returns before
    // confirmAnswer().
    if (m_action) {
        m_action(state->mapValues());
        return;
    }
    // The answer map is written out as JSON text and parsed by Qt, which gives a QVariant that the
    // engine can turn into a script value. Without an engine for this object the press ends here
    // and confirms nothing.
    if (m_jsAction.isCallable()) {
        QJSEngine* engine = qjsEngine(this);
        if (!engine)
            return;
        const QVariant values =
            QJsonDocument::fromJson(QByteArray::fromStdString(state->mapValues().dump()))
                .toVariant();
        m_jsAction.call({engine->toScriptValue(values)});
        return;
    }
    container()->notifier(assessmentInputProvider.notifier(*record())).confirmAnswer();
}

void AssessmentContentModel::firstFrameShown() {
    if (m_firstFrameSeen || !context())
        return;
    // Set only once a context exists, so a call made too early can be repeated. It is not reset
    // for a new record, so the sheet opens by itself at most once per model.
    m_firstFrameSeen = true;
    // Cancelled by the destructor, so it never runs after this model.
    m_infoTimer =
        context()->clock().schedule(kInfoSheetDelayMs, [this] { emit infoSheetRequested(); });
}

void AssessmentContentModel::seeAllAssessments() {
    Navigator* to = navigator();
    if (!to)
        return;
    if (to->routeNames().contains(QStringLiteral("assessments")))
        to->popUntil(QStringLiteral("assessments"));
    else
        to->pushReplacement(AssessmentsRoutes::assessmentsPage());
}

} // namespace kelu::assessment
