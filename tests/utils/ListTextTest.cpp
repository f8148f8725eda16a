/*
 * Runs the list and text helpers of kelu over tables of inputs and compares whole results. Two
 * tables feed parameterized tests: one joins list elements with line breaks, the other turns a
 * text and a side into styled spans. The span table builds its expected values from two shared
 * styles, so a wrong style fails a case just as a wrong text does. A last plain test covers the
 * check for elements shared by two ranges.
 */
#include "kelu_components/utils/ListText.h"

#include <gtest/gtest.h>
#include <ostream>

#include <set>
#include <string>
#include <vector>

using kelu::KeluTextStyle;
using kelu::TextSpan;

namespace {

struct BreakCase {
    QStringList list;
    const char* expected;
};

// Cases print as their names in test logs.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << '"' << c.expected << '"';
}

class AddBreakLinesToList : public testing::TestWithParam<BreakCase> {};

TEST_P(AddBreakLinesToList, OneElementPerLine) {
    EXPECT_EQ(kelu::addBreakLinesToList(GetParam().list), QString::fromUtf8(GetParam().expected));
}

// An empty list gives the word "None", not an empty string. Two empty elements still count as two,
// so the single break between them remains. No break follows the last element.
INSTANTIATE_TEST_SUITE_P(Lists, AddBreakLinesToList,
                         testing::Values(BreakCase{{}, "None"}, BreakCase{{"Mat"}, "Mat"},
                                         BreakCase{{"Mat", "Band", "Kettlebell"},
                                                   "Mat\nBand\nKettlebell"},
                                         BreakCase{{"", ""}, "\n"}));

// The two styles differ in weight and colour, so a span given the wrong one compares unequal.
const KeluTextStyle kPlain{QStringLiteral("packages/kelu_components/Volte"), 500, 14, Qt::black};
const KeluTextStyle kHighlight{QStringLiteral("packages/kelu_components/Volte"), 700, 14, Qt::blue};

TextSpan plain(const char* text) {
    return {QString::fromUtf8(text), kPlain, false};
}
// The flag is true here and false in plain(), so expected spans record which part is the
// highlighted side as well as its style.
TextSpan highlight(const char* text) {
    return {QString::fromUtf8(text), kHighlight, true};
}

struct SpanCase {
    const char* name;
    const char* side;
    bool isBilateral;
    const char* text;
    // Spans in display order; a missing, extra or reordered one fails the comparison.
    std::vector<TextSpan> expected;
};

// Cases print as their names in test logs.
void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.name;
}

class GenerateListText : public testing::TestWithParam<SpanCase> {};

TEST_P(GenerateListText, HighlightsTheSide) {
    const auto& param = GetParam();
    EXPECT_EQ(kelu::generateListText(QString::fromUtf8(param.side), param.isBilateral, kPlain,
                                     kHighlight, QString::fromUtf8(param.text)),
              param.expected);
}

// A marker becomes two spans, " Left" and " Side", each with its own leading space. That is why
// "Raise your " followed by " Left" holds two spaces. Empty parts around a marker give no span, as
// OnlyMarker shows. Without a marker the side is appended only when the flag is true, and an empty
// side still leaves a highlighted " ".
INSTANTIATE_TEST_SUITE_P(
    Texts, GenerateListText,
    testing::Values(
        SpanCase{"Marker",
                 "Left",
                 false,
                 "Raise your {side} arm",
                 {plain("Raise your "), highlight(" Left"), plain(" Side"), plain(" arm")}},
        // The marker decides, not the flag.
        SpanCase{"MarkerBilateral",
                 "Right",
                 true,
                 "Raise your {side} arm",
                 {plain("Raise your "), highlight(" Right"), plain(" Side"), plain(" arm")}},
        // Only the first marker splits, so the rest holding another marker is replaced whole.
        SpanCase{"TwoMarkers",
                 "Left",
                 false,
                 "Turn {side} then {side} again",
                 {plain("Turn "), highlight(" Left"), plain(" Side"), highlight(" Left"),
                  plain(" Side")}},
        SpanCase{"OnlyMarker", "Left", false, "{side}", {highlight(" Left"), plain(" Side")}},
        SpanCase{"MarkerFirst",
                 "Right",
                 false,
                 "{side} knee up",
                 {highlight(" Right"), plain(" Side"), plain(" knee up")}},
        SpanCase{"NoMarker", "Left", false, "Squat depth", {plain("Squat depth")}},
        SpanCase{"NoMarkerBilateral",
                 "Right",
                 true,
                 "Squat depth",
                 {plain("Squat depth"), highlight(" Right"), plain(" Side")}},
        SpanCase{"EmptySide",
                 "",
                 true,
                 "Squat depth",
                 {plain("Squat depth"), highlight(" "), plain(" Side")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElementsAppearInBothList, FindsASharedElement) {
    const QStringList tags{"mobility", "core"};
    EXPECT_TRUE(kelu::elementsAppearInBothList(tags, QStringList{"strength", "core"}));
    // Elements are compared with case, so "Core" does not match "core". An empty range on either
    // side shares nothing.
    EXPECT_FALSE(kelu::elementsAppearInBothList(tags, QStringList{"Core", "strength"}));
    EXPECT_FALSE(kelu::elementsAppearInBothList(tags, QStringList{}));
    EXPECT_FALSE(kelu::elementsAppearInBothList(QStringList{}, tags));
    EXPECT_FALSE(kelu::elementsAppearInBothList(QStringList{}, QStringList{}));
    // Any two ranges whose elements compare equal.
    EXPECT_TRUE(kelu::elementsAppearInBothList(std::vector<int>{1, 2, 3}, std::set<int>{3, 9}));
    EXPECT_FALSE(kelu::elementsAppearInBothList(std::vector<int>{1, 2}, std::vector<int>{3}));
}

} // namespace
