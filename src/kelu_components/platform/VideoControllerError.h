#pragma once

#include <stdexcept>
#include <string>

namespace kelu {

// A video that could not be opened, or a controller used after dispose.
class VideoControllerError : public std::runtime_error {
public:
    explicit VideoControllerError(const std::string& message)
        : std::runtime_error(message) {}
};

} // namespace kelu
