#pragma once

#include "kelu_components/state/Subscription.h"
#include "kelu_components/theme/ResolvedTheme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kelu {

// The fifteen text styles, for the two lists below (properties and their getters).
#define KELU_TEXT_STYLES(X)                                                                        \
    X(displayLarge)                                                                                \
    X(displayMedium)                                                                               \
    X(displaySmall)                                                                                \
    X(headlineLarge)                                                                               \
    X(headlineMedium)                                                                              \
    X(headlineSmall)                                                                               \
    X(titleLarge)                                                                                  \
    X(titleMedium)                                                                                 \
    X(titleSmall)                                                                                  \
    X(bodyLarge)                                                                                   \
    X(bodyMedium)                                                                                  \
    X(bodySmall)                                                                                   \
    X(labelLarge)                                                                                  \
    X(labelMedium)                                                                                 \
    X(labelSmall)

// The values read straight from the resolved theme: type, name and where the theme keeps it,
// for the properties and their getters below (`outline` is the edge of a raised surface that
// draws no shadow).
#define KELU_THEME_VALUES(X)                                                                       \
    X(QColor, keluBeige, colors.keluBeige)                                                         \
    X(QColor, keluNavy, colors.keluNavy)                                                           \
    X(QColor, keluBlack, colors.keluBlack)                                                         \
    X(QColor, prescriptions, colors.prescriptions)                                                 \
    X(QColor, prescriptionsLight, colors.prescriptionsLight)                                       \
    X(QColor, assessments, colors.assessments)                                                     \
    X(QColor, assessmentsLight, colors.assessmentsLight)                                           \
    X(QColor, session, colors.session)                                                             \
    X(QColor, sessionLight, colors.sessionLight)                                                   \
    X(QColor, iconsColor, colors.iconsColor)                                                       \
    X(QColor, primary, application.colorScheme.primary)                                            \
    X(QColor, onPrimary, application.colorScheme.onPrimary)                                        \
    X(QColor, pageBackground, application.pageBackground)                                          \
    X(QColor, appBarBackground, application.appBar.background)                                     \
    X(QColor, appBarForeground, application.appBar.foreground)                                     \
    X(QColor, outline, application.colorScheme.outline)                                            \
    X(bool, hideDropShadow, colors.hideDropShadow)                                                 \
    X(bool, showAssessmentPreviewCloseIcon, colors.showAssessmentPreviewCloseIcon)                 \
    X(bool, usedDefaults, usedDefaults)                                                            \
    X(qreal, buttonElevation, application.filledButton.elevation)

class ModuleContext;

// The host's theme for QML, one per engine: colours, the fifteen text styles (a font and a
// colour each), the app bar and button looks, radii and shadows. Every property changes
// together when a launch message brings another theme, so every page redraws.
class KeluTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

#define KELU_THEME_VALUE(type, name, path) Q_PROPERTY(type name READ name NOTIFY changed)
    KELU_THEME_VALUES(KELU_THEME_VALUE)
#undef KELU_THEME_VALUE
#define KELU_THEME_COLOR(name) Q_PROPERTY(QColor name READ name NOTIFY changed)
    KELU_THEME_COLOR(sliderInputColor)
    KELU_THEME_COLOR(sliderInputBackgroundColor)
    KELU_THEME_COLOR(sliderInputIconColor)
    KELU_THEME_COLOR(shadowColor)
#undef KELU_THEME_COLOR
    Q_PROPERTY(qreal shadowBlur READ shadowBlur NOTIFY changed)
    Q_PROPERTY(qreal shadowOffsetY READ shadowOffsetY NOTIFY changed)
    Q_PROPERTY(QFont appBarTitleFont READ appBarTitleFont NOTIFY changed)
    Q_PROPERTY(qreal buttonWidth READ buttonWidth CONSTANT)
    Q_PROPERTY(qreal buttonHeight READ buttonHeight CONSTANT)
    Q_PROPERTY(qreal smallRadius READ smallRadius CONSTANT)
    Q_PROPERTY(qreal mediumRadius READ mediumRadius CONSTANT)
    Q_PROPERTY(qreal bigRadius READ bigRadius CONSTANT)

#define KELU_THEME_STYLE(name)                                                                     \
    Q_PROPERTY(QFont name READ name NOTIFY changed)                                                \
    Q_PROPERTY(QColor name##Color READ name##Color NOTIFY changed)
    KELU_TEXT_STYLES(KELU_THEME_STYLE)
#undef KELU_THEME_STYLE

public:
    explicit KeluTheme(ModuleContext* context, QObject* parent = nullptr);
    static KeluTheme* create(QQmlEngine* engine, QJSEngine*);

    const ResolvedTheme& resolved() const {
        return m_theme;
    }

#define KELU_THEME_VALUE(type, name, path)                                                         \
    type name() const {                                                                            \
        return m_theme.path;                                                                       \
    }
    KELU_THEME_VALUES(KELU_THEME_VALUE)
#undef KELU_THEME_VALUE

    QColor sliderInputColor() const;
    QColor sliderInputBackgroundColor() const;
    QColor sliderInputIconColor() const;
    // Soft card shadow (0x29000000, offset 0/3, blur 6); none under hideDropShadow.
    QColor shadowColor() const {
        return hideDropShadow() ? QColor(0, 0, 0, 0) : QColor(0, 0, 0, 0x29);
    }
    qreal shadowBlur() const {
        return hideDropShadow() ? 0 : 6;
    }
    qreal shadowOffsetY() const {
        return hideDropShadow() ? 0 : 3;
    }
    QFont appBarTitleFont() const;
    qreal buttonWidth() const {
        return 300;
    }
    qreal buttonHeight() const {
        return 50;
    }
    qreal smallRadius() const;
    qreal mediumRadius() const;
    qreal bigRadius() const;

#define KELU_THEME_STYLE(name)                                                                     \
    QFont name() const {                                                                           \
        return fontOf(m_theme.application.textTheme.name);                                         \
    }                                                                                              \
    QColor name##Color() const {                                                                   \
        return colorOf(m_theme.application.textTheme.name);                                        \
    }
    KELU_TEXT_STYLES(KELU_THEME_STYLE)
#undef KELU_THEME_STYLE

    // A text style as a QML font (family resolved to a packaged font or the platform default).
    static QFont fontOf(const KeluTextStyle& style);
    // Its colour; styles without one use the default text colour.
    static QColor colorOf(const KeluTextStyle& style);

signals:
    void changed();

private:
    void refresh();

    ModuleContext* m_context;
    ResolvedTheme m_theme = ResolvedTheme::defaults();
    state::Subscription m_subscription;
};

} // namespace kelu
