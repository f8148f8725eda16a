/*
 * Turns the host's JSON colour object into a ColorTheme. fromHostMap starts from the default
 * colours and lets small readers overwrite one field per key, while a present value of the wrong
 * type throws and abandons the whole set. Base colours have to be read before their light
 * variants, which are derived from them.
 */
#include "kelu_components/theme/ColorTheme.h"

#include "kelu_components/theme/HexColor.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <cmath>
#include <string>

namespace kelu {

namespace {

using nlohmann::json;

// Folds a missing key and an explicit null into nullptr, so callers handle one "not given" case.
// The pointer refers into `object` and must not outlive it.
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
    if (!value->is_string())
        throw ThemeValueError(std::string("colour \"") + key + "\" is not a text");
    return toMaterialColor(HexColor::fromHex(QString::fromStdString(value->get<std::string>())));
}

// Takes just the main value of the swatch, so alpha is kept and the shades are dropped. Without a
// host value the field is left untouched.
void readColor(const json& colors, const char* key, QColor& field) {
    if (const auto found = swatch(colors, key))
        field = found->color();
}

// Derives the light colour first and then lets an explicit key override it. With prescriptions
// "#FF0000" and no prescriptions_light, the result is red at alpha 26 rather than a tint of the
// default green.
void readLightColor(const json& colors, const char* key, const QColor& base, QColor& field) {
    field = ColorTheme::withOpacity(base, 0.1);
    readColor(colors, key, field);
}

void readFlag(const json& colors, const char* key, bool& field) {
    const json* value = member(colors, key);
    if (!value)
        return;
    if (!value->is_boolean())
        throw ThemeValueError(std::string("flag \"") + key + "\" is not a boolean");
    field = value->get<bool>();
}

} // namespace

// The old alpha is discarded, not multiplied: a colour at alpha 128 with opacity 0.1 still ends at
// 26. Keep opacity within 0 to 1, because qRgba uses just the low eight bits of alpha.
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

    readColor(colors, "kelu_beige", theme.keluBeige);
    readColor(colors, "kelu_navy", theme.keluNavy);
    readColor(colors, "kelu_black", theme.keluBlack);
    readColor(colors, "prescriptions", theme.prescriptions);
    readLightColor(colors, "prescriptions_light", theme.prescriptions, theme.prescriptionsLight);
    readColor(colors, "assessments", theme.assessments);
    readLightColor(colors, "assessments_light", theme.assessments, theme.assessmentsLight);
    readColor(colors, "session_builder", theme.session);
    readLightColor(colors, "session_builder_light", theme.session, theme.sessionLight);
    readColor(colors, "icons_color", theme.iconsColor);
    readFlag(colors, "hide_drop_shadow", theme.hideDropShadow);
    readFlag(colors, "show_assessment_preview_close_icon", theme.showAssessmentPreviewCloseIcon);
    // These four keep the whole swatch with its shades, and stay empty when the host gives no
    // colour.
    theme.buttonBackgroundColor = swatch(colors, "button_background_color");
    theme.sliderInputColor = swatch(colors, "slider_input_color");
    theme.sliderInputBackgroundColor = swatch(colors, "slider_input_background_color");
    theme.sliderInputIconColor = swatch(colors, "slider_input_icon_color");
    return theme;
}

} // namespace kelu
