#pragma once

#include <exception>

namespace kelu::prescriptions_repository {

// The prescription list could not be fetched. It carries no message: screens show their generic
// error state. A service failure that caused it is nested inside (std::rethrow_if_nested).
class GetBodySegmentExercisesFailure : public std::exception {
public:
    const char* what() const noexcept override { return "GetBodySegmentExercisesFailure"; }
};

} // namespace kelu::prescriptions_repository
