#pragma once

#include "kelu_api/models/Record.h"

#include <QColor>
#include <QFont>

#include <cstddef>
#include <functional>

// A record's hash takes each field's; Qt gives QColor none.
template<>
struct std::hash<QColor> {
    std::size_t operator()(const QColor& color) const noexcept {
        return std::hash<quint64>{}(color.rgba64());
    }
};

namespace kelu {

// The two tables below hand `A` on to each row's X unchanged: the record's field list passes
// its own F that way.

// The fifteen text styles, each a font and a colour of the record below.
#define KELU_TEXT_STYLES(X, A)                                                                     \
    X(A, displayLarge)                                                                             \
    X(A, displayMedium)                                                                            \
    X(A, displaySmall)                                                                             \
    X(A, headlineLarge)                                                                            \
    X(A, headlineMedium)                                                                           \
    X(A, headlineSmall)                                                                            \
    X(A, titleLarge)                                                                               \
    X(A, titleMedium)                                                                              \
    X(A, titleSmall)                                                                               \
    X(A, bodyLarge)                                                                                \
    X(A, bodyMedium)                                                                               \
    X(A, bodySmall)                                                                                \
    X(A, labelLarge)                                                                               \
    X(A, labelMedium)                                                                              \
    X(A, labelSmall)

// The values read straight from the resolved theme: type, name and where the theme keeps it
// (`outline` is the edge of a raised surface that draws no shadow).
#define KELU_THEME_VALUES(X, A)                                                                    \
    X(A, QColor, keluBeige, colors.keluBeige)                                                      \
    X(A, QColor, keluNavy, colors.keluNavy)                                                        \
    X(A, QColor, keluBlack, colors.keluBlack)                                                      \
    X(A, QColor, prescriptions, colors.prescriptions)                                              \
    X(A, QColor, prescriptionsLight, colors.prescriptionsLight)                                    \
    X(A, QColor, assessments, colors.assessments)                                                  \
    X(A, QColor, assessmentsLight, colors.assessmentsLight)                                        \
    X(A, QColor, session, colors.session)                                                          \
    X(A, QColor, sessionLight, colors.sessionLight)                                                \
    X(A, QColor, iconsColor, colors.iconsColor)                                                    \
    X(A, QColor, primary, application.colorScheme.primary)                                         \
    X(A, QColor, onPrimary, application.colorScheme.onPrimary)                                     \
    X(A, QColor, pageBackground, application.pageBackground)                                       \
    X(A, QColor, appBarBackground, application.appBar.background)                                  \
    X(A, QColor, appBarForeground, application.appBar.foreground)                                  \
    X(A, QColor, outline, application.colorScheme.outline)                                         \
    X(A, bool, hideDropShadow, colors.hideDropShadow)                                              \
    X(A, bool, showAssessmentPreviewCloseIcon, colors.showAssessmentPreviewCloseIcon)              \
    X(A, bool, usedDefaults, usedDefaults)                                                         \
    X(A, qreal, buttonElevation, application.filledButton.elevation)

#define KELU_THEME_VALUE_FIELD(F, type, name, path) F(type, name, "", Local)
#define KELU_THEME_STYLE_FIELDS(F, name)                                                           \
    F(QFont, name, "", Local)                                                                      \
    F(QColor, name##Color, "", Local)

// What the pages draw with: the values above, the slider's colours (the assessments colour
// unless the host gives its own), the soft card shadow (none under hideDropShadow), the app
// bar's title font and each text style's font and colour.
#define KELU_THEME_VIEW_FIELDS(F)                                                                  \
    KELU_THEME_VALUES(KELU_THEME_VALUE_FIELD, F)                                                   \
    F(QColor, sliderInputColor, "", Local)                                                         \
    F(QColor, sliderInputBackgroundColor, "", Local)                                               \
    F(QColor, sliderInputIconColor, "", Local)                                                     \
    F(QColor, shadowColor, "", Local)                                                              \
    F(qreal, shadowBlur, "", Local)                                                                \
    F(qreal, shadowOffsetY, "", Local)                                                             \
    F(QFont, appBarTitleFont, "", Local)                                                           \
    KELU_TEXT_STYLES(KELU_THEME_STYLE_FIELDS, F)

class KeluThemeView {
public:
    KELU_RECORD(KeluThemeView, KELU_THEME_VIEW_FIELDS)
};

} // namespace kelu
