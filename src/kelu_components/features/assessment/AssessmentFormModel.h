/*
 * Gives the answer form its control and video address, both derived from the record alone.
 * AssessmentModel calls bind() again for each new record, and the two static functions do the
 * mapping without touching the model.
 */
#pragma once

#include "AssessmentFormView.h"
#include "AssessmentModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// Which answer control an assessment takes, and what the control is given.
class AssessmentFormModel : public kelu::assessment::AssessmentModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(AssessmentFormView, KELU_ASSESSMENT_FORM_VIEW_FIELDS)
public:
    using AssessmentModel::AssessmentModel;

    static AnswerControl::Value controlFor(const assessments::Assessment& assessment);
    static AssessmentFormView viewOf(const assessments::Assessment& assessment);

protected:
    // Without a record the form gets a default view.
    void bind() override { show(record() ? viewOf(*record()) : AssessmentFormView()); }
};

} // namespace kelu::assessment
