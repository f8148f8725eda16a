#pragma once

#include "kelu_api/NamedFailure.h"

namespace kelu::assessments_repository {

// The assessment list could not be fetched.
class GetAssessmentsFailure : public NamedFailure<"GetAssessmentsFailure"> {};

} // namespace kelu::assessments_repository
