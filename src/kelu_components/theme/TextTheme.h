#pragma once

#include "kelu_components/theme/KeluTextStyle.h"

#include <nlohmann/json.hpp>

namespace kelu {

// One text style from one "text_styles" entry (an object with optional "font", "weight" and
// "size"; null members count as missing). Throws ThemeValueError when the entry is not an
// object, "font" is not a text, "weight" is not an integer or "size" is not a positive integer.
KeluTextStyle getTextStyle(const nlohmann::json& entry);

// The fifteen text styles of the theme.
struct TextTheme {
    KeluTextStyle displayLarge;
    KeluTextStyle displayMedium;
    KeluTextStyle displaySmall;
    KeluTextStyle headlineLarge;
    KeluTextStyle headlineMedium;
    KeluTextStyle headlineSmall;
    KeluTextStyle titleLarge;
    KeluTextStyle titleMedium;
    KeluTextStyle titleSmall;
    KeluTextStyle bodyLarge;
    KeluTextStyle bodyMedium;
    KeluTextStyle bodySmall;
    KeluTextStyle labelLarge;
    KeluTextStyle labelMedium;
    KeluTextStyle labelSmall;

    // The module's own styles, in the packaged family.
    static TextTheme defaults();

    // The theme for the host's "text_styles" object; null counts as an empty object, and a key
    // that is missing or null keeps its default style. Throws ThemeValueError when the value is
    // neither null nor an object, or when an entry is malformed (see getTextStyle).
    static TextTheme fromHostMap(const nlohmann::json& stylesOrNull);

    // A copy with every style coloured `color`.
    TextTheme withColor(const QColor& color) const;

    bool operator==(const TextTheme&) const = default;
};

} // namespace kelu
