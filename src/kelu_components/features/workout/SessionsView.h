#pragma once

#include "SessionsLayout.h"
#include "kelu_api/models/Record.h"

namespace kelu::workout {

// What the pre-made sessions page shows besides its rows: which layout.
#define KELU_SESSIONS_VIEW_FIELDS(F) F(kelu::workout::SessionsLayout::Value, layout, "", Local)

class SessionsView {
public:
    KELU_RECORD(SessionsView, KELU_SESSIONS_VIEW_FIELDS)
};

} // namespace kelu::workout
