/*
 * Turns one assessment into a catalogue entry of its own.
 */
#include "assessments_repository/AssessmentInfo.h"

namespace kelu::assessments_repository {

// isComplete is taken from hasUserData, so the assessment should have been through markAnswered
// first. Assessment 7 gives id 7 and assessmentId 7, with serieId empty.
AssessmentInfo AssessmentInfo::single(const assessments::Assessment& assessment) {
    return AssessmentInfo({
        .id = assessment.id(),
        .name = assessment.label(),
        .order = 0,
        .description = assessment.description(),
        .thumbnailUrl = assessment.assessmentThumbnail(),
        .isComplete = assessment.hasUserData(),
        .serieId = std::nullopt,
        .assessmentId = assessment.id(),
        .assessments = {},
    });
}

} // namespace kelu::assessments_repository
