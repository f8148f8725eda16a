#include "kelu_components/features/exercise_player/domain/PrescriptionAudioSettingsController.h"

namespace kelu {

// Kept alive: the choices carry over from one exercise, page or session to the next.
const state::NotifierProvider<PrescriptionAudioSettingsController>
    prescriptionAudioSettingsControllerProvider("prescriptionAudioSettingsControllerProvider",
                                                state::Lifetime::KeepAlive);

} // namespace kelu
