/*
 * Declares the display record of one template tile, with its fields listed once in a macro handed
 * to KELU_RECORD, and the two conversions that fill it from domain templates.
 */
#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include <QString>

namespace kelu::workout {

// One pre-made template as its tile shows it: name, picture, length ("20 min") and description.
#define KELU_SESSION_TEMPLATE_ROW_FIELDS(F)                                                        \
    F(qint64, templateId, "", Local)                                                               \
    F(QString, name, "", Local)                                                                    \
    F(QString, imageUrl, "", Local)                                                                \
    F(QString, durationText, "", Local)                                                            \
    F(QString, description, "", Local)

class SessionTemplateRow {
public:
    KELU_RECORD(SessionTemplateRow, KELU_SESSION_TEMPLATE_ROW_FIELDS)

    static SessionTemplateRow of(const WorkoutTemplate& workout);
    // One row per template, in the same order; SessionsRow uses it for a grid pair and for a
    // category's templates.
    static std::vector<SessionTemplateRow> of(const std::vector<WorkoutTemplate>& templates);
};

} // namespace kelu::workout
