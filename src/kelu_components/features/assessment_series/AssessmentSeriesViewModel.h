#pragma once

#include "kelu_components/features/assessment/domain/FormSubmissionStatus.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeriesState.h"
#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu {
class ModuleContext;
}

namespace kelu::assessment_series {

// The series page's view of assessmentSeriesProvider(serieId): the question on screen, its
// counter and recorded answer, the button, the back rule and the way out.
class AssessmentSeriesViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qint64 serieId READ serieId WRITE setSerieId NOTIFY serieIdChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QVariant currentAssessment READ currentAssessment NOTIFY changed)
    Q_PROPERTY(int currentAssessmentId READ currentAssessmentId NOTIFY changed)
    Q_PROPERTY(QString questionLabel READ questionLabel NOTIFY changed)
    // The label as the form's question (rich text, so escaped).
    Q_PROPERTY(QString question READ question NOTIFY changed)
    // "QUESTION 2/5".
    Q_PROPERTY(QString questionCounter READ questionCounter NOTIFY changed)
    Q_PROPERTY(QString selectedValue READ selectedValue NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(bool showButton READ showButton NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(bool onFirstQuestion READ onFirstQuestion NOTIFY changed)
    // The series entry, for the completion dialog.
    Q_PROPERTY(QString serieName READ serieName NOTIFY changed)
    Q_PROPERTY(QString serieThumbnailUrl READ serieThumbnailUrl NOTIFY changed)
public:
    explicit AssessmentSeriesViewModel(QObject* parent = nullptr);
    ~AssessmentSeriesViewModel() override;

    qint64 serieId() const { return m_serieId; }
    void setSerieId(qint64 id);
    bool failed() const { return m_failed; }
    QVariant currentAssessment() const;
    int currentAssessmentId() const;
    QString questionLabel() const;
    QString question() const { return questionLabel().toHtmlEscaped(); }
    QString questionCounter() const;
    QString selectedValue() const;
    QString buttonText() const;
    bool showButton() const;
    bool inProgress() const;
    bool onFirstQuestion() const;
    QString serieName() const;
    QString serieThumbnailUrl() const;

    Q_INVOKABLE void addAnswer(const QString& value);
    // "Continue" or "Complete": submits when every answer is there, else the next question.
    Q_INVOKABLE void proceed();
    // The back button: true when the page should close (on the first question), otherwise it
    // steps back and returns false.
    Q_INVOKABLE bool back();
    // Closes the series page (and whatever dialog the caller closed first).
    Q_INVOKABLE void leave();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void serieIdChanged();
    void changed();
    void submitted();

private:
    void subscribe();
    void refresh();
    // Null when the series could not be built.
    const AssessmentSeriesState* current() const;

    ModuleContext* m_context = nullptr;
    bool m_complete = false;
    qint64 m_serieId = 0;
    bool m_failed = false;
    state::Subscription m_subscription;
    std::optional<assessment::FormSubmissionStatus> m_lastStatus;
};

} // namespace kelu::assessment_series
