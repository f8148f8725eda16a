#pragma once

#include <exception>

namespace kelu::assessments_repository {

// The answers could not be submitted. It carries no message: screens show their generic error
// state. A service failure that caused it is nested inside (std::rethrow_if_nested).
class SubmitAssessmentValue : public std::exception {
public:
    const char* what() const noexcept override { return "SubmitAssessmentValue"; }
};

} // namespace kelu::assessments_repository
