/*
 * Turns a launch message into a ModuleKeysUpdate with one typed read per table row, then walks the
 * message itself to log the keys that no row names. The reads come first, so a LaunchKeyError
 * leaves before any unknown key is logged.
 */
#include "kelu_components/persistence/ModuleKeysUpdate.h"

#include "kelu_components/persistence/LaunchLog.h"

#include <string>

namespace kelu {

namespace {

// Warns about every member of `object` (the message, or one of its objects, named by `prefix`)
// that no launch key names.
void warnAboutUnknownKeys(const nlohmann::json& object, const std::string& prefix) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string path = prefix + it.key();
        bool known = false, parent = false;
        for (const std::string_view key : ModuleKeys::kLaunchKeys) {
            // "theme" is a parent because "theme.colors" has a dot at index 5; "them" is not, as
            // index 4 holds an 'e'.
            known = known || key == path;
            parent = parent ||
                     (key.size() > path.size() && key.starts_with(path) && key[path.size()] == '.');
        }
        // Only parents are entered: members of "theme.colors" belong to its value and are not
        // checked as launch keys.
        if (parent && it->is_object())
            warnAboutUnknownKeys(*it, path + '.');
        else if (!known && !parent)
            qCWarning(lcLaunch).noquote()
                << "launch key" << QString::fromStdString('"' + path + '"')
                << "is not one the module reads; ignored";
    }
}

} // namespace

#define KELU_MODULE_KEYS_READ(type, name, key, reading, rule, initial)                             \
    update.name = launch_keys::given<launch_keys::reading, launch_keys::rule>(message, key);

ModuleKeysUpdate ModuleKeysUpdate::fromLaunchMessage(const nlohmann::json& message) {
    ModuleKeysUpdate update;
    KELU_MODULE_KEYS_FIELDS(KELU_MODULE_KEYS_READ)
    warnAboutUnknownKeys(message, std::string());
    return update;
}

#undef KELU_MODULE_KEYS_READ

} // namespace kelu
