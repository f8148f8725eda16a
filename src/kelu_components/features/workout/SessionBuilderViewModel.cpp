/*
 * Turns the workout questions into tile rows and keeps the build button in step with their
 * validity. A tap goes to the input controller, and its new question list comes back through the
 * watch, which rebuilds the rows; no answer is edited here. Building resets the chosen template
 * and the loader before the loading page is pushed.
 */
#include "SessionBuilderViewModel.h"

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/ValidWorkoutBuildr.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"

namespace kelu::workout {

// Unbinds while the members still exist: the base class destructor runs only after they are
// destroyed, and the watch callback writes to them.
SessionBuilderViewModel::~SessionBuilderViewModel() {
    unbind();
}

void SessionBuilderViewModel::bind() {
    m_validCell =
        container()->listenAny(validWorkoutBuildrProvider.cell(), [this] { showValidity(); });
    watch(buildrSessionInputControllerProvider.cell(),
          [this](const std::vector<WorkoutQuestion>* questions) {
              // With no questions to show, the copy and the rows are emptied together, so a tap
              // cannot match a question that has no tile.
              m_workoutQuestions = questions ? *questions : std::vector<WorkoutQuestion>{};
              m_questions.setRows(SessionQuestionRow::of(m_workoutQuestions));
              return showValidity();
          });
}

bool SessionBuilderViewModel::showValidity() {
    return show(
        view().copyWith({.canBuild = container()->read(validWorkoutBuildrProvider.cell())}));
}

void SessionBuilderViewModel::toggleAnswer(qint64 questionId, qint64 answerId) {
    if (status() != AsyncStatus::Ready)
        return;
    for (const WorkoutQuestion& question : m_workoutQuestions) {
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
            // Leaving at once matters, since both loops still refer to the list that was just
            // replaced.
            return;
        }
    }
}

void SessionBuilderViewModel::buildSession() {
    if (status() != AsyncStatus::Ready || !view().canBuild())
        return;
    // Only the change of key counts: 0 becomes 1, and the tiles start closed again.
    show(view().copyWith({.currentKey = view().currentKey() + 1}));
    // Both are invalidated before the push, so the loading page does not open on the result of an
    // earlier build.
    container()->invalidate(selectedWorkoutIdProvider.cell());
    container()->invalidate(buildrSessionLoadingControllerProvider.cell());
    if (Navigator* to = navigator())
        to->push(WorkoutRoutes::sessionLoadingPage());
}

} // namespace kelu::workout
