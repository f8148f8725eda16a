#pragma once

#include "kelu_components/features/workout/data/WorkoutQuestion.h"
#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kelu {
class ModuleContext;
}

namespace kelu::workout {

// The builder page's view of its questions: which screen to show, each question's tile (title,
// icon, answers and whether it can be opened), "BUILD SESSION" and its steps. Holding it keeps
// the questions alive; the page's end releases them.
class SessionBuilderViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    // Each question: {id, type, question, icon, multipleChoice, answersSelected, enabled,
    // answerWidth, answerHeight, answers: [{id, description, selected}]}.
    Q_PROPERTY(QVariantList questions READ questions NOTIFY changed)
    Q_PROPERTY(bool canBuild READ canBuild NOTIFY changed)
    // Keys the tile list; a new key shows every tile closed.
    Q_PROPERTY(int currentKey READ currentKey NOTIFY currentKeyChanged)
public:
    enum class Phase { Loading, Failed, Ready };
    Q_ENUM(Phase)

    explicit SessionBuilderViewModel(QObject* parent = nullptr);
    ~SessionBuilderViewModel() override;

    Phase phase() const { return m_phase; }
    QVariantList questions() const;
    bool canBuild() const { return m_valid; }
    int currentKey() const { return m_currentKey; }

    // The answer tile's size for a question type.
    static QSizeF answerSizeFor(const std::string& type);

    Q_INVOKABLE void toggleAnswer(int questionId, int answerId);
    // Closes every tile, forgets the chosen pre-made template, starts the loader afresh and
    // opens the loading page. Does nothing while the answers are not enough.
    Q_INVOKABLE void buildSession();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void currentKeyChanged();

private:
    void refresh();

    ModuleContext* m_context = nullptr;
    state::Subscription m_questionsCell;
    state::Subscription m_validCell;
    Phase m_phase = Phase::Loading;
    std::vector<WorkoutQuestion> m_questions;
    bool m_valid = true;
    int m_currentKey = 0;
};

} // namespace kelu::workout
