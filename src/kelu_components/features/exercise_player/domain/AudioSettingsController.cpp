#include "kelu_components/features/exercise_player/domain/AudioSettingsController.h"

namespace kelu {

// Kept alive: the choices carry over from one exercise, page or session to the next.
const state::NotifierProvider<AudioSettingsController>
    audioSettingsControllerProvider("audioSettingsControllerProvider", state::Lifetime::KeepAlive);

} // namespace kelu
