/*
 * Launches a module with theme messages and reads the outcome from the QML theme singleton. One
 * harness and one theme object serve three launches in a row: valid overrides, a malformed colour,
 * then a valid colour again. Each group of checks therefore sees the theme as the latest launch
 * left it.
 */
#include "ModuleHarness.h"
#include "kelu_components/common_widgets/KeluTheme.h"
#include "kelu_components/theme/ColorThemeNotifier.h"
#include "kelu_module/ModuleRuntime.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

using kelu::test::ModuleHarness;

namespace {
// Looks the instance up in the runtime's engine by module, version and type name, so the checks
// read the object QML uses. The caller tests it for null.
kelu::KeluTheme* themeOf(ModuleHarness& h) {
    QQmlEngine* engine = h.runtime().engine();
    return engine->singletonInstance<kelu::KeluTheme*>(
        qmlTypeId("Kelu.Components", 1, 0, "KeluTheme"));
}
} // namespace

TEST(ThemeCells, LaunchMessageRepaintsAndMalformedValuesFallBackToTheDefaults) {
    ModuleHarness h;
    kelu::KeluTheme* theme = themeOf(h);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->keluNavy(), QColor::fromRgba(0xFF172957));
    EXPECT_EQ(theme->headlineLarge().pixelSize(), 28);
    EXPECT_EQ(theme->headlineLarge().families().value(0), "Inter");

    QSignalSpy repaint(theme, &kelu::KeluTheme::keluNavyChanged);
    ASSERT_TRUE(h.launch(R"({"primaryColor":"#112233","theme":{"colors":{"kelu_navy":"#010203",
        "hide_drop_shadow":true},"text_styles":{"headline_large":{"size":30,"weight":800}}}})")
                    .ok);
    EXPECT_GE(repaint.count(), 1);
    EXPECT_EQ(theme->keluNavy(), QColor::fromRgba(0xFF010203));
    EXPECT_EQ(theme->primary(), QColor::fromRgba(0xFF112233));
    EXPECT_TRUE(theme->hideDropShadow());
    EXPECT_EQ(theme->shadowBlur(), 0);
    EXPECT_EQ(theme->headlineLarge().pixelSize(), 30);
    EXPECT_EQ(theme->headlineLarge().weight(), QFont::ExtraBold);
    EXPECT_FALSE(theme->usedDefaults());

    // The colour cell fails on its own; the pages draw with the default theme.
    ASSERT_TRUE(h.launch(R"({"theme":{"colors":{"kelu_navy":"navy"}}})").ok);
    EXPECT_THROW(h.container().read(kelu::colorThemeNotifierProvider.cell()), std::exception);
    EXPECT_TRUE(theme->usedDefaults());
    EXPECT_EQ(theme->keluNavy(), QColor::fromRgba(0xFF172957));
    // The first launch's #112233 is gone too, since the defaults are now in force.
    EXPECT_EQ(theme->primary(), QColor::fromRgba(0xFF3E66B9));

    ASSERT_TRUE(h.launch(R"({"theme":{"colors":{"assessments":"#000000"}}})").ok);
    EXPECT_FALSE(theme->usedDefaults());
    // The light shade is derived: black keeps its RGB and gets alpha 0x1A, 26 of 255.
    EXPECT_EQ(theme->assessmentsLight(), QColor::fromRgba(0x1A000000));
}
