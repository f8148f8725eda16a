#pragma once

#include "kelu_components/theme/KeluTextStyle.h"

#include <QString>

namespace kelu {

// A piece of a line of text with its style; `highlighted` marks the pieces drawn in the
// highlight style (the side word of a bilateral question).
struct TextSpan {
    QString text;
    KeluTextStyle style;
    bool highlighted = false;

    bool operator==(const TextSpan&) const = default;
};

} // namespace kelu
