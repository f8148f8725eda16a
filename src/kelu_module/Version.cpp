/*
 * Returns the version text that KELU_VERSION_STRING stands for at compile time.
 */
#include "kelu/Version.h"

namespace kelu {

const char* version() {
    return KELU_VERSION_STRING;
}

} // namespace kelu
