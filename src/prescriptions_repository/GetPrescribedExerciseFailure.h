#pragma once

#include <exception>

namespace kelu::prescriptions_repository {

// One prescribed exercise could not be fetched, or the service has none with that id. It carries no
// message: screens show their generic error state. A service failure that caused it is nested
// inside (std::rethrow_if_nested).
class GetPrescribedExerciseFailure : public std::exception {
public:
    const char* what() const noexcept override { return "GetPrescribedExerciseFailure"; }
};

} // namespace kelu::prescriptions_repository
