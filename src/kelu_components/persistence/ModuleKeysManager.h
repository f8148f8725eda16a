#pragma once

#include "kelu_components/persistence/ModuleKeys.h"
#include "kelu_components/persistence/ModuleKeysUpdate.h"
#include "kelu_components/state/NotifierProvider.h"

namespace kelu {

// Holds the launch parameters for the whole run.
class ModuleKeysManager : public state::Notifier<ModuleKeys> {
public:
    ModuleKeys build() override { return ModuleKeys{}; }

    // Publishes new keys: apiKey, userId and workoutCategories are always replaced (even by
    // nothing); dashboardItems by the given list or the defaults; the rest only when given.
    void updateModuleKeys(const ModuleKeysUpdate& update);
};

extern const state::NotifierProvider<ModuleKeysManager> moduleKeysManagerProvider;

} // namespace kelu
