#pragma once

#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu {
class ModuleContext;
}

namespace kelu::assessment {

// The "Continue" button of the completion dialog: follows nextAssessmentIdProvider and opens the
// next assessment in place of the finished one.
class NextAssessmentModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        qint64 assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(int nextId READ nextId NOTIFY changed)
public:
    explicit NextAssessmentModel(QObject* parent = nullptr);
    ~NextAssessmentModel() override;

    qint64 assessmentId() const { return m_assessmentId; }
    void setAssessmentId(qint64 id);
    bool hasNext() const { return m_next.has_value(); }
    int nextId() const { return m_next ? static_cast<int>(*m_next) : 0; }

    // Counts a started assessment and replaces the question page by the next one (the caller
    // closes its dialog first).
    Q_INVOKABLE void openNext();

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
    std::optional<std::int64_t> m_next;
};

} // namespace kelu::assessment
