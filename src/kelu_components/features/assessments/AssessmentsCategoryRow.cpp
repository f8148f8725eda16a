/*
 * Copies the repository's categories into nested rows for display, one row per category in the
 * given order and each category's entries in theirs. A category without entries still gets its
 * row, with an empty entry list.
 */
#include "AssessmentsCategoryRow.h"

#include "kelu_components/utils/StringExtensions.h"

namespace kelu::assessment_catalogue {

std::vector<AssessmentsCategoryRow> AssessmentsCategoryRow::of(
    const std::vector<assessments_repository::AssessmentCategory>& categories) {
    std::vector<AssessmentsCategoryRow> rows;
    rows.reserve(categories.size());
    for (const auto& category : categories) {
        std::vector<AssessmentsEntry> entries;
        entries.reserve(category.assessmentInfos().size());
        for (const auto& info : category.assessmentInfos())
            entries.emplace_back(
                AssessmentsEntry::Fields{.title = QString::fromStdString(info.name()),
                                         .description = QString::fromStdString(info.description()),
                                         .isComplete = info.isComplete(),
                                         .imageUrl = QString::fromStdString(info.thumbnailUrl())});
        // An empty name never reaches toTitleCase, so a nameless category gets an empty heading
        // whatever that function returns for empty text.
        const QString name = QString::fromStdString(category.name());
        rows.emplace_back(
            Fields{.heading = name.isEmpty() ? QString() : toTitleCase(name), .entries = entries});
    }
    return rows;
}

} // namespace kelu::assessment_catalogue
