#pragma once

#include "kelu_api/NamedFailure.h"

namespace kelu::prescriptions_repository {

// One prescribed exercise could not be fetched, or the service has none with that id.
class GetPrescribedExerciseFailure : public NamedFailure<"GetPrescribedExerciseFailure"> {};

} // namespace kelu::prescriptions_repository
