#pragma once

#include <exception>

namespace kelu::assessment_series {

// The catalogue in memory has no entry for the series, or the entry lists no assessments: there
// is no question to show. Like every failure it carries no message; the page shows its error
// state.
class AssessmentSeriesNotFound : public std::exception {
public:
    const char* what() const noexcept override { return "AssessmentSeriesNotFound"; }
};

} // namespace kelu::assessment_series
