/*
 * Folds the values of one launch message into the published ModuleKeys, each field under the rule
 * named in its table row.
 */
#include "kelu_components/persistence/ModuleKeysManager.h"

namespace kelu {

const state::NotifierProvider<ModuleKeysManager>
    moduleKeysManagerProvider("moduleKeysManagerProvider");

#define KELU_MODULE_KEYS_APPLY(type, name, key, reading, rule, initial)                            \
    launch_keys::rule::apply(next.name, update.name, kDefaults.name);

void ModuleKeysManager::updateModuleKeys(const ModuleKeysUpdate& update) {
    static const ModuleKeys kDefaults;
    ModuleKeys next = state();
    // For apiKey this expands to launch_keys::Replaced::apply(next.apiKey, update.apiKey,
    // kDefaults.apiKey).
    KELU_MODULE_KEYS_FIELDS(KELU_MODULE_KEYS_APPLY)
    setState(std::move(next));
}

#undef KELU_MODULE_KEYS_APPLY

} // namespace kelu
