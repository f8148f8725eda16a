/*
 * Builds the JSON text for a set of launch options. toJson fills one object from top to bottom,
 * passing the theme's parts to colors and textStyles and string lists to texts, while put writes a
 * single optional value. The theme parts are driven by tables that pair a JSON key with a pointer
 * to the member holding its value. ordered_json keeps keys in the order they were added, so the
 * order of the statements and of the table rows is the order of the output.
 */
#include "kelu/LaunchOptions.h"

#include <nlohmann/json.hpp>

namespace kelu {

namespace {

using nlohmann::ordered_json;

// A value that is not set adds no key, not even a null one, while one that is set but empty, such
// as an empty QString, is still written.
template<class T>
void put(ordered_json& object, const char* key, const std::optional<T>& value) {
    if (!value)
        return;
    // The JSON library has no conversion of its own for QString, so text goes in as a UTF-8
    // std::string. The branch is chosen at compile time, so the plain assignment is not compiled
    // for QString.
    if constexpr (std::is_same_v<T, QString>)
        object[key] = value->toStdString();
    else
        object[key] = *value;
}

template<class Owner, class T>
struct Key {
    const char* name;
    std::optional<T> Owner::*field;
};

// A new colour member needs a row here as well, or it is silently left out of the JSON.
const Key<ColorOptions, QString> kColorKeys[] = {
    {"kelu_beige", &ColorOptions::keluBeige},
    {"kelu_navy", &ColorOptions::keluNavy},
    {"kelu_black", &ColorOptions::keluBlack},
    {"prescriptions", &ColorOptions::prescriptions},
    {"prescriptions_light", &ColorOptions::prescriptionsLight},
    {"assessments", &ColorOptions::assessments},
    {"assessments_light", &ColorOptions::assessmentsLight},
    {"session_builder", &ColorOptions::sessionBuilder},
    {"session_builder_light", &ColorOptions::sessionBuilderLight},
    {"icons_color", &ColorOptions::iconsColor},
    {"button_background_color", &ColorOptions::buttonBackgroundColor},
    {"slider_input_color", &ColorOptions::sliderInputColor},
    {"slider_input_background_color", &ColorOptions::sliderInputBackgroundColor},
    {"slider_input_icon_color", &ColorOptions::sliderInputIconColor},
};
const Key<ColorOptions, bool> kFlagKeys[] = {
    {"hide_drop_shadow", &ColorOptions::hideDropShadow},
    {"show_assessment_preview_close_icon", &ColorOptions::showAssessmentPreviewCloseIcon},
};
const Key<TextStylesOptions, TextStyleOptions> kStyleKeys[] = {
    {"display_large", &TextStylesOptions::displayLarge},
    {"display_medium", &TextStylesOptions::displayMedium},
    {"display_small", &TextStylesOptions::displaySmall},
    {"headline_large", &TextStylesOptions::headlineLarge},
    {"headline_medium", &TextStylesOptions::headlineMedium},
    {"headline_small", &TextStylesOptions::headlineSmall},
    {"title_large", &TextStylesOptions::titleLarge},
    {"title_medium", &TextStylesOptions::titleMedium},
    {"title_small", &TextStylesOptions::titleSmall},
    {"body_large", &TextStylesOptions::bodyLarge},
    {"body_medium", &TextStylesOptions::bodyMedium},
    {"body_small", &TextStylesOptions::bodySmall},
    {"label_large", &TextStylesOptions::labelLarge},
    {"label_medium", &TextStylesOptions::labelMedium},
    {"label_small", &TextStylesOptions::labelSmall},
};

ordered_json colors(const ColorOptions& c) {
    ordered_json o = ordered_json::object();
    for (const auto& key : kColorKeys)
        put(o, key.name, c.*key.field);
    for (const auto& key : kFlagKeys)
        put(o, key.name, c.*key.field);
    return o;
}

ordered_json textStyles(const TextStylesOptions& t) {
    ordered_json o = ordered_json::object();
    for (const auto& key : kStyleKeys) {
        const std::optional<TextStyleOptions>& style = t.*key.field;
        if (!style)
            continue;
        // A style that is set but has no font, weight or size keeps its key, with {} as the value.
        ordered_json entry = ordered_json::object();
        put(entry, "font", style->font);
        put(entry, "weight", style->weight);
        put(entry, "size", style->size);
        o[key.name] = std::move(entry);
    }
    return o;
}

ordered_json texts(const QStringList& list) {
    // Starting from array() makes an empty list come out as []; a default-constructed value would
    // come out as null.
    ordered_json array = ordered_json::array();
    for (const QString& text : list)
        array.push_back(text.toStdString());
    return array;
}

} // namespace

QString LaunchOptions::toJson() const {
    ordered_json o = ordered_json::object();
    o["apiKey"] = apiKey.toStdString();
    o["userId"] = userId.toStdString();
    put(o, "apiBaseUrl", apiBaseUrl);
    put(o, "startingPage", startingPage);
    put(o, "assessmentId", assessmentId);
    put(o, "reliefId", reliefId);
    put(o, "primaryColor", primaryColor);
    put(o, "isAppBarTransparent", isAppBarTransparent);
    put(o, "fontFamily", fontFamily);
    if (theme) {
        ordered_json t = ordered_json::object();
        if (theme->colors)
            t["colors"] = colors(*theme->colors);
        if (theme->textStyles)
            t["text_styles"] = textStyles(*theme->textStyles);
        o["theme"] = std::move(t);
    }
    // Not set and empty differ here: the first leaves the key out, the second writes []. The
    // workout categories below are a plain list, so their key is written even when there are none.
    if (dashboardItems)
        o["dashboard_items"] = texts(*dashboardItems);
    ordered_json categories = ordered_json::array();
    // The library reads a braced list of pairs that each start with a string as an object, so a
    // category "X" without tags becomes {"name":"X","tags":[]}.
    for (const WorkoutCategoryOptions& category : workoutCategories)
        categories.push_back(
            {{"name", category.name.toStdString()}, {"tags", texts(category.tags)}});
    o["workout_categories"] = std::move(categories);
    return QString::fromStdString(o.dump());
}

} // namespace kelu
