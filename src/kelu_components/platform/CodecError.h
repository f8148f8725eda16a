#pragma once

#include <stdexcept>
#include <string>

namespace kelu {

// Bytes that are not a well-formed message, or a value the encoding cannot carry.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kelu
