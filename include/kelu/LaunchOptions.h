#pragma once

#include "kelu/KeluExport.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kelu {

// One text style of the theme; a field not set keeps the style's default.
struct KELU_EXPORT TextStyleOptions {
    std::optional<QString> font; // a family packaged with the module, e.g. "Volte"
    std::optional<int> weight;   // 100, 200, ... 900; any other number gives 400
    std::optional<int> size;     // in pixels
};

// The theme's colours: hexadecimal texts ("#3E66B9", or eight digits with alpha first).
struct KELU_EXPORT ColorOptions {
    std::optional<QString> keluBeige;                   // "kelu_beige"
    std::optional<QString> keluNavy;                    // "kelu_navy"
    std::optional<QString> keluBlack;                   // "kelu_black"
    std::optional<QString> prescriptions;               // "prescriptions"
    std::optional<QString> prescriptionsLight;          // "prescriptions_light"
    std::optional<QString> assessments;                 // "assessments"
    std::optional<QString> assessmentsLight;            // "assessments_light"
    std::optional<QString> sessionBuilder;              // "session_builder"
    std::optional<QString> sessionBuilderLight;         // "session_builder_light"
    std::optional<QString> iconsColor;                  // "icons_color"
    std::optional<bool> hideDropShadow;                 // "hide_drop_shadow"
    std::optional<bool> showAssessmentPreviewCloseIcon; // "show_assessment_preview_close_icon"
    std::optional<QString> buttonBackgroundColor;       // "button_background_color"
    std::optional<QString> sliderInputColor;            // "slider_input_color"
    std::optional<QString> sliderInputBackgroundColor;  // "slider_input_background_color"
    std::optional<QString> sliderInputIconColor;        // "slider_input_icon_color"
};

// The fifteen text styles.
struct KELU_EXPORT TextStylesOptions {
    std::optional<TextStyleOptions> displayLarge;
    std::optional<TextStyleOptions> displayMedium;
    std::optional<TextStyleOptions> displaySmall;
    std::optional<TextStyleOptions> headlineLarge;
    std::optional<TextStyleOptions> headlineMedium;
    std::optional<TextStyleOptions> headlineSmall;
    std::optional<TextStyleOptions> titleLarge;
    std::optional<TextStyleOptions> titleMedium;
    std::optional<TextStyleOptions> titleSmall;
    std::optional<TextStyleOptions> bodyLarge;
    std::optional<TextStyleOptions> bodyMedium;
    std::optional<TextStyleOptions> bodySmall;
    std::optional<TextStyleOptions> labelLarge;
    std::optional<TextStyleOptions> labelMedium;
    std::optional<TextStyleOptions> labelSmall;
};

// "theme": without it every colour and style goes back to its default; with it, a part not set
// keeps what the last launch message gave.
struct KELU_EXPORT ThemeOptions {
    std::optional<ColorOptions> colors;
    std::optional<TextStylesOptions> textStyles;
};

// A host category of pre-made sessions: the templates carrying any of its tags.
struct KELU_EXPORT WorkoutCategoryOptions {
    QString name;
    QStringList tags;
};

// The launch message with compile-time names (docs/INTEGRATION.md has every key). A field not
// set is left out of the message; what that means is the key's own rule.
struct KELU_EXPORT LaunchOptions {
    QString apiKey;                      // always sent: "" when empty
    QString userId;                      // always sent: "" when empty
    std::optional<QString> apiBaseUrl;   // https://..., or http:// for a loopback address
    std::optional<QString> startingPage; // "directory", "assessments", "assessment", ...
    std::optional<qint64> assessmentId;  // for "assessment"
    std::optional<qint64> reliefId;      // for "relief"
    std::optional<QString> primaryColor;
    std::optional<bool> isAppBarTransparent;
    std::optional<QString> fontFamily;
    std::optional<ThemeOptions> theme;
    std::optional<QStringList> dashboardItems; // not set: the five default tiles
    std::vector<WorkoutCategoryOptions> workoutCategories;

    // The launch message's JSON text, as KeluModule::sendLaunchMessage takes it.
    QString toJson() const;
};

} // namespace kelu
