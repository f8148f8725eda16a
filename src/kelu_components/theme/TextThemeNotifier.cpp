#include "kelu_components/theme/TextThemeNotifier.h"

#include "kelu_components/persistence/LaunchLog.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/theme/ThemeValueError.h"

namespace kelu {

const state::NotifierProvider<TextThemeNotifier>
    textThemeNotifierProvider("textThemeNotifierProvider");

TextTheme TextThemeNotifier::build() {
    const auto styles = ref().watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.textTheme; }));
    try {
        return TextTheme::fromHostMap(styles.isSet() ? *styles : nlohmann::json());
    } catch (const ThemeValueError& e) {
        // The pages that read the theme show their error state; the host hears why.
        qCWarning(lcLaunch).noquote() << "the theme's text styles cannot be read:" << e.what();
        throw;
    }
}

} // namespace kelu
