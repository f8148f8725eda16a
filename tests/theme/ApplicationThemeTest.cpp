/*
 * Builds whole application themes from host settings and compares the resulting colours, text
 * styles and button shapes. The first test passes both flags as false with default colours and
 * text; the second passes both as true with a changed black and one changed text style. The last
 * one checks that a bad primary colour stops the build with an exception.
 */
#include "kelu_components/theme/ApplicationTheme.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <gtest/gtest.h>

using kelu::ApplicationTheme;
using kelu::ColorTheme;
using kelu::TextTheme;

namespace {

TEST(ApplicationTheme, SolidAppBarInThePrimaryColour) {
    const ColorTheme colors;
    const TextTheme text = TextTheme::defaults();
    const ApplicationTheme theme =
        ApplicationTheme::build("#3E66B9", false, "Volte", false, colors, text);
    const QColor primary = QColor::fromRgba(0xFF3E66B9);

    // The members not named here keep their default initialisers, so this comparison covers them
    // too; the next two lines pin two of those defaults to numbers.
    EXPECT_EQ(theme.colorScheme, (ApplicationTheme::ColorScheme{.primary = primary}));
    EXPECT_EQ(theme.colorScheme.secondary.rgba(), 0xFF03DAC6u);
    EXPECT_EQ(theme.colorScheme.error.rgba(), 0xFFB00020u);
    EXPECT_EQ(theme.pageBackground, QColor(Qt::white));
    EXPECT_EQ(theme.textTheme, text.withColor(colors.keluBlack));
    EXPECT_EQ(theme.textTheme.bodySmall.color, colors.keluBlack);
    EXPECT_EQ(theme.textTheme.displayLarge.color, colors.keluBlack);

    EXPECT_EQ(theme.appBar.background, primary);
    EXPECT_EQ(theme.appBar.foreground, QColor(Qt::white));
    EXPECT_TRUE(theme.appBar.centerTitle);
    EXPECT_EQ(theme.appBar.titleStyle, text.labelMedium.withColor(Qt::white).withFamily("Volte"));

    EXPECT_EQ(theme.filledButton.fixedSize, QSizeF(300, 50));
    EXPECT_EQ(theme.filledButton.cornerRadius, 0);
    EXPECT_EQ(theme.filledButton.elevation, 6);
    // Button labels equal the style passed in, without the keluBlack colour that theme.textTheme
    // received.
    EXPECT_EQ(theme.filledButton.labelStyle, text.labelLarge);
    EXPECT_EQ(theme.outlinedButton.fixedSize, QSizeF(300, 50));
    EXPECT_EQ(theme.outlinedButton.borderWidth, 1);
    EXPECT_EQ(theme.outlinedButton.borderColor, primary);
    EXPECT_EQ(theme.textButton.fixedSize, QSizeF(300, 50));
    EXPECT_EQ(theme.textButton.labelStyle, text.labelLarge);
}

TEST(ApplicationTheme, TransparentAppBarAndNoShadows) {
    ColorTheme colors;
    colors.keluBlack = Qt::red;
    const TextTheme text = TextTheme::fromHostMap({{"label_medium", {{"size", 13}}}});
    const ApplicationTheme theme =
        ApplicationTheme::build("80102030", true, "Serif", true, colors, text);

    // Eight digits carry their own alpha: 80 is the alpha and 102030 the colour.
    EXPECT_EQ(theme.colorScheme.primary.rgba(), 0x80102030u);
    EXPECT_EQ(theme.appBar.background.alpha(), 0);
    EXPECT_EQ(theme.appBar.foreground.rgba(), 0x80102030u);
    // The host's font family is used as given, not qualified by the component package.
    EXPECT_EQ(theme.appBar.titleStyle.family, QStringLiteral("Serif"));
    // The size comes from the host's label_medium entry, while family and colour are overridden.
    EXPECT_EQ(theme.appBar.titleStyle.size, 13);
    EXPECT_EQ(theme.appBar.titleStyle.color, theme.appBar.foreground);
    EXPECT_EQ(theme.filledButton.elevation, 0);
    // title_medium is not in the host map, so the recolouring must also reach styles left at their
    // defaults.
    EXPECT_EQ(theme.textTheme.titleMedium.color, QColor(Qt::red));
}

TEST(ApplicationTheme, RejectsAPrimaryColourThatIsNotHexadecimal) {
    EXPECT_THROW(
        ApplicationTheme::build("blue", false, "Volte", false, ColorTheme{}, TextTheme::defaults()),
        kelu::ThemeValueError);
}

} // namespace
