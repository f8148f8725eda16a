#pragma once

#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_components/state/FutureProvider.h"

#include <cstdint>

namespace kelu::assessment {

// One assessment fetched by its identifier; discarded when unwatched.
extern const state::FutureProviderFamily<assessments::Assessment, std::int64_t>
    getAssessmentProvider;

} // namespace kelu::assessment
