/*
 * Stores a new assessment identifier, announces it and binds again, or does nothing when
 * assignId() returns false.
 */
#include "AssessmentIdModel.h"

namespace kelu::assessment {

void AssessmentIdModel::setAssessmentId(double id) {
    if (!assignId(m_assessmentId, id))
        return;
    emit assessmentIdChanged();
    rebind();
}

} // namespace kelu::assessment
