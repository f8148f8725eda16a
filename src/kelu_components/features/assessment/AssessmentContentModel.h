#pragma once

#include "AssessmentContentView.h"
#include "AssessmentModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/features/assessment/domain/AssessmentInputState.h"
#include "kelu_components/platform/Clock.h"

#include <QColor>
#include <QJSValue>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace kelu::assessment {

// The question screen's view of one assessment's AssessmentInput: the texts that depend on the
// side, the confirm button (or, with a custom action, the caller's use of the answer), the
// information sheet that opens by itself 700 ms after the first frame, and the way on after a
// submission.
class AssessmentContentModel : public kelu::assessment::AssessmentModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(AssessmentContentView, KELU_ASSESSMENT_CONTENT_VIEW_FIELDS)
    // Called with the answer map instead of confirming; nothing is submitted then.
    Q_PROPERTY(
        QJSValue customAction READ customAction WRITE setCustomAction NOTIFY customActionChanged)
    // The question's colours: the text, and the side word in it.
    Q_PROPERTY(QColor questionColor READ questionColor WRITE setQuestionColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor sideColor READ sideColor WRITE setSideColor NOTIFY colorsChanged)
public:
    using AssessmentModel::AssessmentModel;
    ~AssessmentContentModel() override;

    QJSValue customAction() const { return m_jsAction; }
    void setCustomAction(const QJSValue& action);
    // The same for C++ callers.
    void setCustomAction(std::function<void(const nlohmann::json&)> action);
    QColor questionColor() const { return m_questionColor; }
    void setQuestionColor(const QColor& color);
    QColor sideColor() const { return m_sideColor; }
    void setSideColor(const QColor& color);

    // What the screen shows for an answer state, with the question in these colours.
    static AssessmentContentView viewOf(const AssessmentInputState& state, const QColor& question,
                                        const QColor& side);

    Q_INVOKABLE void addAnswer(const QString& value);
    // The docked button: the custom action with the answer map when there is one, otherwise the
    // confirm of AssessmentInput.
    Q_INVOKABLE void confirm();
    // The screen's first frame is drawn: the information sheet follows 700 ms later.
    Q_INVOKABLE void firstFrameShown();
    // "See All Assessments": back to the catalogue below, or the catalogue in place of this page
    // when the module was started on it.
    Q_INVOKABLE void seeAllAssessments();

signals:
    void customActionChanged();
    void colorsChanged();
    void infoSheetRequested();
    // The answers were submitted: the completion dialog opens.
    void submitted();

protected:
    // Watches the AssessmentInput of the record.
    void bind() override;
    void assessmentSet() override;

private:
    // Sets one of the question's colours and shows the question in it.
    void setColor(QColor& member, const QColor& color);
    // The state of the input watched now; null before there is one.
    const AssessmentInputState* input() const;

    QJSValue m_jsAction;
    std::function<void(const nlohmann::json&)> m_action;
    QColor m_questionColor = Qt::black;
    QColor m_sideColor = Qt::black;
    std::optional<AssessmentInputState> m_state;
    TimerHandle m_infoTimer;
    bool m_firstFrameSeen = false;
};

} // namespace kelu::assessment
