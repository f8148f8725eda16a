#pragma once

#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_components/common_widgets/ViewModel.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::assessment {

// The base of the view-models given one assessment record by their screen (the question screen,
// the answer form, the answer controls): `assessment` holds it, and every new record binds
// again, so bind() maps record() (null before one is given) into what the screen shows.
class AssessmentModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ANONYMOUS
    // An Assessment record, as the page that fetched it hands it on.
    Q_PROPERTY(QVariant assessment READ assessment WRITE setAssessment NOTIFY assessmentChanged)
public:
    using ViewModel::ViewModel;

    QVariant assessment() const;
    void setAssessment(const QVariant& assessment);
    // The same for C++ callers.
    void setAssessment(const assessments::Assessment& assessment);

signals:
    void assessmentChanged();

protected:
    const assessments::Assessment* record() const {
        return m_assessment ? &*m_assessment : nullptr;
    }
    // A new record was given; binds again.
    virtual void assessmentSet() { rebind(); }

private:
    std::optional<assessments::Assessment> m_assessment;
};

} // namespace kelu::assessment
