/*
 * Combines the module keys, the colour cell and the text cell into the one theme that pages draw
 * with. Both the provider and defaults() go through resolve, so host and default themes are
 * assembled in the same way. A standard exception on the host path switches to the complete
 * default theme.
 */
#include "kelu_components/theme/ResolvedTheme.h"

#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/theme/ColorThemeNotifier.h"
#include "kelu_components/theme/TextThemeNotifier.h"

#include <tuple>

namespace kelu {

namespace {
ResolvedTheme resolve(const ColorTheme& colors, const TextTheme& text, const QString& primary,
                      bool transparentAppBar, const QString& fontFamily) {
    ResolvedTheme theme;
    theme.colors = colors;
    theme.textTheme = text;
    theme.application = ApplicationTheme::build(primary, transparentAppBar, fontFamily,
                                                colors.hideDropShadow, colors, text);
    return theme;
}
} // namespace

// Default-constructed keys supply the primary colour, app bar flag and font, so no host value
// takes part.
ResolvedTheme ResolvedTheme::defaults() {
    const ModuleKeys keys;
    return resolve(ColorTheme{}, TextTheme::defaults(), keys.primaryColor, keys.isAppBarTransparent,
                   keys.fontFamily);
}

const state::Provider<ResolvedTheme>
    resolvedThemeProvider("resolvedThemeProvider", [](state::Ref& ref) {
        const auto [primary, transparent, family] =
            ref.watch(state::select(moduleKeysManagerProvider.cell(), [](const ModuleKeys& k) {
                return std::make_tuple(k.primaryColor, k.isAppBarTransparent, k.fontFamily);
            }));
        // The watches sit inside the try because reading a cell can rethrow the error its build
        // stored; a bad primary colour throws from build here too.
        try {
            return resolve(ref.watch(colorThemeNotifierProvider.cell()),
                           ref.watch(textThemeNotifierProvider.cell()), primary, transparent,
                           family);
        } catch (const std::exception&) {
            // Nothing is mixed: one text size of 0 also drops the host's valid colours.
            ResolvedTheme fallback = ResolvedTheme::defaults();
            fallback.usedDefaults = true;
            return fallback;
        }
    });

} // namespace kelu
