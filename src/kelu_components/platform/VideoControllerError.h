#pragma once

#include <stdexcept>
#include <string>

namespace kelu {

// A video that could not be opened, or a controller used after dispose.
class VideoControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kelu
