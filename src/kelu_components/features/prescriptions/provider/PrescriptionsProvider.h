#pragma once

#include "kelu_api/models/prescriptions/BodySegmentExercise.h"
#include "kelu_components/state/FutureProvider.h"

#include <vector>

namespace kelu::prescriptions {

// The user's prescribed exercises by body segment, in the service's order. Fetched again when
// the user id changes (and only then: a launch message with the same user keeps the list);
// dropped when no page watches it.
extern const state::FutureProvider<std::vector<BodySegmentExercise>> prescriptionsProvider;

} // namespace kelu::prescriptions
