/*
 * Follows the id that comes after the current assessment and swaps the page for it on request. The
 * setter stores the id before rebind(), since bind() reads it, and openNext() acts on the last
 * result kept in m_next.
 */
#include "NextAssessmentModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment/domain/NextAssessmentId.h"
#include "kelu_components/features/assessment/routes/AssessmentRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"

namespace kelu::assessment {

void NextAssessmentModel::setAssessmentId(qint64 id) {
    if (id == m_assessmentId)
        return;
    m_assessmentId = id;
    emit assessmentIdChanged();
    rebind();
}

void NextAssessmentModel::bind() {
    watch(nextAssessmentIdProvider(m_assessmentId),
          [this](const std::optional<std::int64_t>& next) { return assign(m_next, next); });
}

void NextAssessmentModel::openNext() {
    state::Container* c = container();
    if (!c || !m_next)
        return;
    // Copied before the counter is raised, so a change of m_next in the meantime cannot alter
    // which page is opened.
    const std::int64_t next = *m_next;
    c->notifier(usageDataManagerProvider.notifier()).incrementAssessmentsStarted();
    ModuleScope* scope = ModuleScope::of(this);
    if (Navigator* navigator = scope ? scope->navigator() : nullptr)
        navigator->pushReplacement(AssessmentRoutes::assessmentPage(next));
}

} // namespace kelu::assessment
