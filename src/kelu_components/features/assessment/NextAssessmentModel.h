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
    Q_PROPERTY(int assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(int nextId READ nextId NOTIFY changed)
public:
    explicit NextAssessmentModel(QObject* parent = nullptr);
    ~NextAssessmentModel() override;

    int assessmentId() const { return m_assessmentId; }
    void setAssessmentId(int id);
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
    int m_assessmentId = 0;
    state::Subscription m_subscription;
    std::optional<std::int64_t> m_next;
};

} // namespace kelu::assessment
