#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The question page's view of getAssessmentProvider(assessmentId): `status` says which screen
// to show and, with the data, `assessment` is the record (for AssessmentContent).
class AssessmentPageModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        qint64 assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged)
    Q_PROPERTY(QVariant assessment READ assessment NOTIFY changed)
public:
    using ViewModel::ViewModel;

    qint64 assessmentId() const { return m_assessmentId; }
    void setAssessmentId(qint64 id);
    QVariant assessment() const { return m_assessment; }

signals:
    void assessmentIdChanged();

protected:
    void bind() override;

private:
    qint64 m_assessmentId = 0;
    QVariant m_assessment;
};

} // namespace kelu::assessment
