#pragma once

#include "kelu_components/theme/ColorTheme.h"
#include "kelu_components/theme/KeluTextStyle.h"
#include "kelu_components/theme/TextTheme.h"

#include <QColor>
#include <QSizeF>
#include <QString>

#include <optional>

namespace kelu {

// The application-wide look the shell installs: colour scheme, text theme, app bar and buttons.
struct ApplicationTheme {
    struct ColorScheme {
        QColor primary;
        QColor onPrimary = Qt::white;
        QColor secondary = QColor::fromRgba(0xFF03DAC6);
        QColor onSecondary = Qt::black;
        QColor error = QColor::fromRgba(0xFFB00020);
        QColor onError = Qt::white;
        QColor background = Qt::white;
        QColor onBackground = Qt::black;
        QColor surface = Qt::white;
        QColor onSurface = Qt::black;
        // Hairline edges: on-surface at 12 % (the strength of a divider).
        QColor outline = QColor::fromRgba(0x1F000000);

        bool operator==(const ColorScheme&) const = default;
    };

    struct AppBar {
        QColor background;
        QColor foreground; // icons and title
        bool centerTitle = true;
        KeluTextStyle titleStyle;

        bool operator==(const AppBar&) const = default;
    };

    struct Button {
        QSizeF fixedSize{300, 50};
        qreal cornerRadius = 0;
        qreal elevation = 0;
        // Stays empty for outlinedButton, since build gives a label style to the filled and text
        // buttons.
        std::optional<KeluTextStyle> labelStyle;
        qreal borderWidth = 0; // drawn inside the edge
        // build sets this for outlinedButton, together with a borderWidth of 1.
        std::optional<QColor> borderColor;

        bool operator==(const Button&) const = default;
    };

    ColorScheme colorScheme;
    QColor pageBackground = Qt::white;
    TextTheme textTheme;
    AppBar appBar;
    Button filledButton;
    Button outlinedButton;
    Button textButton;

    // Throws ThemeValueError when `primaryColor` is not a hexadecimal colour text.
    static ApplicationTheme build(const QString& primaryColor, bool isAppBarTransparent,
                                  const QString& fontFamily, bool hideDropShadow,
                                  const ColorTheme& colors, const TextTheme& textTheme);

    bool operator==(const ApplicationTheme&) const = default;
};

} // namespace kelu
