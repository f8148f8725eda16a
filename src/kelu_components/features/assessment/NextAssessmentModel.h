#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace kelu::assessment {

// The "Continue" button of the completion dialog: follows nextAssessmentIdProvider and opens the
// next assessment in place of the finished one.
class NextAssessmentModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        qint64 assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(qint64 nextId READ nextId NOTIFY changed)
public:
    using ViewModel::ViewModel;

    qint64 assessmentId() const { return m_assessmentId; }
    void setAssessmentId(qint64 id);
    bool hasNext() const { return m_next.has_value(); }
    qint64 nextId() const { return m_next.value_or(0); }

    // Counts a started assessment and replaces the question page by the next one (the caller
    // closes its dialog first).
    Q_INVOKABLE void openNext();

signals:
    void assessmentIdChanged();

protected:
    void bind() override;

private:
    qint64 m_assessmentId = 0;
    std::optional<std::int64_t> m_next;
};

} // namespace kelu::assessment
