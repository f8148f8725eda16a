#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/exercise_player/domain/ExerciseMedia.h"

#include <QString>

namespace kelu {

// What the player preview page shows of its exercise: the name and what the player plays, the
// video's cache entry included.
#define KELU_EXERCISE_PREVIEW_VIEW_FIELDS(F)                                                       \
    F(QString, name, "", Local)                                                                    \
    F(kelu::ExerciseMedia, media, "", Local)

class ExercisePreviewView {
public:
    KELU_RECORD(ExercisePreviewView, KELU_EXERCISE_PREVIEW_VIEW_FIELDS)
};

} // namespace kelu
