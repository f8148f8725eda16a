#pragma once

#include "AssessmentIdModel.h"
#include "NextAssessmentView.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace kelu::assessment {

// The "Continue" button of the completion dialog: follows nextAssessmentIdProvider and opens the
// next assessment in place of the finished one.
class NextAssessmentModel : public kelu::assessment::AssessmentIdModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(NextAssessmentView, KELU_NEXT_ASSESSMENT_VIEW_FIELDS)
public:
    using AssessmentIdModel::AssessmentIdModel;

    static NextAssessmentView viewOf(const std::optional<std::int64_t>& next);

    // Counts a started assessment and replaces the question page by the next one (the caller
    // closes its dialog first).
    Q_INVOKABLE void openNext();

protected:
    void bind() override;

private:
    std::optional<std::int64_t> m_next;
};

} // namespace kelu::assessment
