#include "SessionBuilderViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/ValidWorkoutBuildr.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/services/ModuleContext.h"

#include <QSizeF>
#include <QVariantMap>

namespace kelu::workout {

SessionBuilderViewModel::SessionBuilderViewModel(QObject* parent)
    : ViewModel(parent) {}

SessionBuilderViewModel::~SessionBuilderViewModel() {
    unbind();
}

void SessionBuilderViewModel::bind() {
    state::Container& c = *container();
    m_validCell = c.listenAny(validWorkoutBuildrProvider.cell(), [this] {
        m_valid = container()->read(validWorkoutBuildrProvider.cell());
        emit changed();
    });
    m_valid = c.read(validWorkoutBuildrProvider.cell());
    watch(buildrSessionInputControllerProvider.cell(),
          [this](const std::vector<WorkoutQuestion>* questions) {
              m_questions = questions ? *questions : std::vector<WorkoutQuestion>{};
              m_valid = container()->read(validWorkoutBuildrProvider.cell());
          });
}

QSizeF SessionBuilderViewModel::answerSizeFor(const std::string& type) {
    if (type == "Equipment")
        return {140, 40};
    if (type == "Body Area")
        return {350, 53};
    if (type == "Focus")
        return {93, 166};
    return {75, 75};
}

QVariantList SessionBuilderViewModel::questions() const {
    QVariantList out;
    for (std::size_t i = 0; i < m_questions.size(); ++i) {
        const WorkoutQuestion& question = m_questions[i];
        QVariantList answers;
        for (const QuestionAnswer& answer : question.answers())
            answers << QVariantMap{
                {QStringLiteral("id"), QVariant::fromValue(answer.id())},
                {QStringLiteral("description"), QString::fromStdString(answer.description())},
                {QStringLiteral("selected"), answer.selected()}};
        const bool enabled = BuildrSessionInputController::opens(m_questions, i);
        const QSizeF size = answerSizeFor(question.type());
        out << QVariantMap{
            {QStringLiteral("id"), QVariant::fromValue(question.id())},
            {QStringLiteral("type"), QString::fromStdString(question.type())},
            {QStringLiteral("question"), QString::fromStdString(question.question())},
            {QStringLiteral("icon"), QString::fromStdString(question.icon())},
            {QStringLiteral("multipleChoice"), question.multipleChoice()},
            {QStringLiteral("answersSelected"), QString::fromStdString(question.answersSelected())},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("answerWidth"), size.width()},
            {QStringLiteral("answerHeight"), size.height()},
            {QStringLiteral("answers"), answers}};
    }
    return out;
}

void SessionBuilderViewModel::toggleAnswer(int questionId, int answerId) {
    if (status() != AsyncStatus::Ready)
        return;
    for (const WorkoutQuestion& question : m_questions) {
        if (question.id() != questionId)
            continue;
        for (const QuestionAnswer& answer : question.answers()) {
            if (answer.id() != answerId)
                continue;
            // Copies: the toggle replaces the list these live in.
            const QuestionAnswer tapped = answer;
            const bool multipleChoice = question.multipleChoice();
            container()
                ->notifier(buildrSessionInputControllerProvider.notifier())
                .toggleAnswer(tapped, multipleChoice);
            return;
        }
    }
}

void SessionBuilderViewModel::buildSession() {
    if (status() != AsyncStatus::Ready || !m_valid)
        return;
    ++m_currentKey;
    emit currentKeyChanged();
    container()->invalidate(selectedWorkoutIdProvider.cell());
    container()->invalidate(buildrSessionLoadingControllerProvider.cell());
    if (ModuleScope* scope = ModuleScope::of(this); scope && scope->navigator())
        scope->navigator()->push(WorkoutRoutes::sessionLoadingPage());
}

} // namespace kelu::workout
