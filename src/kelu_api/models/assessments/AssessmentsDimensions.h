/*
 * Declares the catalogue's structure as a record of two lists, built from the series and category
 * records it includes.
 */
#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/assessments/AssessmentCategory.h"
#include "kelu_api/models/assessments/AssessmentSerie.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace kelu::assessments {

// A category holds a series list of its own, so AssessmentSerie occurs at the top level and again
// inside each category.
#define KELU_ASSESSMENTS_DIMENSIONS_FIELDS(F)                                                      \
    F(std::vector<AssessmentSerie>, assessmentSeries, "assessment_series", Required)               \
    F(std::vector<AssessmentCategory>, assessmentCategories, "assessment_categories", Required)

// The structure of the assessment catalogue: its series and its categories.
class AssessmentsDimensions {
public:
    KELU_JSON_RECORD(AssessmentsDimensions, KELU_ASSESSMENTS_DIMENSIONS_FIELDS)
};

} // namespace kelu::assessments

KELU_RECORD_HASH(kelu::assessments::AssessmentsDimensions)
