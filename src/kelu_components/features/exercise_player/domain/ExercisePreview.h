#pragma once

#include "kelu_components/features/exercise_player/domain/ExerciseMedia.h"

#include <QString>

namespace kelu {

// One prescribed exercise as the player preview page shows it: its name and what the player
// plays.
struct ExercisePreview {
    QString name;
    ExerciseMedia media;

    bool operator==(const ExercisePreview&) const = default;
};

} // namespace kelu
