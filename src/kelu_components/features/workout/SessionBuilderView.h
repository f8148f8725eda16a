#pragma once

#include "kelu_api/models/Record.h"

namespace kelu::workout {

// What the builder page shows besides its questions: whether "BUILD SESSION" is enabled, and
// the key of the tile list (a new key shows every tile closed).
#define KELU_SESSION_BUILDER_VIEW_FIELDS(F)                                                        \
    F(bool, canBuild, "", Local)                                                                   \
    F(int, currentKey, "", Local)

class SessionBuilderView {
public:
    KELU_RECORD(SessionBuilderView, KELU_SESSION_BUILDER_VIEW_FIELDS)
};

} // namespace kelu::workout
