/*
 * Derives the validity flag from the builder's question list by watching it, so each answer
 * toggled there leads to a fresh isValid check over the whole list.
 */
#include "kelu_components/features/workout/domain/ValidWorkoutBuildr.h"

#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"

namespace kelu::workout {

const state::Provider<bool> validWorkoutBuildrProvider(
    "validWorkoutBuildrProvider",
    [](state::Ref& ref) {
        const auto& questions = ref.watch(buildrSessionInputControllerProvider.cell());
        if (!questions.hasData())
            return true;
        return BuildrSessionInputController::isValid(questions.requireValue());
    },
    state::Lifetime::AutoDispose);

} // namespace kelu::workout
