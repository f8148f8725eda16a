/*
 * Follows the identifier of the next assessment and opens it on request. bind() keeps the latest
 * one in m_next and shows it, and openNext() does nothing until there is one.
 */
#include "NextAssessmentModel.h"

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment/domain/NextAssessmentId.h"
#include "kelu_components/features/assessment/routes/AssessmentRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"

namespace kelu::assessment {

NextAssessmentView NextAssessmentModel::viewOf(const std::optional<std::int64_t>& next) {
    return NextAssessmentView(
        {.hasNext = next.has_value(), .nextId = next ? static_cast<double>(*next) : 0.0});
}

void NextAssessmentModel::bind() {
    watch(nextAssessmentIdProvider(assessmentId()),
          [this](const std::optional<std::int64_t>& next) {
              // Navigation uses this 64-bit value; the view carries the identifier only as a
              // double.
              m_next = next;
              return show(viewOf(next));
          });
}

void NextAssessmentModel::openNext() {
    state::Container* c = container();
    if (!c || !m_next)
        return;
    // Copied first, so a change of m_next while the notifier runs cannot alter which page opens.
    const std::int64_t next = *m_next;
    c->notifier(usageDataManagerProvider.notifier()).incrementAssessmentsStarted();
    // The start has been counted by now, even when there is no navigator to open the page.
    if (Navigator* to = navigator())
        to->pushReplacement(AssessmentRoutes::assessmentPage(next));
}

} // namespace kelu::assessment
