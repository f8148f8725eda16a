#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/assessments/AssessmentSerie.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessments {

#define KELU_ASSESSMENT_CATEGORY_FIELDS(F)                                                         \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, name, "name", Required)                                                         \
    F(std::int64_t, order, "order", Defaulted)                                                     \
    F(std::vector<AssessmentSerie>, assessmentSeries, "assessment_series", Required)

// A category of the catalogue as the service sends it (the repository groups the catalogue into
// a category record of its own).
class AssessmentCategory {
public:
    KELU_JSON_RECORD(AssessmentCategory, KELU_ASSESSMENT_CATEGORY_FIELDS)
};

} // namespace kelu::assessments

KELU_RECORD_HASH(kelu::assessments::AssessmentCategory)
