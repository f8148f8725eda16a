#pragma once

#include "SessionTemplateRow.h"
#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/domain/WorkoutPregeneratedState.h"

#include <QString>

#include <vector>

namespace kelu::workout {

// One row of the pre-made sessions list. In the grid a row is a pair of templates (the last may
// hold one); otherwise the first row is the "Recommended for you" heading, then one row per
// recommended template, then one per category: its `categoryName` over its templates. The
// first row also carries the page's title (and, with nothing to show, the empty text), which is
// why the list always has a row.
#define KELU_SESSIONS_ROW_FIELDS(F)                                                                \
    F(QString, categoryName, "", Local)                                                            \
    F(std::vector<SessionTemplateRow>, templates, "", Local)

class SessionsRow {
public:
    KELU_RECORD(SessionsRow, KELU_SESSIONS_ROW_FIELDS)

    static std::vector<SessionsRow> of(const WorkoutPregeneratedState& state);
};

} // namespace kelu::workout
