#pragma once

#include "assessments_repository/AssessmentInfo.h"
#include "kelu_api/models/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessments_repository {

#define KELU_CATALOGUE_CATEGORY_FIELDS(F)                                                          \
    F(std::int64_t, id, "", Local)                                                                 \
    F(std::string, name, "", Local)                                                                \
    F(std::int64_t, order, "", Local)                                                              \
    F(std::vector<AssessmentInfo>, assessmentInfos, "", Local)

// One group of the assessment catalogue as the screens list it (the service's category record
// is assessments::AssessmentCategory).
class AssessmentCategory {
public:
    KELU_RECORD(AssessmentCategory, KELU_CATALOGUE_CATEGORY_FIELDS)
};

} // namespace kelu::assessments_repository

KELU_RECORD_HASH(kelu::assessments_repository::AssessmentCategory)
