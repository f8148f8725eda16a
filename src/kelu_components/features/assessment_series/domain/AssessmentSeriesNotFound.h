#pragma once

#include "kelu_api/NamedFailure.h"

namespace kelu::assessment_series {

// The catalogue in memory has no entry for the series, or the entry lists no assessments: there
// is no question to show.
class AssessmentSeriesNotFound : public NamedFailure<"AssessmentSeriesNotFound"> {};

} // namespace kelu::assessment_series
