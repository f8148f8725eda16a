/*
 * Checks how host JSON turns into text styles, first one entry at a time through getTextStyle()
 * and then as a whole map through TextTheme::fromHostMap(). Styles the host does not mention keep
 * the packaged defaults, and values of the wrong kind raise ThemeValueError. The last tests cover
 * KeluTextStyle itself: which family names lead to the bundled font, and which fields count in a
 * comparison.
 */
#include "kelu_components/theme/TextTheme.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <gtest/gtest.h>
#include <ostream>

using kelu::getTextStyle;
using kelu::KeluTextStyle;
using kelu::TextTheme;
using nlohmann::json;

namespace {

// Builds an expected style without a colour, since parsed styles carry none until withColor() is
// applied.
KeluTextStyle style(QString family, int weight, std::optional<int> size) {
    return KeluTextStyle{std::move(family), weight, size, std::nullopt};
}

// The qualified form of the host's font name "Volte": parsing puts the package prefix in front of
// the name.
const QString kVolte = QStringLiteral("packages/kelu_components/Volte");

TEST(TextTheme, DefaultsAreThePackagedStyles) {
    const TextTheme theme = TextTheme::fromHostMap(json::object());
    EXPECT_EQ(theme, TextTheme::fromHostMap(nullptr));
    EXPECT_EQ(theme, TextTheme::defaults());
    EXPECT_EQ(theme.displayLarge, style(kVolte, 800, 45));
    EXPECT_EQ(theme.displayMedium, style(kVolte, 700, 45));
    EXPECT_EQ(theme.displaySmall, style(kVolte, 700, 36));
    EXPECT_EQ(theme.headlineLarge, style(kVolte, 700, 28));
    EXPECT_EQ(theme.headlineMedium, style(kVolte, 600, 24));
    EXPECT_EQ(theme.headlineSmall, style(kVolte, 600, 22));
    EXPECT_EQ(theme.titleLarge, style(kVolte, 700, 16));
    EXPECT_EQ(theme.titleMedium, style(kVolte, 400, 16));
    EXPECT_EQ(theme.titleSmall, style(kVolte, 600, 14));
    EXPECT_EQ(theme.bodyLarge, style(kVolte, 500, 14));
    EXPECT_EQ(theme.bodyMedium, style(kVolte, 500, 12));
    EXPECT_EQ(theme.bodySmall, style(kVolte, 500, 12));
    EXPECT_EQ(theme.labelLarge, style(kVolte, 600, 15));
    EXPECT_EQ(theme.labelMedium, style(kVolte, 600, 12));
    EXPECT_EQ(theme.labelSmall, style(kVolte, 700, 10));
    // These two defaults are the same style, so a mix-up between them cannot be seen in this test;
    // the test with a different size for each key can tell them apart.
    EXPECT_EQ(theme.bodySmall, TextTheme::defaults().bodyMedium);
}

// One JSON entry and the complete style it must give, including the members the entry leaves out.
struct EntryCase {
    const char* name;
    json entry;
    KeluTextStyle expected;
};

// Cases print as their names in test logs.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class TextStyleEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(TextStyleEntry, MapsToAStyle) {
    EXPECT_EQ(getTextStyle(GetParam().entry), GetParam().expected);
}

// Missing and null members give the same result: no family, weight 400 and no size. A whole-number
// weight counts only when it is one of the steps 100, 200 and so on up to 900; others become 400
// instead of the nearest step, so 650 gives neither 600 nor 700. Any font name gets the package
// prefix, not just the packaged one.
INSTANTIATE_TEST_SUITE_P(
    Entries, TextStyleEntry,
    testing::Values(
        EntryCase{"AllMembers", json{{"font", "Volte"}, {"weight", 300}, {"size", 20}},
                  style(kVolte, 300, 20)},
        EntryCase{"OtherFont", json{{"font", "Serif"}, {"weight", 900}},
                  style("packages/kelu_components/Serif", 900, std::nullopt)},
        EntryCase{"SizeWithoutFont", json{{"size", 18}}, style(QString(), 400, 18)},
        EntryCase{"Empty", json::object(), style(QString(), 400, std::nullopt)},
        EntryCase{"NullMembers", json{{"font", nullptr}, {"weight", nullptr}, {"size", nullptr}},
                  style(QString(), 400, std::nullopt)},
        EntryCase{"WeightBetweenSteps", json{{"weight", 650}}, style(QString(), 400, std::nullopt)},
        EntryCase{"WeightBelowRange", json{{"weight", 0}}, style(QString(), 400, std::nullopt)},
        EntryCase{"WeightAboveRange", json{{"weight", 1000}}, style(QString(), 400, std::nullopt)},
        EntryCase{"WeightLowest", json{{"weight", 100}}, style(QString(), 100, std::nullopt)}),
    [](const auto& info) { return std::string(info.param.name); });

