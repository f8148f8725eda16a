/*
 * Holds the texts, completion flag and picture URL of one catalogue entry.
 * AssessmentsCategoryRow::of fills it by field name, and C++ requires such initialisers to follow
 * declaration order, so reordering the list affects that code too.
 */
#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::assessment_catalogue {

// One catalogue entry as its card shows it.
#define KELU_ASSESSMENTS_ENTRY_FIELDS(F)                                                           \
    F(QString, title, "", Local)                                                                   \
    F(QString, description, "", Local)                                                             \
    F(bool, isComplete, "", Local)                                                                 \
    F(QString, imageUrl, "", Local)

class AssessmentsEntry {
public:
    KELU_RECORD(AssessmentsEntry, KELU_ASSESSMENTS_ENTRY_FIELDS)
};

} // namespace kelu::assessment_catalogue
