#pragma once

#include "kelu_components/features/assessment/domain/FormSubmissionStatus.h"
#include "kelu_components/state/Guard.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace kelu::state {
class Container;
}

namespace kelu::assessment {

// Sends the user's answers and reports the status through `setStatus`: in progress at once, then
// success or failure. A success refreshes the catalogue and counts a submitted assessment, also
// when `guard` is no longer current (the holder was discarded meanwhile); then only the status
// is not reported.
void submitAssessmentValues(state::Container& container, state::Guard guard, nlohmann::json values,
                            std::function<void(FormSubmissionStatus)> setStatus);

} // namespace kelu::assessment
