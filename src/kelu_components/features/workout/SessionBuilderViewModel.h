#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/features/workout/data/WorkoutQuestion.h"
#include "kelu_components/state/Subscription.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kelu::workout {

// The builder page's view of its questions: which screen to show, each question's tile (title,
// icon, answers and whether it can be opened), "BUILD SESSION" and its steps. Holding it keeps
// the questions alive; the page's end releases them.
class SessionBuilderViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Each question: {id, type, question, icon, multipleChoice, answersSelected, enabled,
    // answerWidth, answerHeight, answers: [{id, description, selected}]}.
    Q_PROPERTY(QVariantList questions READ questions NOTIFY changed)
    Q_PROPERTY(bool canBuild READ canBuild NOTIFY changed)
    // Keys the tile list; a new key shows every tile closed.
    Q_PROPERTY(int currentKey READ currentKey NOTIFY currentKeyChanged)
public:
    explicit SessionBuilderViewModel(QObject* parent = nullptr);
    ~SessionBuilderViewModel() override;

    QVariantList questions() const;
    bool canBuild() const { return m_valid; }
    int currentKey() const { return m_currentKey; }

    // The answer tile's size for a question type.
    static QSizeF answerSizeFor(const std::string& type);

    Q_INVOKABLE void toggleAnswer(int questionId, int answerId);
    // Closes every tile, forgets the chosen pre-made template, starts the loader afresh and
    // opens the loading page. Does nothing while the answers are not enough.
    Q_INVOKABLE void buildSession();

signals:
    void currentKeyChanged();

protected:
    void bind() override;

private:
    // The validity follows the questions but notifies on its own.
    state::Subscription m_validCell;
    std::vector<WorkoutQuestion> m_questions;
    bool m_valid = true;
    int m_currentKey = 0;
};

} // namespace kelu::workout
