#pragma once

#include "kelu_components/state/NotifierProvider.h"
#include "kelu_components/theme/ColorTheme.h"

namespace kelu {

// The colour set of the host's theme; rebuilt when the host's "colors" change.
class ColorThemeNotifier : public state::Notifier<ColorTheme> {
public:
    ColorTheme build() override;
};

extern const state::NotifierProvider<ColorThemeNotifier> colorThemeNotifierProvider;

} // namespace kelu
