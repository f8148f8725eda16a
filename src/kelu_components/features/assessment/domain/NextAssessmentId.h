#pragma once

#include "assessments_repository/AssessmentCategory.h"
#include "kelu_components/state/Provider.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelu::assessment {

// The assessment after `assessmentId` in the category of its first entry, complete or not;
// nothing for the last of a category (the search never moves to another category nor wraps
// around) and for an identifier no entry names.
std::optional<std::int64_t>
nextAssessmentId(const std::vector<assessments_repository::AssessmentCategory>& categories,
                 std::int64_t assessmentId);

// nextAssessmentId over the catalogue list when that list already exists (it is not created
// here); nothing while it loads or failed. Follows the list's changes; discarded when unwatched.
extern const state::ProviderFamily<std::optional<std::int64_t>, std::int64_t>
    nextAssessmentIdProvider;

} // namespace kelu::assessment