// The first half shows that an entry replaces a style as a whole and that null leaves the default;
// the second half ties each key to its own field.
TEST(TextTheme, EachHostKeyReplacesItsStyleOnly) {
    const TextTheme theme = TextTheme::fromHostMap(
        {{"title_small", {{"font", "Volte"}, {"size", 18}}}, {"label_small", nullptr}});
    TextTheme expected = TextTheme::defaults();
    // The weight is 400, not the 600 of the default title_small: members missing from an entry are
    // not filled in from the style it replaces.
    expected.titleSmall = style(kVolte, 400, 18);
    EXPECT_EQ(theme, expected);

    // The order must match the styles array below, because the loop pairs the two by index.
    const char* keys[] = {"display_large",   "display_medium", "display_small", "headline_large",
                          "headline_medium", "headline_small", "title_large",   "title_medium",
                          "title_small",     "body_large",     "body_medium",   "body_small",
                          "label_large",     "label_medium",   "label_small"};
    json all = json::object();
    int size = 1;
    // The sizes run from 1 for display_large to 15 for label_small, so a key stored in the wrong
    // field shows as a wrong size.
    for (const char* key : keys)
        all[key] = {{"size", size++}};
    const TextTheme host = TextTheme::fromHostMap(all);
    // These point into host, which must stay alive and unchanged until the loop ends.
    const KeluTextStyle* styles[] = {&host.displayLarge,  &host.displayMedium,  &host.displaySmall,
                                     &host.headlineLarge, &host.headlineMedium, &host.headlineSmall,
                                     &host.titleLarge,    &host.titleMedium,    &host.titleSmall,
                                     &host.bodyLarge,     &host.bodyMedium,     &host.bodySmall,
                                     &host.labelLarge,    &host.labelMedium,    &host.labelSmall};
    // For example, title_small is at index 8 and must have size 9. The bound has to grow with both
    // arrays when a style is added.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(*styles[i], style(QString(), 400, i + 1)) << keys[i];
}

// Here the JSON is the whole styles map, not a single entry, so the outer type can be wrong too.
struct MalformedCase {
    const char* name;
    json styles;
};

// Cases print as their names in test logs.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class TextThemeRejects : public testing::TestWithParam<MalformedCase> {};

TEST_P(TextThemeRejects, MalformedHostValues) {
    EXPECT_THROW(TextTheme::fromHostMap(GetParam().styles), kelu::ThemeValueError);
}

// Wrong types throw, unlike a whole-number weight off the steps, which quietly becomes 400: 650 is
// accepted but 700.5 is not. Sizes have no such fallback, so 0 and -3 throw as well.
INSTANTIATE_TEST_SUITE_P(
    Values, TextThemeRejects,
    testing::Values(MalformedCase{"NotAnObject", json::array()},
                    MalformedCase{"EntryNotAnObject", json{{"body_large", "Volte"}}},
                    MalformedCase{"FontNotText", json{{"body_large", {{"font", 3}}}}},
                    MalformedCase{"WeightAsText", json{{"body_large", {{"weight", "700"}}}}},
                    MalformedCase{"WeightFractional", json{{"body_large", {{"weight", 700.5}}}}},
                    MalformedCase{"SizeAsText", json{{"body_large", {{"size", "14"}}}}},
                    MalformedCase{"SizeFractional", json{{"body_large", {{"size", 14.5}}}}},
                    MalformedCase{"SizeZero", json{{"body_large", {{"size", 0}}}}},
                    MalformedCase{"SizeNegative", json{{"body_large", {{"size", -3}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole qualified name has to match: neither the prefix with another font nor "Volte" without
// the prefix is enough. Every other name gives an empty family.
TEST(KeluTextStyle, ResolvesOnlyThePackagedFamilyToTheBundledFont) {
    EXPECT_EQ(style(kVolte, 400, 12).resolvedFamily(), QStringLiteral("Inter"));
    EXPECT_EQ(style("packages/kelu_components/Serif", 400, 12).resolvedFamily(), QString());
    EXPECT_EQ(style("Volte", 400, 12).resolvedFamily(), QString());
    EXPECT_EQ(style(QString(), 400, 12).resolvedFamily(), QString());
}

// Each unequal pair differs in one field only, in the order weight, size, family and colour, so a
// field left out of the comparison makes exactly one line fail.
TEST(KeluTextStyle, EqualityCoversEveryField) {
    const KeluTextStyle base = style(kVolte, 400, 12);
    EXPECT_NE(base, style(kVolte, 500, 12));
    EXPECT_NE(base, style(kVolte, 400, std::nullopt));
    EXPECT_NE(base, style("x", 400, 12));
    EXPECT_NE(base, base.withColor(Qt::black));
    EXPECT_EQ(base.withColor(Qt::black), base.withColor(Qt::black));
}

} // namespace
