/*
 * Pairs closings with launches: viewClosed sets a flag, and the next launchApplied clears it and
 * raises the generation.
 */
#include "kelu_components/persistence/ViewSessionManager.h"

namespace kelu {

const state::NotifierProvider<ViewSessionManager>
    viewSessionManagerProvider("viewSessionManagerProvider");

void ViewSessionManager::viewClosed() {
    if (state().closedSinceLaunch)
        return;
    ViewSession next = state();
    next.closedSinceLaunch = true;
    setState(next);
}

void ViewSessionManager::launchApplied() {
    // Repeated launches without a closing keep the generation; {0, true} becomes {1, false}.
    if (!state().closedSinceLaunch)
        return;
    setState(ViewSession{state().generation + 1, false});
}

} // namespace kelu
