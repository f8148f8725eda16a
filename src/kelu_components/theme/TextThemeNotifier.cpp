/*
 * Feeds the text style part of the module keys into TextTheme::fromHostMap and publishes the
 * result through a provider.
 */
#include "kelu_components/theme/TextThemeNotifier.h"

#include "kelu_components/persistence/ModuleKeysManager.h"

namespace kelu {

const state::NotifierProvider<TextThemeNotifier>
    textThemeNotifierProvider("textThemeNotifierProvider");

TextTheme TextThemeNotifier::build() {
    const auto styles = ref().watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.textTheme; }));
    // An unset value becomes JSON null, which yields the default styles.
    return TextTheme::fromHostMap(styles.isSet() ? *styles : nlohmann::json());
}

} // namespace kelu
