// What the pages draw with for a resolved theme (KeluTheme::viewOf, as a table), and the theme
// object of a module made without a QML engine: a launch message that changes one value
// signals that value's property and no other.
#include "BareModule.h"
#include "kelu_components/common_widgets/KeluTheme.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

using namespace kelu;

namespace {

// The second argument stays empty, as the cases below compare just the main value.
MaterialColor material(QRgb value) {
    return MaterialColor(value, {});
}

// An omitted size or colour stays unset in the style rather than becoming zero or black, so a case
// can check what the view falls back to.
KeluTextStyle style(QString family, int weight, std::optional<int> size = std::nullopt,
                    std::optional<QColor> color = std::nullopt) {
    KeluTextStyle s;
    s.family = std::move(family);
    s.weight = weight;
    s.size = size;
    s.color = color;
    return s;
}

// One row of the mapping table: `change` edits a default theme and `check` inspects the resulting
// view. `change` may be empty, but `check` must be set, because calling an empty std::function
// throws.
struct Case {
    const char* name;
    std::function<void(ResolvedTheme&)> change;
    std::function<void(const KeluThemeView&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// otherwise failures would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class KeluThemeViewMapping : public ::testing::TestWithParam<Case> {};

// Each case starts from fresh defaults and calls viewOf() directly, with no module or launch
// message, so a failure here points at the mapping and not at parsing or signals.
TEST_P(KeluThemeViewMapping, DrawsWithWhatTheThemeResolvedTo) {
    ResolvedTheme theme = ResolvedTheme::defaults();
    if (GetParam().change)
        GetParam().change(theme);
    GetParam().check(KeluTheme::viewOf(theme));
}

// Black at alpha 0xDD, 221 of 255 or about 87% opaque: what a text style without a colour is drawn
// with.
const QColor kTextDefault = QColor::fromRgba(0xDD000000);

INSTANTIATE_TEST_SUITE_P(
    Themes, KeluThemeViewMapping,
    ::testing::Values(
        Case{"DefaultsDrawASoftShadowAndTheAssessmentsColourOnTheSlider",
             {},
             [](const KeluThemeView& v) {
                 EXPECT_EQ(v.keluNavy(), QColor::fromRgba(0xFF172957));
                 EXPECT_EQ(v.pageBackground(),
                           ResolvedTheme::defaults().application.pageBackground);
                 // Alpha 0x29 is 41 of 255, a shadow of about 16% black.
                 EXPECT_EQ(v.shadowColor(), QColor(0, 0, 0, 0x29));
                 EXPECT_EQ(v.shadowBlur(), 6);
                 EXPECT_EQ(v.shadowOffsetY(), 3);
                 // No slider colours are set here, so the input and its icon take the assessments
                 // colour, while the background has a default of its own.
                 EXPECT_EQ(v.sliderInputColor(), QColor::fromRgba(0xFF3E66B9));
                 EXPECT_EQ(v.sliderInputIconColor(), QColor::fromRgba(0xFF3E66B9));
                 EXPECT_EQ(v.sliderInputBackgroundColor(), QColor::fromRgba(0xFFF6E0A6));
                 EXPECT_EQ(v.headlineLarge().families().value(0), "Inter");
                 EXPECT_EQ(v.headlineLarge().pixelSize(), 28);
                 EXPECT_FALSE(v.hideDropShadow());
                 EXPECT_FALSE(v.usedDefaults());
             }},
        Case{"HideDropShadowDrawsNone", [](ResolvedTheme& t) { t.colors.hideDropShadow = true; },
             [](const KeluThemeView& v) {
                 EXPECT_TRUE(v.hideDropShadow());
                 // The flag also reaches the values used for drawing: colour, blur and offset all
                 // drop to zero, where the defaults are 0x29 alpha, 6 and 3.
                 EXPECT_EQ(v.shadowColor(), QColor(0, 0, 0, 0));
                 EXPECT_EQ(v.shadowBlur(), 0);
                 EXPECT_EQ(v.shadowOffsetY(), 0);
             }},
        Case{"TheSliderFollowsAnotherAssessmentsColour",
             [](ResolvedTheme& t) { t.colors.assessments = QColor::fromRgba(0xFF010203); },
             [](const KeluThemeView& v) {
                 EXPECT_EQ(v.assessments(), QColor::fromRgba(0xFF010203));
                 EXPECT_EQ(v.sliderInputColor(), QColor::fromRgba(0xFF010203));
                 EXPECT_EQ(v.sliderInputIconColor(), QColor::fromRgba(0xFF010203));
                 // Still the default: the slider background does not derive from the assessments
                 // colour.
                 EXPECT_EQ(v.sliderInputBackgroundColor(), QColor::fromRgba(0xFFF6E0A6));
             }},
        Case{"TheHostsSliderColoursWinEachOnItsOwn",
             [](ResolvedTheme& t) {
                 // Three different colours, so that a mix-up between the fields would show.
                 t.colors.sliderInputColor = material(0xFF112233);
                 t.colors.sliderInputBackgroundColor = material(0xFF445566);
                 t.colors.sliderInputIconColor = material(0xFF778899);
             },
             [](const KeluThemeView& v) {
                 EXPECT_EQ(v.sliderInputColor(), QColor::fromRgba(0xFF112233));
                 EXPECT_EQ(v.sliderInputBackgroundColor(), QColor::fromRgba(0xFF445566));
                 EXPECT_EQ(v.sliderInputIconColor(), QColor::fromRgba(0xFF778899));
             }},
        Case{"AStyleWithoutColourOrSizeDrawsTheDefaults",
             [](ResolvedTheme& t) { t.application.textTheme.bodySmall = style("", 700); },
             [](const KeluThemeView& v) {
                 // The style gives only a weight. Its unset colour and size become the default
                 // text colour and 14 pixels, and its empty family leaves the families of a plain
                 // QFont.
                 EXPECT_EQ(v.bodySmallColor(), kTextDefault);
                 EXPECT_EQ(v.bodySmall().pixelSize(), 14);
                 EXPECT_EQ(v.bodySmall().weight(), QFont::Bold);
                 EXPECT_EQ(v.bodySmall().families(), QFont().families()) << "the platform's font";
             }},
        Case{"EachStyleIsItsOwnFontAndColour",
             [](ResolvedTheme& t) {
                 t.application.textTheme.labelSmall =
                     style(KeluTextStyle::kPackagedFamily, 300, 9, QColor::fromRgba(0xFF00FF00));
             },
             [](const KeluThemeView& v) {
                 EXPECT_EQ(v.labelSmall().families().value(0), "Inter");
                 EXPECT_EQ(v.labelSmall().pixelSize(), 9);
                 EXPECT_EQ(v.labelSmall().weight(), QFont::Light);
                 EXPECT_EQ(v.labelSmallColor(), QColor::fromRgba(0xFF00FF00));
                 // The neighbouring style must keep its own colour, which would fail if both were
                 // read from the same entry.
                 EXPECT_NE(v.labelMediumColor(), QColor::fromRgba(0xFF00FF00));
             }},
        Case{
            "TheAppBarNamesTheHostsFamilyAsGiven",
            [](ResolvedTheme& t) { t.application.appBar.titleStyle = style("Host Sans", 400, 21); },
            [](const KeluThemeView& v) {
                // A family without the package prefix is passed on unchanged, and as the only
                // entry of the list.
                EXPECT_EQ(v.appBarTitleFont().families(), QStringList{"Host Sans"});
                EXPECT_EQ(v.appBarTitleFont().pixelSize(), 21);
            }},
        Case{"TheAppBarDrawsThePackagedFamilyWithTheBundledFont",
             [](ResolvedTheme& t) {
                 t.application.appBar.titleStyle = style(KeluTextStyle::kPackagedFamily, 400, 20);
             },
             [](const KeluThemeView& v) {
                 // The packaged name itself never reaches the font; the view replaces it with the
                 // bundled family.
                 EXPECT_EQ(v.appBarTitleFont().families(), QStringList{"Inter"});
             }},
        Case{"AnUnknownPackagedFamilyFallsBackToThePlatformsFont",
             [](ResolvedTheme& t) {
                 // Carries the package prefix but names no bundled family. The view then gives the
                 // families of a plain QFont instead of asking for a font by the prefixed name.
                 t.application.appBar.titleStyle =
                     style(KeluTextStyle::kPackagePrefix + "Other", 400);
             },
             [](const KeluThemeView& v) {
                 EXPECT_EQ(v.appBarTitleFont().families(), QFont().families());
             }},
        Case{"ValuesReadStraightFromTheTheme",
             [](ResolvedTheme& t) {
                 t.colors.showAssessmentPreviewCloseIcon = true;
                 t.usedDefaults = true;
                 t.application.filledButton.elevation = 4;
                 t.application.colorScheme.outline = QColor::fromRgba(0xFF0A0B0C);
                 t.application.appBar.foreground = QColor::fromRgba(0xFF0D0E0F);
             },
             [](const KeluThemeView& v) {
                 EXPECT_TRUE(v.showAssessmentPreviewCloseIcon());
                 EXPECT_TRUE(v.usedDefaults());
                 EXPECT_EQ(v.buttonElevation(), 4);
                 EXPECT_EQ(v.outline(), QColor::fromRgba(0xFF0A0B0C));
                 EXPECT_EQ(v.appBarForeground(), QColor::fromRgba(0xFF0D0E0F));
             }}),
    [](const auto& info) { return std::string(info.param.name); });

// The change signals of a theme: which fired since the last look.
class ThemeSignals {
public:
    // Puts one spy on each property KeluTheme itself declares. Starting at propertyOffset() leaves
    // out inherited ones such as objectName, and properties without a notify signal are skipped
    // because there is nothing to watch.
    explicit ThemeSignals(KeluTheme& theme) {
        const QMetaObject* meta = theme.metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                m_spies[property.name()] =
                    std::make_unique<QSignalSpy>(&theme, property.notifySignal());
        }
    }
    // Returns the names signalled since the last call and clears the spies, so every step starts
    // from nothing. A property that signalled twice appears once.
    std::set<std::string> fired() {
        std::set<std::string> names;
        for (auto& [name, spy] : m_spies) {
            if (!spy->isEmpty())
                names.insert(name);
            spy->clear();
        }
        return names;
    }
    std::size_t watched() const { return m_spies.size(); }

private:
    std::map<std::string, std::unique_ptr<QSignalSpy>> m_spies;
};

// Sends launch messages in sequence to one live theme and compares the signals of each with what
// changed since the previous message. The steps build on each other, so moving or removing one
// changes what the later ones must expect.
TEST(KeluThemeObject, EachValueSignalsOnlyWhenItChanged) {
    test::BareModule module;
    using Names = std::set<std::string>;
    // Declared after the module, so it is destroyed first, while the context it points to still
    // exists.
    KeluTheme theme(&module.context);
    EXPECT_EQ(theme.view(), KeluTheme::viewOf(ResolvedTheme::defaults()));
    // Made once the theme is complete, so signals raised during its construction are not counted.
    ThemeSignals signal(theme);
    // Guards the steps below: with few or no spies, a property that signals wrongly would go
    // unnoticed.
    EXPECT_GT(signal.watched(), 50u) << "every value but the constants has a signal";

    struct Step {
        const char* message;
        Names fired;
    };
    // Repeats the navy and shadow settings because a message replaces the whole theme; leaving
    // them out would reset them and raise their signals too.
    const char* themed = R"({"theme":{"colors":{"kelu_navy":"#010203","hide_drop_shadow":true},
                             "text_styles":{"label_small":{"size":30}}}})";
    // One flag in the message moves five values, the button elevation among them.
    const Names shadows = {"hideDropShadow", "shadowColor", "shadowBlur", "shadowOffsetY",
                           "buttonElevation"};
    const Step steps[] = {
        {R"({"theme":{"colors":{"kelu_navy":"#010203"}}})", {"keluNavy"}},
        {R"({"theme":{"colors":{"kelu_navy":"#010203"}}})", {}},
        {R"({"theme":{"colors":{"kelu_navy":"#010203","hide_drop_shadow":true}}})", shadows},
        {themed, {"labelSmall"}},
        {R"({"userId":"someone","theme":{"colors":{"kelu_navy":"#010203","hide_drop_shadow":true},
             "text_styles":{"label_small":{"size":30}}}})",
         {}},
        // A message without a theme brings the default one back.
        {R"({"userId":"someone"})",
         {"keluNavy", "labelSmall", "hideDropShadow", "shadowColor", "shadowBlur", "shadowOffsetY",
          "buttonElevation"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        // No events are processed before the signals are read, so the theme must update within
        // this call.
        module.launch(step.message);
        // Comparing whole sets catches an unexpected signal as well as a missing one.
        EXPECT_EQ(signal.fired(), step.fired);
        // Compares addresses, not text: it holds for the one step built from the `themed` pointer,
        // where navy, label size and hidden shadow are all in force.
        if (step.message == themed) {
            EXPECT_EQ(theme.keluNavy(), QColor::fromRgba(0xFF010203));
            EXPECT_EQ(theme.labelSmall().pixelSize(), 30);
            EXPECT_EQ(theme.shadowBlur(), 0);
        }
    }
    // Signals alone would not show a wrong value, so the full view is compared once more after the
    // message without a theme.
    EXPECT_EQ(theme.view(), KeluTheme::viewOf(ResolvedTheme::defaults()));
}

// With a null context there are no launch messages to follow, yet the properties must still give
// the default values.
TEST(KeluThemeWithoutAModule, DrawsWithTheDefaults) {
    KeluTheme theme(nullptr);
    EXPECT_EQ(theme.view(), KeluTheme::viewOf(ResolvedTheme::defaults()));
    EXPECT_EQ(theme.buttonHeight(), 50);
}

} // namespace
