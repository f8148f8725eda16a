#pragma once

#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kelu {
class ModuleContext;
}

namespace kelu::assessment {

// The question page's view of getAssessmentProvider(assessmentId): which screen to show and,
// with the data, the assessment record (for AssessmentContent).
class AssessmentPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        qint64 assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QVariant assessment READ assessment NOTIFY changed)
public:
    enum class Phase { Loading, Failed, Ready };
    Q_ENUM(Phase)

    explicit AssessmentPageModel(QObject* parent = nullptr);
    ~AssessmentPageModel() override;

    qint64 assessmentId() const { return m_assessmentId; }
    void setAssessmentId(qint64 id);
    Phase phase() const { return m_phase; }
    QVariant assessment() const { return m_assessment; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void assessmentIdChanged();
    void changed();

private:
    void subscribe();
    void refresh();

    ModuleContext* m_context = nullptr;
    bool m_complete = false;
    qint64 m_assessmentId = 0;
    state::Subscription m_subscription;
    Phase m_phase = Phase::Loading;
    QVariant m_assessment;
};

} // namespace kelu::assessment
