#pragma once

#include <stdexcept>
#include <string>

namespace kelu {

// A host theme value that cannot be used (not hexadecimal, wrong JSON type, ...). The theme
// cells fail with it and the screens that read them show their error state.
class ThemeValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kelu
