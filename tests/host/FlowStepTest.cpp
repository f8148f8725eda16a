/*
 * Checks how FlowStep::parse reads one line of text as a step, from two tables of cases. Lines
 * that parse are compared by kind, text, time and distances; lines that are refused must throw
 * std::invalid_argument with the exact message. Each row's label goes into its test's name, so
 * labels must be unique within a table and hold only characters GoogleTest takes in a name.
 */
#include "FlowStep.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using kelu::host::FlowStep;
using Kind = FlowStep::Kind;

namespace {
// A step that has no use for a field still states it: "back" must give an empty text, 0 ms and no
// distance.
struct ParseCase {
    const char* label;
    const char* line;
    Kind kind;
    const char* text;
    int ms;
    int dx;
    int dy;
};

// GoogleTest finds this by the argument's type, so it has to stay in that type's namespace;
// without it a failure prints the struct as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.line;
}

class FlowStepParse : public ::testing::TestWithParam<ParseCase> {};
} // namespace

TEST_P(FlowStepParse, ReadsTheStep) {
    const ParseCase& c = GetParam();
    const std::optional<FlowStep> step = FlowStep::parse(QString::fromUtf8(c.line));
    // Stops the test here, since the checks below read through the optional.
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->kind, c.kind);
    EXPECT_EQ(step->text, QString::fromUtf8(c.text));
    EXPECT_EQ(step->ms, c.ms);
    EXPECT_EQ(step->dx, c.dx);
    EXPECT_EQ(step->dy, c.dy);
}

// In a row the time stands before the distances, though the line writes it last. A drag without a
// time gets 96 ms, a written 0 stays 0, and 10000 is the longest taken. Inside a raw string \n is
// a backslash and an n, which parse must turn into a real line break.
INSTANTIATE_TEST_SUITE_P(
    Steps, FlowStepParse,
    ::testing::Values(
        ParseCase{"Drag", R"(drag "Answer slider" 120 -4)", Kind::Drag, "Answer slider", 96, 120,
                  -4},
        ParseCase{"DragSpaces", R"(drag  "Back"   0   300 )", Kind::Drag, "Back", 96, 0, 300},
        ParseCase{"DragOverTime", R"(drag "List" 0 -600 160)", Kind::Drag, "List", 160, 0, -600},
        ParseCase{"DragAtOnce", R"(drag "List" 5 0 0)", Kind::Drag, "List", 0, 5, 0},
        ParseCase{"DragLongest", R"(drag "List" 0 9 10000)", Kind::Drag, "List", 10000, 0, 9},
        ParseCase{"Texts", "texts", Kind::Texts, "", 0, 0, 0},
        ParseCase{"DisabledTexts", "disabled-texts", Kind::DisabledTexts, "", 0, 0, 0},
        ParseCase{"Back", "back", Kind::Back, "", 0, 0, 0},
        ParseCase{"WaitTextGone", R"(wait-text-gone "QUESTION 1/3" 2500)", Kind::WaitTextGone,
                  "QUESTION 1/3", 2500, 0, 0},
        ParseCase{"LineBreak", R"(wait-text "Movement\nHealth Dashboard" 10)", Kind::WaitText,
                  "Movement\nHealth Dashboard", 10, 0, 0},
        ParseCase{"EscapedQuote", R"(tap "say \"hi\" \\ once")", Kind::Tap, R"(say "hi" \ once)", 0,
                  0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

namespace {
struct BadCase {
    const char* label;
    const char* line;
    const char* reason;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.line;
}

class FlowStepRefused : public ::testing::TestWithParam<BadCase> {};
} // namespace

TEST_P(FlowStepRefused, SaysWhy) {
    const BadCase& c = GetParam();
    try {
        FlowStep::parse(QString::fromUtf8(c.line));
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        // Built as strings because two char pointers would be compared by address. The reason in a
        // row is only the tail of the message, after the quoted line.
        EXPECT_EQ(std::string(e.what()), std::string("bad step \"") + c.line + "\": " + c.reason);
    }
}

// A minus sign is fine in a distance but not in a time, so "1 2 -3" is refused for its third
// number. Without its closing quote, "x 5 takes the 5 into the text, and the quote is what gets
// reported.
INSTANTIATE_TEST_SUITE_P(
    Steps, FlowStepRefused,
    ::testing::Values(
        BadCase{"DragOneDistance", R"(drag "x" 40)",
                "expected two distances in pixels, across and down, and an optional time in "
                "milliseconds"},
        BadCase{"DragFourNumbers", R"(drag "x" 1 2 3 4)",
                "expected two distances in pixels, across and down, and an optional time in "
                "milliseconds"},
        BadCase{"DragNegativeTime", R"(drag "x" 1 2 -3)", "expected a time in milliseconds"},
        BadCase{"DragTooLong", R"(drag "x" 1 2 10001)", "a drag takes at most 10000 ms"},
        BadCase{"DragNotANumber", R"(drag "x" 4 down)", "expected a distance in pixels"},
        BadCase{"DragUnquoted", "drag x 1 2", "expected a quoted text"},
        BadCase{"GoneWithoutTime", R"(wait-text-gone "x")", "expected a time in milliseconds"},
        BadCase{"GoneNegativeTime", R"(wait-text-gone "x" -5)", "expected a time in milliseconds"},
        BadCase{"Unterminated", R"(wait-text-gone "x 5)", "unterminated quoted text"},
        BadCase{"Unknown", "swipe left", "unknown step"},
        BadCase{"TapWithMore", R"(tap "x" twice)", "unexpected words after the step"},
        BadCase{"TextsWithMore", "texts all", "unexpected words after the step"},
        BadCase{"DisabledTextsWithMore", "disabled-texts all", "unexpected words after the step"},
        BadCase{"BackWithMore", "back 2", "unexpected words after the step"},
        BadCase{"QuitWithMore", "quit now", "unexpected words after the step"}),
    [](const auto& info) { return std::string(info.param.label); });
