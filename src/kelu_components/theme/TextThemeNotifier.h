#pragma once

#include "kelu_components/state/NotifierProvider.h"
#include "kelu_components/theme/TextTheme.h"

namespace kelu {

// The text styles of the host's theme; rebuilt when the host's "text_styles" change.
class TextThemeNotifier : public state::Notifier<TextTheme> {
public:
    TextTheme build() override;
};

extern const state::NotifierProvider<TextThemeNotifier> textThemeNotifierProvider;

} // namespace kelu
