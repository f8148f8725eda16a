/*
 * Feeds the colour part of the module keys into ColorTheme::fromHostMap and publishes the result
 * through a provider.
 */
#include "kelu_components/theme/ColorThemeNotifier.h"

#include "kelu_components/persistence/ModuleKeysManager.h"

namespace kelu {

const state::NotifierProvider<ColorThemeNotifier>
    colorThemeNotifierProvider("colorThemeNotifierProvider");

ColorTheme ColorThemeNotifier::build() {
    const auto colors = ref().watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.colorTheme; }));
    // An unset value becomes JSON null, which yields the default colours.
    return ColorTheme::fromHostMap(colors.isSet() ? *colors : nlohmann::json());
}

} // namespace kelu
