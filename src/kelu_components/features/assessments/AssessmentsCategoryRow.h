#pragma once

#include "AssessmentsEntry.h"
#include "assessments_repository/AssessmentCategory.h"
#include "kelu_api/models/Record.h"

#include <QString>

#include <vector>

namespace kelu::assessment_catalogue {

// One category of the catalogue: its heading in title case (empty for a category without a
// name) over its entries.
#define KELU_ASSESSMENTS_CATEGORY_ROW_FIELDS(F)                                                    \
    F(QString, heading, "", Local)                                                                 \
    F(std::vector<AssessmentsEntry>, entries, "", Local)

class AssessmentsCategoryRow {
public:
    KELU_RECORD(AssessmentsCategoryRow, KELU_ASSESSMENTS_CATEGORY_ROW_FIELDS)

    static std::vector<AssessmentsCategoryRow>
    of(const std::vector<assessments_repository::AssessmentCategory>& categories);
};

} // namespace kelu::assessment_catalogue
