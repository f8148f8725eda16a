#include "AssessmentIdModel.h"

#include <cmath>

namespace kelu::assessment {

void AssessmentIdModel::setAssessmentId(double id) {
    const auto next = static_cast<qint64>(std::llround(id));
    if (next == m_assessmentId)
        return;
    m_assessmentId = next;
    emit assessmentIdChanged();
    rebind();
}

} // namespace kelu::assessment
