/*
 * Builds a ColorTheme from the host's JSON colours by walking a table whose rows tie a key to the
 * theme field it fills. A default theme comes first, then each row goes to the reader for its
 * kind, which writes straight into that field. A missing key is tolerated, while a value of the
 * wrong JSON type throws ThemeValueError and no theme is returned. Rows may use fields written by
 * earlier rows, so the table's order affects the result.
 */
#include "kelu_components/theme/ColorTheme.h"

#include "kelu_components/theme/ColorKeys.h"
#include "kelu_components/theme/HexColor.h"
#include "kelu_components/theme/HostKeys.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <array>
#include <cmath>
#include <string>

namespace kelu {

namespace {

using nlohmann::json;

// Treats an explicit JSON null like an absent key. The pointer refers into `object`, so it is good
// only while that object lives unchanged.
const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

std::optional<MaterialColor> swatch(const json& colors, const char* key) {
    const json* value = member(colors, key);
    if (!value)
        return std::nullopt;
    // Checked before get<std::string>(), which would otherwise throw the JSON library's own
    // exception type instead of ThemeValueError.
    if (!value->is_string())
        throw ThemeValueError(std::string("colour \"") + key + "\" is not a text");
    return toMaterialColor(HexColor::fromHex(QString::fromStdString(value->get<std::string>())));
}

// Leaves `field` untouched when the key is missing, so the caller must have put the fallback there
// already.
void readColor(const json& colors, const char* key, QColor& field) {
    if (const auto found = swatch(colors, key))
        field = found->color();
}

void readLightColor(const json& colors, const char* key, const QColor& base, QColor& field) {
    // The fallback goes in first and a host value then replaces it. With "prescriptions" given but
    // "prescriptions_light" missing, the light field becomes the host's colour at alpha 26.
    field = ColorTheme::withOpacity(base, 0.1);
    readColor(colors, key, field);
}

void readFlag(const json& colors, const char* key, bool& field) {
    const json* value = member(colors, key);
    if (!value)
        return;
    // No conversion is attempted: 1 or "true" throws just as an object would.
    if (!value->is_boolean())
        throw ThemeValueError(std::string("flag \"") + key + "\" is not a boolean");
    field = value->get<bool>();
}

// One row per key of "colors": the reader goes through these rows, so a key is read exactly
// when it has a row here (and colorHostKeys() lists them for the integrator's reference).
struct ColorRow {
    enum class Kind {
        Color,      // a colour that keeps its default when missing
        LightColor, // a colour that defaults to `base` (an earlier row) at opacity 0.1
        Flag,       // a JSON boolean
        Swatch,     // a colour that is not set at all when missing
    };
    const char* key;
    Kind kind;
    // A row sets just the pointers its kind uses. fromHostMap applies them without a null check,
    // so a LightColor row needs both `color` and `base`.
    QColor ColorTheme::*color = nullptr;
    QColor ColorTheme::*base = nullptr;
    bool ColorTheme::*flag = nullptr;
    std::optional<MaterialColor> ColorTheme::*swatch = nullptr;
};

using Kind = ColorRow::Kind;

// A base colour's row must precede its light row, or the light colour would derive from the
// default base. Keep the size equal to the number of rows: a larger one compiles but leaves
// entries with null keys and pointers.
const std::array<ColorRow, 16> kRows = {{
    {.key = "kelu_beige", .kind = Kind::Color, .color = &ColorTheme::keluBeige},
    {.key = "kelu_navy", .kind = Kind::Color, .color = &ColorTheme::keluNavy},
    {.key = "kelu_black", .kind = Kind::Color, .color = &ColorTheme::keluBlack},
    {.key = "prescriptions", .kind = Kind::Color, .color = &ColorTheme::prescriptions},
    {.key = "prescriptions_light",
     .kind = Kind::LightColor,
     .color = &ColorTheme::prescriptionsLight,
     .base = &ColorTheme::prescriptions},
    {.key = "assessments", .kind = Kind::Color, .color = &ColorTheme::assessments},
    {.key = "assessments_light",
     .kind = Kind::LightColor,
     .color = &ColorTheme::assessmentsLight,
     .base = &ColorTheme::assessments},
    {.key = "session_builder", .kind = Kind::Color, .color = &ColorTheme::session},
    {.key = "session_builder_light",
     .kind = Kind::LightColor,
     .color = &ColorTheme::sessionLight,
     .base = &ColorTheme::session},
    {.key = "icons_color", .kind = Kind::Color, .color = &ColorTheme::iconsColor},
    {.key = "hide_drop_shadow", .kind = Kind::Flag, .flag = &ColorTheme::hideDropShadow},
    {.key = "show_assessment_preview_close_icon",
     .kind = Kind::Flag,
     .flag = &ColorTheme::showAssessmentPreviewCloseIcon},
    {.key = "button_background_color",
     .kind = Kind::Swatch,
     .swatch = &ColorTheme::buttonBackgroundColor},
    {.key = "slider_input_color", .kind = Kind::Swatch, .swatch = &ColorTheme::sliderInputColor},
    {.key = "slider_input_background_color",
     .kind = Kind::Swatch,
     .swatch = &ColorTheme::sliderInputBackgroundColor},
    {.key = "slider_input_icon_color",
     .kind = Kind::Swatch,
     .swatch = &ColorTheme::sliderInputIconColor},
}};

} // namespace

// Replaces the colour's alpha rather than scaling it: 0.1 gives 25.5, rounded to 26, whatever the
// alpha was. Keep `opacity` within 0 to 1, since qRgba keeps only the low eight bits of alpha.
QColor ColorTheme::withOpacity(const QColor& color, double opacity) {
    const QRgb rgb = color.rgba();
    const int alpha = static_cast<int>(std::round(255.0 * opacity));
    return QColor::fromRgba(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
}

ColorTheme ColorTheme::fromHostMap(const json& colorsOrNull) {
    ColorTheme theme;
    if (colorsOrNull.is_null())
        return theme;
    if (!colorsOrNull.is_object())
        throw ThemeValueError("colours are not an object");
    const json& colors = colorsOrNull;
    for (const ColorRow& row : kRows) {
        switch (row.kind) {
        case Kind::Color:
            readColor(colors, row.key, theme.*row.color);
            break;
        case Kind::LightColor:
            readLightColor(colors, row.key, theme.*row.base, theme.*row.color);
            break;
        case Kind::Flag:
            readFlag(colors, row.key, theme.*row.flag);
            break;
        case Kind::Swatch:
            // Assigned even when the result is empty, unlike the Color rows, which skip the write.
            theme.*row.swatch = swatch(colors, row.key);
            break;
        }
    }
    return theme;
}

QStringList colorHostKeys() {
    return hostKeysOf(kRows);
}

} // namespace kelu
