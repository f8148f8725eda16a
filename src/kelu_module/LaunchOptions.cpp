#include "kelu/LaunchOptions.h"

#include <nlohmann/json.hpp>

namespace kelu {

namespace {

using nlohmann::ordered_json;

template<class T>
void put(ordered_json& object, const char* key, const std::optional<T>& value) {
    if (!value)
        return;
    if constexpr (std::is_same_v<T, QString>)
        object[key] = value->toStdString();
    else
        object[key] = *value;
}

ordered_json colors(const ColorOptions& c) {
    ordered_json o = ordered_json::object();
    put(o, "kelu_beige", c.keluBeige);
    put(o, "kelu_navy", c.keluNavy);
    put(o, "kelu_black", c.keluBlack);
    put(o, "prescriptions", c.prescriptions);
    put(o, "prescriptions_light", c.prescriptionsLight);
    put(o, "assessments", c.assessments);
    put(o, "assessments_light", c.assessmentsLight);
    put(o, "session_builder", c.sessionBuilder);
    put(o, "session_builder_light", c.sessionBuilderLight);
    put(o, "icons_color", c.iconsColor);
    put(o, "hide_drop_shadow", c.hideDropShadow);
    put(o, "show_assessment_preview_close_icon", c.showAssessmentPreviewCloseIcon);
    put(o, "button_background_color", c.buttonBackgroundColor);
    put(o, "slider_input_color", c.sliderInputColor);
    put(o, "slider_input_background_color", c.sliderInputBackgroundColor);
    put(o, "slider_input_icon_color", c.sliderInputIconColor);
    return o;
}

void putStyle(ordered_json& object, const char* key, const std::optional<TextStyleOptions>& s) {
    if (!s)
        return;
    ordered_json o = ordered_json::object();
    put(o, "font", s->font);
    put(o, "weight", s->weight);
    put(o, "size", s->size);
    object[key] = std::move(o);
}

ordered_json textStyles(const TextStylesOptions& t) {
    ordered_json o = ordered_json::object();
    putStyle(o, "display_large", t.displayLarge);
    putStyle(o, "display_medium", t.displayMedium);
    putStyle(o, "display_small", t.displaySmall);
    putStyle(o, "headline_large", t.headlineLarge);
    putStyle(o, "headline_medium", t.headlineMedium);
    putStyle(o, "headline_small", t.headlineSmall);
    putStyle(o, "title_large", t.titleLarge);
    putStyle(o, "title_medium", t.titleMedium);
    putStyle(o, "title_small", t.titleSmall);
    putStyle(o, "body_large", t.bodyLarge);
    putStyle(o, "body_medium", t.bodyMedium);
    putStyle(o, "body_small", t.bodySmall);
    putStyle(o, "label_large", t.labelLarge);
    putStyle(o, "label_medium", t.labelMedium);
    putStyle(o, "label_small", t.labelSmall);
    return o;
}

ordered_json texts(const QStringList& list) {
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
    if (dashboardItems)
        o["dashboard_items"] = texts(*dashboardItems);
    ordered_json categories = ordered_json::array();
    for (const WorkoutCategoryOptions& category : workoutCategories)
        categories.push_back(
            {{"name", category.name.toStdString()}, {"tags", texts(category.tags)}});
    o["workout_categories"] = std::move(categories);
    return QString::fromStdString(o.dump());
}

} // namespace kelu
