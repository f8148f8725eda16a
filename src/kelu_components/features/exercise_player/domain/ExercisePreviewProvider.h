#pragma once

#include "kelu_components/features/exercise_player/domain/ExercisePreview.h"
#include "kelu_components/state/FutureProvider.h"

#include <cstdint>

namespace kelu {

// The prescribed exercise of an id and its video's cache entry. Auto-disposed.
extern const state::FutureProviderFamily<ExercisePreview, std::int64_t> exercisePreviewProvider;

} // namespace kelu
