#pragma once

#include <exception>

namespace kelu::assessments_repository {

// The assessment list could not be fetched. It carries no message: screens show their generic error
// state. A service failure that caused it is nested inside (std::rethrow_if_nested).
class GetAssessmentsFailure : public std::exception {
public:
    const char* what() const noexcept override { return "GetAssessmentsFailure"; }
};

} // namespace kelu::assessments_repository
