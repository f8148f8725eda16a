/*
 * Feeds the catalogue screen from assessmentsProvider and opens the entry the user taps. Each
 * update replaces the kept categories, rebuilds the rows from them and then shows the new counter.
 * The rows hand back category and entry indices, which openEntry looks up in the same kept
 * categories, so the two must be replaced together.
 */
#include "AssessmentsViewModel.h"

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment/routes/AssessmentRoutes.h"
#include "kelu_components/features/assessment_series/routes/AssessmentSeriesRoutes.h"
#include "kelu_components/features/assessments/domain/AssessmentEntryTarget.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"
#include "kelu_components/persistence/UsageDataManager.h"

namespace kelu::assessment_catalogue {

using assessments_repository::AssessmentCategory;

void AssessmentsViewModel::bind() {
    watch(assessmentsProvider.cell(), [this](const std::vector<AssessmentCategory>* data) {
        // Null data is treated as an empty catalogue, which clears the rows left from an earlier
        // value.
        m_categories = data ? *data : std::vector<AssessmentCategory>{};
        m_rows.setRows(AssessmentsListRow::of(m_categories));
        // The counter is derived from the same list (assessmentsCounterProvider).
        const AssessmentsCounter counter = countAssessments(m_categories);
        show(AssessmentsView(
            {.completed = counter.completed,
             .total = counter.total,
             .counterText =
                 QStringLiteral("%1/%2 complete").arg(counter.completed).arg(counter.total)}));
    });
}

void AssessmentsViewModel::openEntry(int categoryIndex, int entryIndex) {
    // The indices come from QML, so they are checked before use; a row without an entry has
    // nothing to open, as its category's list is empty.
    if (!container() || categoryIndex < 0 || categoryIndex >= static_cast<int>(m_categories.size()))
        return;
    const auto& infos = m_categories[static_cast<std::size_t>(categoryIndex)].assessmentInfos();
    if (entryIndex < 0 || entryIndex >= static_cast<int>(infos.size()))
        return;
    const AssessmentEntryTarget target =
        AssessmentEntryTarget::of(infos[static_cast<std::size_t>(entryIndex)]);
    // Counted before the navigator and the target are looked at, so a tap on a valid entry counts
    // even when no page opens. A tap with an index out of range has already returned and does not
    // count.
    container()->notifier(usageDataManagerProvider.notifier()).incrementAssessmentsStarted();
    Navigator* to = navigator();
    if (!to)
        return;
    switch (target.kind) {
    case AssessmentEntryTarget::Kind::Assessment:
        to->push(AssessmentRoutes::assessmentPage(target.id));
        break;
    case AssessmentEntryTarget::Kind::Series:
        to->push(AssessmentSeriesRoutes::assessmentSeriesPage(target.id));
        break;
    case AssessmentEntryTarget::Kind::Nothing:
        break;
    }
}

} // namespace kelu::assessment_catalogue
