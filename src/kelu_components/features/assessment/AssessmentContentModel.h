#pragma once

#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_components/features/assessment/domain/FormSubmissionStatus.h"
#include "kelu_components/platform/Clock.h"
#include "kelu_components/state/Subscription.h"

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace kelu {
class ModuleContext;
}

namespace kelu::assessment {

// The question screen's view of one assessment's AssessmentInput: the texts that depend on the
// side, the confirm button (or, with a custom action, the caller's use of the answer), the
// information sheet that opens by itself 700 ms after the first frame, and the way on after a
// submission.
class AssessmentContentModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant assessment READ assessment WRITE setAssessment NOTIFY assessmentChanged)
    // Called with the answer map instead of confirming; nothing is submitted then.
    Q_PROPERTY(
        QJSValue customAction READ customAction WRITE setCustomAction NOTIFY customActionChanged)
    Q_PROPERTY(QColor questionColor MEMBER m_questionColor NOTIFY changed)
    Q_PROPERTY(QColor sideColor MEMBER m_sideColor NOTIFY changed)
    Q_PROPERTY(qint64 assessmentId READ assessmentId NOTIFY assessmentChanged)
    Q_PROPERTY(QString label READ label NOTIFY assessmentChanged)
    Q_PROPERTY(QString capitalLabel READ capitalLabel NOTIFY assessmentChanged)
    Q_PROPERTY(QString directions READ directions NOTIFY assessmentChanged)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY assessmentChanged)
    Q_PROPERTY(QStringList cues READ cues NOTIFY assessmentChanged)
    // The question with the side word in the side colour, as rich text.
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QString sideWord READ sideWord NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    // Changes from left to right, so the answer form and its control start afresh.
    Q_PROPERTY(QString formKey READ formKey NOTIFY changed)
    Q_PROPERTY(bool showButton READ showButton NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
public:
    explicit AssessmentContentModel(QObject* parent = nullptr);
    ~AssessmentContentModel() override;

    QVariant assessment() const { return QVariant::fromValue(m_assessment); }
    void setAssessment(const QVariant& assessment);
    QJSValue customAction() const { return m_jsAction; }
    void setCustomAction(const QJSValue& action);
    // The same for C++ callers.
    void setCustomAction(std::function<void(const nlohmann::json&)> action);

    qint64 assessmentId() const { return m_assessment.id(); }
    QString label() const { return QString::fromStdString(m_assessment.label()); }
    QString capitalLabel() const { return label().toUpper(); }
    QString directions() const;
    QString videoUrl() const { return QString::fromStdString(m_assessment.assessmentVideo()); }
    QStringList cues() const;
    QString question() const;
    QString sideWord() const;
    QString buttonText() const;
    QString formKey() const;
    bool showButton() const;
    bool inProgress() const;
    std::optional<FormSubmissionStatus> status() const;

    Q_INVOKABLE void addAnswer(const QString& value);
    // The docked button: the custom action with the answer map when there is one, otherwise the
    // confirm of AssessmentInput.
    Q_INVOKABLE void confirm();
    // The screen's first frame is drawn: the information sheet follows 700 ms later.
    Q_INVOKABLE void firstFrameShown();
    // "See All Assessments": back to the catalogue below, or the catalogue in place of this page
    // when the module was started on it.
    Q_INVOKABLE void seeAllAssessments();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void assessmentChanged();
    void customActionChanged();
    void changed();
    void infoSheetRequested();
    // The answers were submitted: the completion dialog opens.
    void submitted();

private:
    void subscribe();
    void refresh();

    ModuleContext* m_context = nullptr;
    bool m_complete = false;
    bool m_hasAssessment = false;
    assessments::Assessment m_assessment;
    QJSValue m_jsAction;
    std::function<void(const nlohmann::json&)> m_action;
    QColor m_questionColor = Qt::black;
    QColor m_sideColor = Qt::black;
    state::Subscription m_input;
    std::optional<FormSubmissionStatus> m_lastStatus;
    TimerHandle m_infoTimer;
    bool m_firstFrameSeen = false;
};

} // namespace kelu::assessment
