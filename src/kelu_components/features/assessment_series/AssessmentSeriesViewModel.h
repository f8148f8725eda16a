#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/features/assessment/domain/FormSubmissionStatus.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeriesState.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::assessment_series {

class AssessmentSeries;

// The series page's view of assessmentSeriesProvider(serieId): the question on screen, its
// counter and recorded answer, the button, the back rule and the way out. `failed` when the
// series cannot be built (an entry missing from the catalogue list).
class AssessmentSeriesViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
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
    using ViewModel::ViewModel;

    qint64 serieId() const { return m_serieId; }
    void setSerieId(qint64 id);
    bool failed() const { return status() == AsyncStatus::Failed; }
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

signals:
    void serieIdChanged();
    void submitted();

protected:
    void bind() override;

private:
    // Null when the series could not be built.
    const AssessmentSeriesState* current() const;
    // The series' state holder; null outside a module.
    AssessmentSeries* series() const;

    qint64 m_serieId = 0;
    std::optional<AssessmentSeriesState> m_state;
};

} // namespace kelu::assessment_series
