#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/assessments/Assessment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessments_repository {

#define KELU_ASSESSMENT_INFO_FIELDS(F)                                                             \
    F(std::int64_t, id, "", Local)                                                                 \
    F(std::string, name, "", Local)                                                                \
    F(std::int64_t, order, "", Local)                                                              \
    F(std::string, description, "", Local)                                                         \
    F(std::string, thumbnailUrl, "", Local)                                                        \
    F(bool, isComplete, "", Local)                                                                 \
    F(std::optional<std::int64_t>, serieId, "", Local)                                             \
    F(std::optional<std::int64_t>, assessmentId, "", Local)                                        \
    F(std::vector<assessments::Assessment>, assessments, "", LocalUncompared)

// One entry of the assessment catalogue: a series (serieId set, with its assessments) or a
// single assessment (assessmentId set, no assessments). Equality leaves `assessments` out.
class AssessmentInfo {
public:
    KELU_RECORD(AssessmentInfo, KELU_ASSESSMENT_INFO_FIELDS)

    // The entry of one assessment that belongs to no series in the catalogue.
    static AssessmentInfo single(const assessments::Assessment& assessment);
};

} // namespace kelu::assessments_repository

KELU_RECORD_HASH(kelu::assessments_repository::AssessmentInfo)
