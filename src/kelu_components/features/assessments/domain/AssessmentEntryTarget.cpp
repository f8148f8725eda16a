/*
 * Chooses what a catalogue entry opens; testing the assessment id before the series id is what
 * gives the assessment precedence.
 */
#include "kelu_components/features/assessments/domain/AssessmentEntryTarget.h"

namespace kelu::assessment_catalogue {

AssessmentEntryTarget
AssessmentEntryTarget::of(const assessments_repository::AssessmentInfo& info) {
    if (const auto id = info.assessmentId())
        return {Kind::Assessment, *id};
    if (const auto id = info.serieId())
        return {Kind::Series, *id};
    return {};
}

} // namespace kelu::assessment_catalogue
