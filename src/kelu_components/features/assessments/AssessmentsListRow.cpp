/*
 * Flattens the categories into one list for a single view, in two passes: the first counts the
 * rows, the second builds them. Each row carries the indices of its category and entry, so a tap
 * can be traced back to the source list.
 */
#include "AssessmentsListRow.h"

#include "kelu_components/utils/StringExtensions.h"

#include <algorithm>

namespace kelu::assessment_catalogue {

std::vector<AssessmentsListRow>
AssessmentsListRow::of(const std::vector<assessments_repository::AssessmentCategory>& categories) {
    // An empty category counts as one row for its heading: categories with 3, 0 and 2 entries give
    // 3 + 1 + 2 = 6 rows.
    std::size_t count = 0;
    for (const auto& category : categories)
        count += std::max<std::size_t>(1, category.assessmentInfos().size());
    std::vector<AssessmentsListRow> rows;
    rows.reserve(count);
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const auto& category = categories[c];
        const QString name = QString::fromStdString(category.name());
        const QString heading = name.isEmpty() ? QString() : toTitleCase(name);
        const auto& infos = category.assessmentInfos();
        if (infos.empty())
            rows.emplace_back(Fields{
                .startsCategory = true, .heading = heading, .category = static_cast<int>(c)});
        // Only entry 0 carries the heading and starts the category. An empty category skips this
        // loop, having had its single row added above.
        for (std::size_t e = 0; e < infos.size(); ++e)
            rows.emplace_back(Fields{.startsCategory = e == 0,
                                     .heading = e == 0 ? heading : QString(),
                                     .hasEntry = true,
                                     .title = QString::fromStdString(infos[e].name()),
                                     .description = QString::fromStdString(infos[e].description()),
                                     .isComplete = infos[e].isComplete(),
                                     .imageUrl = QString::fromStdString(infos[e].thumbnailUrl()),
                                     .category = static_cast<int>(c),
                                     .entry = static_cast<int>(e)});
    }
    return rows;
}

} // namespace kelu::assessment_catalogue
