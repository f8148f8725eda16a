#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>

namespace kelu {

// The text of a NamedFailure, given as a template argument ("GetAssessmentsFailure").
template<std::size_t N>
struct FailureName {
    constexpr FailureName(const char (&text)[N]) { std::copy_n(text, N, this->text); }

    char text[N];
};

// A failure that carries no message: screens show their generic error state, and its text form
// is its own name. A service failure that caused it is nested inside (std::rethrow_if_nested).
// Each failure is a class of its own deriving from it, so callers catch it by name.
template<FailureName Name>
class NamedFailure : public std::exception {
public:
    const char* what() const noexcept override { return Name.text; }
};

} // namespace kelu
