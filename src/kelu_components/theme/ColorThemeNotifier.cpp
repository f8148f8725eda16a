#include "kelu_components/theme/ColorThemeNotifier.h"

#include "kelu_components/persistence/LaunchLog.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/theme/ThemeValueError.h"

namespace kelu {

const state::NotifierProvider<ColorThemeNotifier>
    colorThemeNotifierProvider("colorThemeNotifierProvider");

ColorTheme ColorThemeNotifier::build() {
    const auto colors = ref().watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.colorTheme; }));
    try {
        return ColorTheme::fromHostMap(colors.isSet() ? *colors : nlohmann::json());
    } catch (const ThemeValueError& e) {
        // The pages that read the theme show their error state; the host hears why.
        qCWarning(lcLaunch).noquote() << "the theme's colours cannot be read:" << e.what();
        throw;
    }
}

} // namespace kelu
