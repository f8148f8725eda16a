#pragma once

#include "kelu_api/NamedFailure.h"

namespace kelu::prescriptions_repository {

// The prescription list could not be fetched.
class GetBodySegmentExercisesFailure : public NamedFailure<"GetBodySegmentExercisesFailure"> {};

} // namespace kelu::prescriptions_repository
