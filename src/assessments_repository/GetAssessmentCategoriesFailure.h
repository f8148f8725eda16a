#pragma once

#include <exception>

namespace kelu::assessments_repository {

// The assessment catalogue could not be put together. It carries no message: screens show their
// generic error state. A service failure that caused it is nested inside (std::rethrow_if_nested).
class GetAssessmentCategoriesFailure : public std::exception {
public:
    const char* what() const noexcept override { return "GetAssessmentCategoriesFailure"; }
};

} // namespace kelu::assessments_repository
