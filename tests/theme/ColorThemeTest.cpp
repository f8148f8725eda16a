/*
 * Feeds JSON colour maps, as a host application would supply them, to ColorTheme::fromHostMap()
 * and checks the resulting fields. The tests go from no settings, through colours derived from
 * other colours, to a map that sets every key the theme reads here. Unknown keys are ignored
 * whatever they hold, while a wrong value under a known key raises ThemeValueError.
 */
#include "kelu_components/theme/ColorTheme.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <gtest/gtest.h>
#include <ostream>

using kelu::ColorTheme;
using nlohmann::json;

namespace {

// Takes 0xAARRGGBB. The QColor(QRgb) constructor would ignore the alpha, which matters for values
// such as 0x1A38BFA7.
QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

TEST(ColorTheme, EmptyOrNullColoursGiveTheDefaults) {
    for (const json& colors : {json::object(), json(nullptr)}) {
        const ColorTheme theme = ColorTheme::fromHostMap(colors);
        EXPECT_EQ(theme.keluBeige, argb(0xFFF9F7F4));
        EXPECT_EQ(theme.keluNavy, argb(0xFF172957));
        EXPECT_EQ(theme.keluBlack, argb(0xFF4F4F4F));
        EXPECT_EQ(theme.prescriptions, argb(0xFF38BFA7));
        // A light colour is its base colour with alpha 0x1A, which is 26 of 255 or about 10%.
        EXPECT_EQ(theme.prescriptionsLight, argb(0x1A38BFA7));
        EXPECT_EQ(theme.assessments, argb(0xFF3E66B9));
        EXPECT_EQ(theme.assessmentsLight, argb(0x1A3E66B9));
        EXPECT_EQ(theme.session, argb(0xFFF58E65));
        EXPECT_EQ(theme.sessionLight, argb(0x1AF58E65));
        EXPECT_EQ(theme.iconsColor, argb(0xFF172957));
        EXPECT_FALSE(theme.hideDropShadow);
        EXPECT_FALSE(theme.showAssessmentPreviewCloseIcon);
        // Swatches have no default colour: without a host value the optional stays empty.
        EXPECT_FALSE(theme.buttonBackgroundColor);
        EXPECT_FALSE(theme.sliderInputColor);
        EXPECT_FALSE(theme.sliderInputBackgroundColor);
        EXPECT_FALSE(theme.sliderInputIconColor);
        // Parsing an empty map and default construction must agree, so a default changed in one
        // place only fails here.
        EXPECT_EQ(theme, ColorTheme{});
    }
}

TEST(ColorTheme, LightColoursFollowTheResolvedBaseColours) {
    // A null entry counts as absent, so session_builder falls back to its default colour and the
    // light colour follows that default.
    const ColorTheme theme = ColorTheme::fromHostMap(
        {{"assessments", "#000000"}, {"prescriptions", "#80FF0000"}, {"session_builder", nullptr}});
    EXPECT_EQ(theme.assessments, argb(0xFF000000));
    EXPECT_EQ(theme.assessmentsLight, argb(0x1A000000));
    // The host's own alpha is replaced, not multiplied.
    EXPECT_EQ(theme.prescriptions, argb(0x80FF0000));
    // Alpha 0x80 becomes 0x1A; multiplying the two would have given about 0x0D.
    EXPECT_EQ(theme.prescriptionsLight, argb(0x1AFF0000));
    EXPECT_EQ(theme.session, argb(0xFFF58E65));
    EXPECT_EQ(theme.sessionLight, argb(0x1AF58E65));

    // Each pair follows its own base: the session colour from the host, the others default.
    const ColorTheme session = ColorTheme::fromHostMap({{"session_builder", "#00FF00"}});
    EXPECT_EQ(session.session, argb(0xFF00FF00));
    EXPECT_EQ(session.sessionLight, argb(0x1A00FF00));
    EXPECT_EQ(session.assessmentsLight, argb(0x1A3E66B9));
    EXPECT_EQ(session.prescriptionsLight, argb(0x1A38BFA7));
}

TEST(ColorTheme, ReadsEveryHostKey) {
    // Each colour differs from the others, so two keys mixed up in the reader would show as a
    // wrong field.
    const json colors = {
        {"kelu_beige", "#010101"},
        {"kelu_navy", "#020202"},
        {"kelu_black", "#030303"},
        {"prescriptions", "#040404"},
        {"prescriptions_light", "#050505"},
        {"assessments", "#060606"},
        {"assessments_light", "#070707"},
        {"session_builder", "#080808"},
        {"session_builder_light", "#090909"},
        {"icons_color", "#0A0A0A"},
        {"hide_drop_shadow", true},
        {"show_assessment_preview_close_icon", true},
        {"button_background_color", "#0B0B0B"},
        {"slider_input_color", "#0C0C0C"},
        {"slider_input_background_color", "#0D0D0D"},
        {"slider_input_icon_color", "#7F0E0E0E"},
    };
    const ColorTheme theme = ColorTheme::fromHostMap(colors);
    EXPECT_EQ(theme.keluBeige, argb(0xFF010101));
    EXPECT_EQ(theme.keluNavy, argb(0xFF020202));
    EXPECT_EQ(theme.keluBlack, argb(0xFF030303));
    EXPECT_EQ(theme.prescriptions, argb(0xFF040404));
    // A light colour given by the host wins over the derived one, which would have been 0x1A040404
    // here.
    EXPECT_EQ(theme.prescriptionsLight, argb(0xFF050505));
    EXPECT_EQ(theme.assessments, argb(0xFF060606));
    EXPECT_EQ(theme.assessmentsLight, argb(0xFF070707));
    EXPECT_EQ(theme.session, argb(0xFF080808));
    EXPECT_EQ(theme.sessionLight, argb(0xFF090909));
    EXPECT_EQ(theme.iconsColor, argb(0xFF0A0A0A));
    EXPECT_TRUE(theme.hideDropShadow);
    EXPECT_TRUE(theme.showAssessmentPreviewCloseIcon);
    // ASSERT rather than EXPECT: the lines below dereference these optionals, which is undefined
    // when one is empty.
    ASSERT_TRUE(theme.buttonBackgroundColor && theme.sliderInputColor &&
                theme.sliderInputBackgroundColor && theme.sliderInputIconColor);
    EXPECT_EQ(theme.buttonBackgroundColor->value(), 0xFF0B0B0Bu);
    EXPECT_EQ(theme.sliderInputColor->value(), 0xFF0C0C0Cu);
    EXPECT_EQ(theme.sliderInputBackgroundColor->value(), 0xFF0D0D0Du);
    // A swatch keeps the host's colour as its main value, alpha included.
    EXPECT_EQ(theme.sliderInputIconColor->value(), 0x7F0E0E0Eu);
    // Shades are opaque, so the alpha 7F of the main value turns into FF.
    EXPECT_EQ(theme.sliderInputIconColor->shade(500).rgba(), 0xFF0E0E0Eu);

    EXPECT_EQ(ColorTheme::fromHostMap(colors), theme);
    EXPECT_NE(ColorTheme::fromHostMap({{"kelu_navy", "#020203"}}), ColorTheme{});
}

TEST(ColorTheme, IgnoresUnknownKeys) {
    // Under a known key both values would throw, the number for not being text and "#zz" for not
    // being hexadecimal.
    EXPECT_EQ(ColorTheme::fromHostMap({{"primary", 12}, {"kelu_pink", "#zz"}}), ColorTheme{});
}

// One host value that must be refused. The name also becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
struct MalformedCase {
    const char* name;
    json colors;
};

// Cases print as their names in test logs.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class ColorThemeRejects : public testing::TestWithParam<MalformedCase> {};

TEST_P(ColorThemeRejects, MalformedHostValues) {
    EXPECT_THROW(ColorTheme::fromHostMap(GetParam().colors), kelu::ThemeValueError);
}

// Nothing is converted to the expected type: 0xFF172957 is the default navy as a number and is
// still refused, and a flag must be a JSON boolean, not "true" or 1. A light colour is checked
// even when its base colour is not given.
INSTANTIATE_TEST_SUITE_P(
    Values, ColorThemeRejects,
    testing::Values(MalformedCase{"NotAnObject", json::array({"#000000"})},
                    MalformedCase{"TextInsteadOfObject", json("#000000")},
                    MalformedCase{"ColourNotText", json{{"kelu_navy", 0xFF172957}}},
                    MalformedCase{"ColourNotHex", json{{"assessments", "#GG66B9"}}},
                    MalformedCase{"LightColourNotHex", json{{"assessments_light", "navy"}}},
                    MalformedCase{"SwatchNotHex", json{{"slider_input_color", ""}}},
                    MalformedCase{"FlagAsText", json{{"hide_drop_shadow", "true"}}},
                    MalformedCase{"FlagAsNumber", json{{"show_assessment_preview_close_icon", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
