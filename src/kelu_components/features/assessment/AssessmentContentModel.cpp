#include "AssessmentContentModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment/domain/AssessmentInput.h"
#include "kelu_components/features/assessments/routes/AssessmentsRoutes.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/ListText.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QQmlEngine>

namespace kelu::assessment {

namespace {

constexpr qint64 kInfoSheetDelayMs = 700;

QString spanHtml(const TextSpan& span) {
    const QString text = span.text.toHtmlEscaped();
    if (!span.style.color)
        return text;
    // Styled text (not full rich text) takes colours from <font>.
    return QStringLiteral("<font color=\"%1\">%2</font>")
        .arg(span.style.color->name(QColor::HexRgb), text);
}

} // namespace

AssessmentContentModel::AssessmentContentModel(QObject* parent)
    : QObject(parent) {}

AssessmentContentModel::~AssessmentContentModel() {
    m_infoTimer.cancel();
}

void AssessmentContentModel::setAssessment(const QVariant& assessment) {
    if (!assessment.canConvert<assessments::Assessment>())
        return;
    const auto next = assessment.value<assessments::Assessment>();
    if (m_hasAssessment && next == m_assessment)
        return;
    m_assessment = next;
    m_hasAssessment = true;
    m_lastStatus.reset();
    emit assessmentChanged();
    if (m_complete)
        subscribe();
}

void AssessmentContentModel::setCustomAction(const QJSValue& action) {
    m_jsAction = action;
    emit customActionChanged();
}

void AssessmentContentModel::setCustomAction(std::function<void(const nlohmann::json&)> action) {
    m_action = std::move(action);
    emit customActionChanged();
}

void AssessmentContentModel::componentComplete() {
    m_complete = true;
    m_context = ModuleContext::fromObject(this);
    subscribe();
}

void AssessmentContentModel::subscribe() {
    if (!m_context || !m_hasAssessment)
        return;
    m_input = m_context->container().listenAny(assessmentInputProvider(m_assessment),
                                               [this] { refresh(); });
    refresh();
}

std::optional<FormSubmissionStatus> AssessmentContentModel::status() const {
    if (!m_context || !m_hasAssessment || !m_input.isActive())
        return std::nullopt;
    return m_context->container().read(assessmentInputProvider(m_assessment)).status();
}

void AssessmentContentModel::refresh() {
    const std::optional<FormSubmissionStatus> now = status();
    const bool becameSuccess =
        now == FormSubmissionStatus::success && m_lastStatus != FormSubmissionStatus::success;
    m_lastStatus = now;
    emit changed();
    if (becameSuccess)
        emit submitted();
}

QString AssessmentContentModel::directions() const {
    return QString::fromStdString(m_assessment.assessmentVideo().empty()
                                      ? m_assessment.assessmentQuestion()
                                      : m_assessment.answeringDirections());
}

QStringList AssessmentContentModel::cues() const {
    QStringList out;
    for (const std::string& cue : m_assessment.cues())
        out << QString::fromStdString(cue);
    return out;
}

QString AssessmentContentModel::question() const {
    const std::string& text = m_assessment.assessmentQuestion().empty()
                                  ? m_assessment.label()
                                  : m_assessment.assessmentQuestion();
    KeluTextStyle plain;
    plain.color = m_questionColor;
    KeluTextStyle accent;
    accent.color = m_sideColor;
    QString html;
    for (const TextSpan& span : generateListText(sideWord(), m_assessment.isBilateral(), plain,
                                                 accent, QString::fromStdString(text)))
        html += spanHtml(span);
    return html;
}

namespace {
std::size_t answerCount(ModuleContext* context, bool active,
                        const assessments::Assessment& assessment) {
    if (!context || !active)
        return 0;
    return context->container().read(assessmentInputProvider(assessment)).answers().size();
}
} // namespace

QString AssessmentContentModel::sideWord() const {
    if (!m_assessment.isBilateral())
        return {};
    return answerCount(m_context, m_input.isActive(), m_assessment) == 2 ? QStringLiteral("Right")
                                                                         : QStringLiteral("Left");
}

QString AssessmentContentModel::buttonText() const {
    if (!m_assessment.isBilateral())
        return QStringLiteral("Confirm");
    return answerCount(m_context, m_input.isActive(), m_assessment) == 2
               ? QStringLiteral("Confirm Values")
               : QStringLiteral("Confirm Side");
}

QString AssessmentContentModel::formKey() const {
    if (!m_assessment.isBilateral())
        return QStringLiteral("assesment");
    return answerCount(m_context, m_input.isActive(), m_assessment) == 2
               ? QStringLiteral("assesment-right")
               : QStringLiteral("assesment-left");
}

bool AssessmentContentModel::showButton() const {
    if (!m_context || !m_input.isActive())
        return false;
    return m_context->container().read(assessmentInputProvider(m_assessment)).isValid();
}

bool AssessmentContentModel::inProgress() const {
    return status() == FormSubmissionStatus::inProgress;
}

void AssessmentContentModel::addAnswer(const QString& value) {
    if (!m_context || !m_input.isActive())
        return;
    m_context->container()
        .notifier(assessmentInputProvider.notifier(m_assessment))
        .addAnswer(value.toStdString());
}

void AssessmentContentModel::confirm() {
    if (!m_context || !m_input.isActive() || !showButton() || inProgress())
        return;
    const auto& state = m_context->container().read(assessmentInputProvider(m_assessment));
    if (m_action) {
        m_action(state.mapValues());
        return;
    }
    if (m_jsAction.isCallable()) {
        QJSEngine* engine = qjsEngine(this);
        if (!engine)
            return;
        const QVariant values =
            QJsonDocument::fromJson(QByteArray::fromStdString(state.mapValues().dump()))
                .toVariant();
        m_jsAction.call({engine->toScriptValue(values)});
        return;
    }
    m_context->container().notifier(assessmentInputProvider.notifier(m_assessment)).confirmAnswer();
}

void AssessmentContentModel::firstFrameShown() {
    if (m_firstFrameSeen || !m_context)
        return;
    m_firstFrameSeen = true;
    // Cancelled by the destructor, so it never runs after this model.
    m_infoTimer =
        m_context->clock().schedule(kInfoSheetDelayMs, [this] { emit infoSheetRequested(); });
}

void AssessmentContentModel::seeAllAssessments() {
    ModuleScope* scope = ModuleScope::of(this);
    Navigator* navigator = scope ? scope->navigator() : nullptr;
    if (!navigator)
        return;
    if (navigator->routeNames().contains(QStringLiteral("assessments")))
        navigator->popUntil(QStringLiteral("assessments"));
    else
        navigator->pushReplacement(AssessmentsRoutes::assessmentsPage());
}

} // namespace kelu::assessment
