/*
 * Holds a copy of the resolved theme from the module's container and derives from it the values
 * that need a fallback or a conversion. The constructor subscribes to the theme cell and then
 * reads it once through refresh(), which also runs on later notifications. Without a context
 * neither happens, and the getters keep answering from the default theme.
 */
#include "KeluTheme.h"

#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/theme/BorderRadius.h"

#include <QQmlEngine>

namespace kelu {

KeluTheme::KeluTheme(ModuleContext* context, QObject* parent)
    : QObject(parent)
    , m_context(context) {
    if (!m_context)
        return;
    m_subscription =
        m_context->container().listenAny(resolvedThemeProvider.cell(), [this] { refresh(); });
    refresh();
}

KeluTheme* KeluTheme::create(QQmlEngine* engine, QJSEngine*) {
    return new KeluTheme(ModuleContext::fromEngine(engine));
}

void KeluTheme::refresh() {
    // The copy is replaced before the signal goes out, because QML bindings call the getters again
    // in response to it.
    m_theme = m_context->container().read(resolvedThemeProvider.cell());
    emit changed();
}

QColor KeluTheme::sliderInputColor() const {
    const auto& c = m_theme.colors.sliderInputColor;
    return c ? c->color() : m_theme.colors.assessments;
}

QColor KeluTheme::sliderInputBackgroundColor() const {
    const auto& c = m_theme.colors.sliderInputBackgroundColor;
    // The value is in ARGB order, so the leading FF makes this fallback fully opaque, whatever the
    // theme's other colours are.
    return c ? c->color() : QColor::fromRgba(0xFFF6E0A6);
}

QColor KeluTheme::sliderInputIconColor() const {
    const auto& c = m_theme.colors.sliderInputIconColor;
    return c ? c->color() : m_theme.colors.assessments;
}

QFont KeluTheme::appBarTitleFont() const {
    // The app bar names the host's family as given; a family without a font falls back.
    QFont font = fontOf(m_theme.application.appBar.titleStyle);
    const QString& family = m_theme.application.appBar.titleStyle.family;
    // Only the family is replaced; weight and pixel size from fontOf() stay. A family with the
    // package prefix keeps the name resolved there.
    if (!family.isEmpty() && !family.startsWith(KeluTextStyle::kPackagePrefix))
        font.setFamilies({family});
    return font;
}

qreal KeluTheme::smallRadius() const {
    return kSmallBorderRadiusCircular;
}
qreal KeluTheme::mediumRadius() const {
    return kMediumBorderRadiusCircular;
}
qreal KeluTheme::bigRadius() const {
    return kBigBorderRadiusCircular;
}

QFont KeluTheme::fontOf(const KeluTextStyle& style) {
    QFont font;
    const QString family = style.resolvedFamily();
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    // Sizes are in pixels, not points, and a style without one gets 14.
    font.setPixelSize(style.size.value_or(14));
    return font;
}

QColor KeluTheme::colorOf(const KeluTextStyle& style) {
    // Alpha 0xDD is 221 of 255, so the default is black at about 87 percent.
    return style.color.value_or(QColor::fromRgba(0xDD000000));
}

} // namespace kelu
