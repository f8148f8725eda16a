#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The base of the view-models that follow a cell keyed by an assessment identifier (the
// question page, the next-assessment button): a new identifier binds again.
class AssessmentIdModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ANONYMOUS
    KELU_ID_PROPERTY(assessmentId, setAssessmentId, 0)
public:
    using ViewModel::ViewModel;
};

} // namespace kelu::assessment
