#include "kelu_components/theme/ApplicationTheme.h"

#include "kelu_components/theme/HexColor.h"

namespace kelu {

ApplicationTheme ApplicationTheme::build(const QString& primaryColor, bool isAppBarTransparent,
                                         const QString& fontFamily, bool hideDropShadow,
                                         const ColorTheme& colors, const TextTheme& textTheme) {
    const QColor primary = HexColor::fromHex(primaryColor);

    ApplicationTheme theme;
    theme.colorScheme.primary = primary;
    // Body and display styles together cover all fifteen styles.
    theme.textTheme = textTheme.withColor(colors.keluBlack);

    theme.appBar.background = isAppBarTransparent ? QColor(Qt::transparent) : primary;
    theme.appBar.foreground = isAppBarTransparent ? primary : QColor(Qt::white);
    // The host names the title font directly, so it is not qualified by the component package.
    theme.appBar.titleStyle =
        textTheme.labelMedium.withColor(theme.appBar.foreground).withFamily(fontFamily);

    theme.filledButton.elevation = hideDropShadow ? 0 : 6;
    theme.filledButton.labelStyle = textTheme.labelLarge;

    theme.outlinedButton.borderWidth = 1;
    theme.outlinedButton.borderColor = primary;

    theme.textButton.labelStyle = textTheme.labelLarge;
    return theme;
}

} // namespace kelu
