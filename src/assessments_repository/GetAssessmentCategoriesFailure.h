#pragma once

#include "kelu_api/NamedFailure.h"

namespace kelu::assessments_repository {

// The assessment catalogue could not be put together.
class GetAssessmentCategoriesFailure : public NamedFailure<"GetAssessmentCategoriesFailure"> {};

} // namespace kelu::assessments_repository
