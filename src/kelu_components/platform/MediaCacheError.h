#pragma once

#include <stdexcept>
#include <string>

namespace kelu {

// A media cache operation that failed: a refused URL, a failed or cut-off download, or a file
// that could not be written.
class MediaCacheError : public std::runtime_error {
public:
    enum class Kind {
        Transfer, // the URL was refused or the download failed: nothing to show from it
        Storage,  // the media arrived (or would have) but the folder could not keep it
    };

    explicit MediaCacheError(const std::string& message, Kind kind = Kind::Transfer)
        : std::runtime_error(message)
        , m_kind(kind) {}

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace kelu
