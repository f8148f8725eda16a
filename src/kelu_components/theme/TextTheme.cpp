/*
 * Turns the host's text style JSON into the theme's styles, starting from built-in defaults. One
 * table ties each host key to its field, default size and default weight; the defaults, the host
 * reading, the key list and the recolouring all loop over it. A malformed entry throws
 * ThemeValueError out of the whole read, so no partly read theme is returned.
 */
#include "kelu_components/theme/TextTheme.h"

#include "kelu_components/theme/HostKeys.h"
#include "kelu_components/theme/TextStyleKeys.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <array>

namespace kelu {

namespace {

// The member pointer lets a loop reach the matching style of whichever theme it works on, as in
// `theme.*row.field`.
struct StyleRow {
    const char* key;
    KeluTextStyle TextTheme::*field;
    int size;
    int weight;
};

// A style without a row would get no default, host value or colour. Keep the array's count equal
// to the rows: with fewer rows, the rest would hold null pointers that the loops follow.
const std::array<StyleRow, 15> kRows = {{
    {"display_large", &TextTheme::displayLarge, 45, 800},
    {"display_medium", &TextTheme::displayMedium, 45, 700},
    {"display_small", &TextTheme::displaySmall, 36, 700},
    {"headline_large", &TextTheme::headlineLarge, 28, 700},
    {"headline_medium", &TextTheme::headlineMedium, 24, 600},
    {"headline_small", &TextTheme::headlineSmall, 22, 600},
    {"title_large", &TextTheme::titleLarge, 16, 700},
    {"title_medium", &TextTheme::titleMedium, 16, 400},
    {"title_small", &TextTheme::titleSmall, 14, 600},
    {"body_large", &TextTheme::bodyLarge, 14, 500},
    {"body_medium", &TextTheme::bodyMedium, 12, 500},
    {"body_small", &TextTheme::bodySmall, 12, 500},
    {"label_large", &TextTheme::labelLarge, 15, 600},
    {"label_medium", &TextTheme::labelMedium, 12, 600},
    {"label_small", &TextTheme::labelSmall, 10, 700},
}};

// The result points into `object`, so use it only while that JSON value lives.
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

} // namespace

KeluTextStyle getTextStyle(const nlohmann::json& entry) {
    if (!entry.is_object())
        throw ThemeValueError("text style entry is not an object");
    KeluTextStyle style;
    if (const auto* font = member(entry, "font")) {
        if (!font->is_string())
            throw ThemeValueError("text style font is not a text");
        style.family =
            KeluTextStyle::kPackagePrefix + QString::fromStdString(font->get<std::string>());
    }
    if (const auto* weight = member(entry, "weight")) {
        // A JSON number written with a fraction, such as 700.0, is rejected too.
        if (!weight->is_number_integer())
            throw ThemeValueError("text style weight is not an integer");
        // Read as 64 bits so the range check comes before the narrowing: 4294967696 cut to 32 bits
        // would pass as 400.
        const auto w = weight->get<std::int64_t>();
        // Only the nine standard weights exist; anything else falls back to the normal weight.
        style.weight = (w >= 100 && w <= 900 && w % 100 == 0) ? static_cast<int>(w) : 400;
    }
    if (const auto* size = member(entry, "size")) {
        if (!size->is_number_integer())
            throw ThemeValueError("text style size is not an integer");
        const auto s = size->get<std::int64_t>();
        // A size of zero or less cannot be drawn, and a huge one would only break the layout.
        if (s <= 0 || s > 1000)
            throw ThemeValueError("text style size is out of range");
        style.size = static_cast<int>(s);
    }
    return style;
}

TextTheme TextTheme::defaults() {
    TextTheme theme;
    for (const auto& row : kRows) {
        KeluTextStyle& style = theme.*row.field;
        style.family = KeluTextStyle::kPackagedFamily;
        style.size = row.size;
        style.weight = row.weight;
    }
    return theme;
}

TextTheme TextTheme::fromHostMap(const nlohmann::json& stylesOrNull) {
    TextTheme theme = defaults();
    if (stylesOrNull.is_null())
        return theme;
    if (!stylesOrNull.is_object())
        throw ThemeValueError("text styles are not an object");
    for (const auto& row : kRows) {
        // An entry replaces the default style whole: {"size": 20} for "title_large" gives weight
        // 400 and an empty family, not the default 700 in the packaged family.
        if (const auto* entry = member(stylesOrNull, row.key))
            theme.*row.field = getTextStyle(*entry);
    }
    return theme;
}

QStringList textStyleHostKeys() {
    return hostKeysOf(kRows);
}

TextTheme TextTheme::withColor(const QColor& color) const {
    TextTheme copy = *this;
    for (const auto& row : kRows)
        copy.*row.field = (copy.*row.field).withColor(color);
    return copy;
}

} // namespace kelu
