#pragma once

#include "kelu_api/NamedFailure.h"

namespace kelu::assessments_repository {

// One assessment could not be fetched, or the service has none with that id.
class GetAssessmentFailure : public NamedFailure<"GetAssessmentFailure"> {};

} // namespace kelu::assessments_repository
