#pragma once

#include "kelu_components/persistence/ViewSession.h"
#include "kelu_components/state/NotifierProvider.h"

namespace kelu {

// Holds the ViewSession for the whole run.
class ViewSessionManager : public state::Notifier<ViewSession> {
public:
    ViewSession build() override { return ViewSession{}; }

    // The module's view closed (the user left, or the host closed it).
    void viewClosed();
    // A launch message was taken: after a closing it starts a new generation of pages.
    void launchApplied();
};

extern const state::NotifierProvider<ViewSessionManager> viewSessionManagerProvider;

} // namespace kelu
