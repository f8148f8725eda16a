#pragma once

#include "SessionBuilderView.h"
#include "SessionQuestionRow.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/features/workout/data/WorkoutQuestion.h"
#include "kelu_components/state/Subscription.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kelu::workout {

// The builder page's view of its questions: each question's tile (SessionQuestionRow), "BUILD
// SESSION" and its steps. Holding it keeps the questions alive; the page's end releases them.
class SessionBuilderViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(SessionBuilderView, KELU_SESSION_BUILDER_VIEW_FIELDS)
    KELU_LIST_PROPERTY(SessionQuestionRow, questions)
public:
    using ViewModel::ViewModel;
    ~SessionBuilderViewModel() override;

    Q_INVOKABLE void toggleAnswer(qint64 questionId, qint64 answerId);
    // Closes every tile, forgets the chosen pre-made template, starts the loader afresh and
    // opens the loading page. Does nothing while the answers are not enough.
    Q_INVOKABLE void buildSession();

protected:
    void bind() override;

private:
    // The validity follows the questions but notifies on its own.
    bool showValidity();

    state::Subscription m_validCell;
    std::vector<WorkoutQuestion> m_workoutQuestions;
};

} // namespace kelu::workout
