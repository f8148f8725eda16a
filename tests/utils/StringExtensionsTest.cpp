/*
 * Checks four text helpers, each with its own table of inputs and expected strings: capitalizing a
 * text, capitalizing its words, splitting at a side marker and formatting seconds as minutes.
 * Inputs and expectations pass through UTF-8 conversion, so accented letters are compared as
 * characters, not bytes. The tables concentrate on the edges, such as empty input, repeated
 * spaces, repeated markers and negative times.
 */
#include "kelu_components/utils/StringExtensions.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

// Cases print as their names in test logs.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class ToCapitalized : public testing::TestWithParam<TextCase> {};

TEST_P(ToCapitalized, UpperFirstLowerRest) {
    EXPECT_EQ(kelu::toCapitalized(QString::fromUtf8(GetParam().input)),
              QString::fromUtf8(GetParam().expected));
}

// Only the very first character is raised, so " lead" stays as it is: its first character is a
// space. "1ST" becomes "1st" because the rest is lowered even when the first character has no
// case.
INSTANTIATE_TEST_SUITE_P(Texts, ToCapitalized,
                         testing::Values(TextCase{"", ""}, TextCase{"a", "A"},
                                         TextCase{"hELLO wORLD", "Hello world"},
                                         TextCase{" lead", " lead"}, TextCase{"ÉLAN", "Élan"},
                                         TextCase{"1ST", "1st"}));

class ToTitleCase : public testing::TestWithParam<TextCase> {};

TEST_P(ToTitleCase, CapitalisesEverySpaceSeparatedWord) {
    EXPECT_EQ(kelu::toTitleCase(QString::fromUtf8(GetParam().input)),
              QString::fromUtf8(GetParam().expected));
}

// A run of spaces shrinks to one but is not trimmed away at either end: "  upper   BODY" keeps one
// leading space and "   " becomes " ".
INSTANTIATE_TEST_SUITE_P(Texts, ToTitleCase,
                         testing::Values(TextCase{"", ""},
                                         TextCase{"full  body stretch", "Full Body Stretch"},
                                         TextCase{"  upper   BODY", " Upper Body"},
                                         TextCase{"LOWER body ", "Lower Body "}, TextCase{" ", " "},
                                         TextCase{"   ", " "},
                                         // Only the space character separates words.
                                         TextCase{"hip\tmobility-DRILL", "Hip\tmobility-drill"}));

struct SplitCase {
    const char* input;
    QStringList expected;
};

// Cases print as their names in test logs.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class ControlledSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(ControlledSplit, SplitsAtTheFirstMarkerOnly) {
    EXPECT_EQ(kelu::controlledSplit(QString::fromUtf8(GetParam().input)), GetParam().expected);
}

// A found marker gives three parts, with empty strings kept where nothing stands before or after
// it. Without one the list holds the whole text, so an empty input gives one empty string and not
// an empty list. The match needs the exact lower-case "{side}" with its closing brace.
INSTANTIATE_TEST_SUITE_P(
    Texts, ControlledSplit,
    testing::Values(SplitCase{"Raise your {side} arm", {"Raise your ", "{side}", " arm"}},
                    SplitCase{"{side}", {"", "{side}", ""}},
                    SplitCase{"Squat depth", {"Squat depth"}}, SplitCase{"", {""}},
                    SplitCase{"Turn {side} then {side} again",
                              {"Turn ", "{side}", " then {side} again"}},
                    SplitCase{"{Side} {side", {"{Side} {side"}}));

struct MinutesCase {
    qint64 seconds;
    const char* expected;
};

// Cases print as their names in test logs.
void PrintTo(const MinutesCase& c, std::ostream* os) {
    *os << c.seconds << " s";
}

class ToMinutesFormat : public testing::TestWithParam<MinutesCase> {};

TEST_P(ToMinutesFormat, MinutesAndTwoDigitSeconds) {
    EXPECT_EQ(kelu::toMinutesFormat(GetParam().seconds), QString::fromUtf8(GetParam().expected));
}

// Minutes are not carried into hours: 3725 s is 62 * 60 + 5, shown as "62:05". Minutes have no
// leading zero while seconds have two digits. Negative times are shown as zero.
INSTANTIATE_TEST_SUITE_P(Seconds, ToMinutesFormat,
                         testing::Values(MinutesCase{0, "0:00"}, MinutesCase{5, "0:05"},
                                         MinutesCase{59, "0:59"}, MinutesCase{60, "1:00"},
                                         MinutesCase{65, "1:05"}, MinutesCase{600, "10:00"},
                                         MinutesCase{3725, "62:05"}, MinutesCase{-1, "0:00"},
                                         MinutesCase{-3725, "0:00"}));

} // namespace
