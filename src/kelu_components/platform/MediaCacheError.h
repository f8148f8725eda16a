#pragma once

#include <stdexcept>
#include <string>

namespace kelu {

// A media cache operation that failed: a refused URL, a failed or cut-off download, or a file
// that could not be written.
class MediaCacheError : public std::runtime_error {
public:
    explicit MediaCacheError(const std::string& message)
        : std::runtime_error(message) {}
};

} // namespace kelu
