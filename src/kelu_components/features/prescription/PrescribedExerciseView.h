#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <QString>
#include <QStringList>

namespace kelu::prescriptions {

// What the prescription page shows of its exercise; empty until it has one.
#define KELU_PRESCRIBED_EXERCISE_VIEW_FIELDS(F)                                                    \
    F(QString, name, "", Local)                                                                    \
    F(int, durationSeconds, "", Local)                                                             \
    F(QString, videoUrl, "", Local)                                                                \
    F(QString, nameClipUrl, "", Local)                                                             \
    F(QString, formTipsClipUrl, "", Local)                                                         \
    F(QStringList, cueTexts, "", Local)

class PrescribedExerciseView {
public:
    KELU_RECORD(PrescribedExerciseView, KELU_PRESCRIBED_EXERCISE_VIEW_FIELDS)

    // The duration is kept within what a timer in milliseconds can count.
    static PrescribedExerciseView of(const PrescribedExercise& exercise);
};

} // namespace kelu::prescriptions
