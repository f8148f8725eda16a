#pragma once

#include "assessments_repository/AssessmentCategory.h"
#include "kelu_api/models/Record.h"

#include <QString>

#include <vector>

namespace kelu::assessment_catalogue {

// One row of the catalogue's flat list: an entry, with its category's heading on the
// category's first row (`startsCategory`; the heading is empty for a category without a
// name). A category without entries is one row without an entry (`hasEntry` false), so its
// heading still shows. `category` and `entry` say which entry a tap opens.
#define KELU_ASSESSMENTS_LIST_ROW_FIELDS(F)                                                        \
    F(bool, startsCategory, "", Local)                                                             \
    F(QString, heading, "", Local)                                                                 \
    F(bool, hasEntry, "", Local)                                                                   \
    F(QString, title, "", Local)                                                                   \
    F(QString, description, "", Local)                                                             \
    F(bool, isComplete, "", Local)                                                                 \
    F(QString, imageUrl, "", Local)                                                                \
    F(int, category, "", Local)                                                                    \
    F(int, entry, "", Local)

class AssessmentsListRow {
public:
    KELU_RECORD(AssessmentsListRow, KELU_ASSESSMENTS_LIST_ROW_FIELDS)

    // The categories in the repository's order, each one's entries in theirs.
    static std::vector<AssessmentsListRow>
    of(const std::vector<assessments_repository::AssessmentCategory>& categories);
};

} // namespace kelu::assessment_catalogue
