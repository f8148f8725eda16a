#pragma once

#include <exception>

namespace kelu::assessments_repository {

// One assessment could not be fetched, or the service has none with that id. It carries no message:
// screens show their generic error state. A service failure that caused it is nested inside
// (std::rethrow_if_nested).
class GetAssessmentFailure : public std::exception {
public:
    const char* what() const noexcept override { return "GetAssessmentFailure"; }
};

} // namespace kelu::assessments_repository
