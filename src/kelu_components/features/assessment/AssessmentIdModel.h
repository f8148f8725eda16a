#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The base of the view-models that follow a cell keyed by an assessment identifier (the
// question page, the next-assessment button): a new identifier binds again.
class AssessmentIdModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ANONYMOUS
    // A double in QML: qmllint 6.4 knows no 64-bit integer property, and a double holds an id
    // exactly up to 2^53.
    Q_PROPERTY(
        double assessmentId READ assessmentIdValue WRITE setAssessmentId NOTIFY assessmentIdChanged)
public:
    using ViewModel::ViewModel;

    qint64 assessmentId() const { return m_assessmentId; }
    double assessmentIdValue() const { return static_cast<double>(m_assessmentId); }
    void setAssessmentId(double id);

signals:
    void assessmentIdChanged();

private:
    qint64 m_assessmentId = 0;
};

} // namespace kelu::assessment
