#pragma once

#include "kelu_components/state/Provider.h"

namespace kelu::workout {

// Whether "BUILD SESSION" may be pressed: enough answers in total over the builder's questions;
// true while there are no questions yet.
extern const state::Provider<bool> validWorkoutBuildrProvider;

} // namespace kelu::workout
