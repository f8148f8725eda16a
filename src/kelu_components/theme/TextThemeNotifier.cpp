/*
 * Reads the host's text styles as one value, so a single malformed entry fails the whole cell.
 */
#include "kelu_components/theme/TextThemeNotifier.h"

#include "kelu_components/theme/HostThemePart.h"

namespace kelu {

const state::NotifierProvider<TextThemeNotifier>
    textThemeNotifierProvider("textThemeNotifierProvider");

TextTheme TextThemeNotifier::build() {
    return readHostThemePart<TextTheme, &ModuleKeys::textTheme>(ref(), "text styles");
}

} // namespace kelu
