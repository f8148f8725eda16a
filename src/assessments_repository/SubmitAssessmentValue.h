#pragma once

#include "kelu_api/NamedFailure.h"

namespace kelu::assessments_repository {

// The answers could not be submitted.
class SubmitAssessmentValue : public NamedFailure<"SubmitAssessmentValue"> {};

} // namespace kelu::assessments_repository
