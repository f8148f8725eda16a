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

class ModuleContext;

// The host's theme for QML, one per engine: colours, the fifteen text styles (a font and a
// colour each), the app bar and button looks, radii and shadows. Every property changes
// together when a launch message brings another theme, so every page redraws.
class KeluTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

#define KELU_THEME_COLOR(name) Q_PROPERTY(QColor name READ name NOTIFY changed)
    KELU_THEME_COLOR(keluBeige)
    KELU_THEME_COLOR(keluNavy)
    KELU_THEME_COLOR(keluBlack)
    KELU_THEME_COLOR(prescriptions)
    KELU_THEME_COLOR(prescriptionsLight)
    KELU_THEME_COLOR(assessments)
    KELU_THEME_COLOR(assessmentsLight)
    KELU_THEME_COLOR(session)
    KELU_THEME_COLOR(sessionLight)
    KELU_THEME_COLOR(iconsColor)
    KELU_THEME_COLOR(sliderInputColor)
    KELU_THEME_COLOR(sliderInputBackgroundColor)
    KELU_THEME_COLOR(sliderInputIconColor)
    KELU_THEME_COLOR(primary)
    KELU_THEME_COLOR(onPrimary)
    KELU_THEME_COLOR(pageBackground)
    KELU_THEME_COLOR(appBarBackground)
    KELU_THEME_COLOR(appBarForeground)
    KELU_THEME_COLOR(shadowColor)
    KELU_THEME_COLOR(outline)
#undef KELU_THEME_COLOR
    Q_PROPERTY(bool hideDropShadow READ hideDropShadow NOTIFY changed)
    Q_PROPERTY(
        bool showAssessmentPreviewCloseIcon READ showAssessmentPreviewCloseIcon NOTIFY changed)
    Q_PROPERTY(bool usedDefaults READ usedDefaults NOTIFY changed)
    Q_PROPERTY(qreal shadowBlur READ shadowBlur NOTIFY changed)
    Q_PROPERTY(qreal shadowOffsetY READ shadowOffsetY NOTIFY changed)
    Q_PROPERTY(qreal buttonElevation READ buttonElevation NOTIFY changed)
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

    QColor keluBeige() const {
        return m_theme.colors.keluBeige;
    }
    QColor keluNavy() const {
        return m_theme.colors.keluNavy;
    }
    QColor keluBlack() const {
        return m_theme.colors.keluBlack;
    }
    QColor prescriptions() const {
        return m_theme.colors.prescriptions;
    }
    QColor prescriptionsLight() const {
        return m_theme.colors.prescriptionsLight;
    }
    QColor assessments() const {
        return m_theme.colors.assessments;
    }
    QColor assessmentsLight() const {
        return m_theme.colors.assessmentsLight;
    }
    QColor session() const {
        return m_theme.colors.session;
    }
    QColor sessionLight() const {
        return m_theme.colors.sessionLight;
    }
    QColor iconsColor() const {
        return m_theme.colors.iconsColor;
    }
    QColor sliderInputColor() const;
    QColor sliderInputBackgroundColor() const;
    QColor sliderInputIconColor() const;
    QColor primary() const {
        return m_theme.application.colorScheme.primary;
    }
    QColor onPrimary() const {
        return m_theme.application.colorScheme.onPrimary;
    }
    QColor pageBackground() const {
        return m_theme.application.pageBackground;
    }
    QColor appBarBackground() const {
        return m_theme.application.appBar.background;
    }
    QColor appBarForeground() const {
        return m_theme.application.appBar.foreground;
    }
    // Soft card shadow (0x29000000, offset 0/3, blur 6); none under hideDropShadow.
    QColor shadowColor() const {
        return hideDropShadow() ? QColor(0, 0, 0, 0) : QColor(0, 0, 0, 0x29);
    }
    // The edge of a raised surface that draws no shadow.
    QColor outline() const {
        return m_theme.application.colorScheme.outline;
    }
    qreal shadowBlur() const {
        return hideDropShadow() ? 0 : 6;
    }
    qreal shadowOffsetY() const {
        return hideDropShadow() ? 0 : 3;
    }
    qreal buttonElevation() const {
        return m_theme.application.filledButton.elevation;
    }
    bool hideDropShadow() const {
        return m_theme.colors.hideDropShadow;
    }
    bool showAssessmentPreviewCloseIcon() const {
        return m_theme.colors.showAssessmentPreviewCloseIcon;
    }
    bool usedDefaults() const {
        return m_theme.usedDefaults;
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
