#pragma once

#include "kelu_components/persistence/ModuleKeys.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace kelu {

#define KELU_MODULE_KEYS_GIVEN(type, name, key, reading, rule, initial)                            \
    std::optional<launch_keys::reading::Value> name;

// The values of one launch message for ModuleKeysManager::updateModuleKeys; an empty optional
// is a value not given.
struct ModuleKeysUpdate {
    KELU_MODULE_KEYS_FIELDS(KELU_MODULE_KEYS_GIVEN)

    // The values of a launch message (a JSON object) under each key's rule. Throws
    // launch_keys::LaunchKeyError naming the first key, in the fields' order, that holds another
    // JSON type. Keys the module does not read are warned about on kelu.launch.
    static ModuleKeysUpdate fromLaunchMessage(const nlohmann::json& message);
};

#undef KELU_MODULE_KEYS_GIVEN

} // namespace kelu
