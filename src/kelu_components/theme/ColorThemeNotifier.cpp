/*
 * Builds the colour set from the host's launch key; an unusable colour makes the cell fail with
 * ThemeValueError.
 */
#include "kelu_components/theme/ColorThemeNotifier.h"

#include "kelu_components/theme/HostThemePart.h"

namespace kelu {

const state::NotifierProvider<ColorThemeNotifier>
    colorThemeNotifierProvider("colorThemeNotifierProvider");

ColorTheme ColorThemeNotifier::build() {
    return readHostThemePart<ColorTheme, &ModuleKeys::colorTheme>(ref(), "colours");
}

} // namespace kelu
