/*
 * Flattens the resolved theme into the one record QML draws with. Construction subscribes to the
 * theme provider and shows a first view; each later notification runs refresh(), which rebuilds
 * the whole view through viewOf(). Without a context the default theme is shown once and nothing
 * is subscribed.
 */
#include "KeluTheme.h"

#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/theme/BorderRadius.h"

#include <QQmlEngine>

namespace kelu {

KeluTheme::KeluTheme(ModuleContext* context, QObject* parent)
    : QObject(parent)
    , m_context(context) {
    if (!m_context) {
        show(viewOf(ResolvedTheme::defaults()));
        return;
    }
    m_subscription =
        m_context->container().listenAny(resolvedThemeProvider.cell(), [this] { refresh(); });
    refresh();
}

KeluTheme* KeluTheme::create(QQmlEngine* engine, QJSEngine*) {
    return new KeluTheme(ModuleContext::fromEngine(engine));
}

// Dereferences m_context unchecked: both callers exist only past the constructor's null return.
void KeluTheme::refresh() {
    show(viewOf(m_context->container().read(resolvedThemeProvider.cell())));
}

KeluThemeView KeluTheme::viewOf(const ResolvedTheme& theme) {
    KeluThemeView::Fields view;
// Expands to one assignment per table row, such as view.primary =
// theme.application.colorScheme.primary; the ~ merely fills A, which this macro drops.
#define KELU_THEME_READ_VALUE(A, type, name, path) view.name = theme.path;
    KELU_THEME_VALUES(KELU_THEME_READ_VALUE, ~)
#undef KELU_THEME_READ_VALUE
    const ColorTheme& colors = theme.colors;
    view.sliderInputColor =
        colors.sliderInputColor ? colors.sliderInputColor->color() : colors.assessments;
    // Unlike the other two slider colours, this one falls back to a fixed opaque colour and not to
    // the assessments colour.
    view.sliderInputBackgroundColor = colors.sliderInputBackgroundColor
                                          ? colors.sliderInputBackgroundColor->color()
                                          : QColor::fromRgba(0xFFF6E0A6);
    view.sliderInputIconColor =
        colors.sliderInputIconColor ? colors.sliderInputIconColor->color() : colors.assessments;
    // Soft card shadow (0x29000000, offset 0/3, blur 6).
    const bool shadow = !colors.hideDropShadow;
    view.shadowColor = QColor(0, 0, 0, shadow ? 0x29 : 0);
    view.shadowBlur = shadow ? 6 : 0;
    view.shadowOffsetY = shadow ? 3 : 0;
    // The app bar names the host's family as given; a family without a font falls back.
    const KeluTextStyle& title = theme.application.appBar.titleStyle;
    view.appBarTitleFont = fontOf(title);
    // Replaces just the family, so the weight and size from fontOf() stay. A name with the package
    // prefix keeps the family fontOf() resolved.
    if (!title.family.isEmpty() && !title.family.startsWith(KeluTextStyle::kPackagePrefix))
        view.appBarTitleFont.setFamilies({title.family});
// Each style fills two fields: bodyLarge sets view.bodyLarge and view.bodyLargeColor.
#define KELU_THEME_READ_STYLE(A, name)                                                             \
    view.name = fontOf(theme.application.textTheme.name);                                          \
    view.name##Color = colorOf(theme.application.textTheme.name);
    KELU_TEXT_STYLES(KELU_THEME_READ_STYLE, ~)
#undef KELU_THEME_READ_STYLE
    return KeluThemeView(std::move(view));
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
    // An empty result leaves QFont's default family in place.
    const QString family = style.resolvedFamily();
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setPixelSize(style.size.value_or(14));
    return font;
}

QColor KeluTheme::colorOf(const KeluTextStyle& style) {
    // The fallback is black at alpha 0xDD, 221 of 255 or about 87% opaque.
    return style.color.value_or(QColor::fromRgba(0xDD000000));
}

} // namespace kelu
