#pragma once

#include "kelu_components/state/Provider.h"
#include "kelu_components/theme/ApplicationTheme.h"

namespace kelu {

// Everything a page draws with: the colour set, the text styles and the application theme.
// A host value that cannot be read (a colour that is not hexadecimal, a flag that is not a
// boolean, a weight or size that is not an integer) makes the whole module draw with the
// default theme instead of leaving its pages undrawable; `usedDefaults` tells.
struct ResolvedTheme {
    ColorTheme colors;
    TextTheme textTheme; // the styles as read from the host (uncoloured)
    ApplicationTheme application;
    bool usedDefaults = false;

    static ResolvedTheme defaults();
    bool operator==(const ResolvedTheme&) const = default;
};

extern const state::Provider<ResolvedTheme> resolvedThemeProvider;

} // namespace kelu
