#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/exercise_player/domain/ExerciseMedia.h"

#include <QString>

namespace kelu {

// One prescribed exercise as the player preview page shows it: its name and what the player
// plays, the video's cache entry included.
#define KELU_EXERCISE_PREVIEW_FIELDS(F)                                                            \
    F(QString, name, "", Local)                                                                    \
    F(kelu::ExerciseMedia, media, "", Local)

class ExercisePreview {
public:
    KELU_RECORD(ExercisePreview, KELU_EXERCISE_PREVIEW_FIELDS)
};

} // namespace kelu
