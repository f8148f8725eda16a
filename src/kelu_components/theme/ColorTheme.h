#pragma once

#include "kelu_components/theme/MaterialColor.h"

#include <QColor>

#include <nlohmann/json.hpp>

#include <optional>

namespace kelu {

// The module's colour set, branded by the host's "colors" object. Host colours are kept as the
// main value of their swatch, so they read back exactly as the host wrote them.
struct ColorTheme {
    QColor keluBeige = QColor::fromRgba(0xFFF9F7F4);
    QColor keluNavy = QColor::fromRgba(0xFF172957);
    QColor keluBlack = QColor::fromRgba(0xFF4F4F4F);
    QColor prescriptions = QColor::fromRgba(0xFF38BFA7);
    QColor prescriptionsLight = withOpacity(QColor::fromRgba(0xFF38BFA7), 0.1);
    QColor assessments = QColor::fromRgba(0xFF3E66B9);
    QColor assessmentsLight = withOpacity(QColor::fromRgba(0xFF3E66B9), 0.1);
    QColor session = QColor::fromRgba(0xFFF58E65);
    QColor sessionLight = withOpacity(QColor::fromRgba(0xFFF58E65), 0.1);
    QColor iconsColor = QColor::fromRgba(0xFF172957);
    bool hideDropShadow = false;
    bool showAssessmentPreviewCloseIcon = false;
    std::optional<MaterialColor> buttonBackgroundColor;
    std::optional<MaterialColor> sliderInputColor;
    std::optional<MaterialColor> sliderInputBackgroundColor;
    std::optional<MaterialColor> sliderInputIconColor;

    // The colour set for the host's "colors" object; null counts as an empty object. A key that
    // is missing or null keeps its default; the light colours default to their base colour as
    // given by the host, at opacity 0.1. Throws ThemeValueError when the value is neither null
    // nor an object, a colour is not a hexadecimal text or a flag is not a JSON boolean.
    static ColorTheme fromHostMap(const nlohmann::json& colorsOrNull);

    // `color` with its alpha replaced by opacity × 255, rounded (0.1 gives alpha 26).
    static QColor withOpacity(const QColor& color, double opacity);

    bool operator==(const ColorTheme&) const = default;
};

} // namespace kelu
