#pragma once

#include "assessments_repository/AssessmentCategory.h"
#include "kelu_components/features/assessments/domain/AssessmentsCounter.h"
#include "kelu_components/state/FutureProvider.h"
#include "kelu_components/state/Provider.h"

#include <vector>

namespace kelu::assessment_catalogue {

// The catalogue of the current user, in the repository's order. Recomputes when the user
// identifier changes; discarded when no screen watches it.
extern const state::FutureProvider<std::vector<assessments_repository::AssessmentCategory>>
    assessmentsProvider;

// (completed, total) over every entry of the catalogue; (0, 0) while it loads or failed.
extern const state::Provider<AssessmentsCounter> assessmentsCounterProvider;

AssessmentsCounter
countAssessments(const std::vector<assessments_repository::AssessmentCategory>& categories);

} // namespace kelu::assessment_catalogue
