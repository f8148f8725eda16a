#pragma once

#include "kelu_components/features/exercise_player/domain/ExerciseMedia.h"

#include <QtQml/qqml.h>

namespace kelu {

// ExerciseMedia as the QML value type exerciseMedia.
struct ExerciseMediaForeign {
    Q_GADGET
    QML_FOREIGN(kelu::ExerciseMedia)
    QML_VALUE_TYPE(exerciseMedia)
};

} // namespace kelu
