#pragma once

#include "AssessmentIdModel.h"
#include "AssessmentPageView.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The question page's view of getAssessmentProvider(assessmentId): `status` says which screen
// to show and, with the data, `assessment` is the record (for AssessmentContent).
class AssessmentPageModel : public kelu::assessment::AssessmentIdModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(AssessmentPageView, KELU_ASSESSMENT_PAGE_VIEW_FIELDS)
public:
    using AssessmentIdModel::AssessmentIdModel;

protected:
    void bind() override;
};

} // namespace kelu::assessment
