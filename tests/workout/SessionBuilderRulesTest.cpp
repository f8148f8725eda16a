/*
 * Checks the rules that build the session builder's questions, apply taps to them and read the
 * choices back as query parameters. The helpers form one path: fresh() makes an unanswered
 * question list, tapped() runs taps through Rules::toggled, and a test compares the resulting list
 * or what other rules derive from it. Lists are passed and returned as values, so the tests need
 * no page, server or event loop. A question's id is also its position (0 Time, 1 Equipment, 2 Body
 * Area, 3 Focus), and the tap pairs depend on that.
 */
#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using kelu::QueryParameters;
using kelu::workout::BuildrSessionInputController;
using kelu::workout::Equipment;
using kelu::workout::QuestionAnswer;
using kelu::workout::TemplateAttributes;
using kelu::workout::WorkoutQuestion;

namespace {

using Questions = std::vector<WorkoutQuestion>;
using Rules = BuildrSessionInputController;

// Tests address answers by position, so the order of these lists matters: the tap {3, 1} means
// Mobility and {2, 2} means Core. Reordering an entry changes what the taps in the case tables
// mean.
TemplateAttributes attributes(std::vector<std::int64_t> durations = {15, 30, 45}) {
    return TemplateAttributes({.modality = {"Strength", "Mobility", "Power"},
                               .duration = std::move(durations),
                               .areaOfBody = {"Full Body", "Upper Body", "Core"}});
}

// The ids neither match the positions nor ascend: position 0 has id 3 and position 2 has id 1. An
// answer that took its position as its id, or a list sorted by id, would therefore fail the
// expectations below.
std::vector<Equipment> equipment() {
    return {Equipment({.id = 3, .label = "Resistance Band"}),
            Equipment({.id = 7, .label = "Bench"}), Equipment({.id = 1, .label = "Dumbbells"}),
            Equipment({.id = 9, .label = "Mat"})};
}

Questions fresh(std::vector<std::int64_t> durations = {15, 30, 45}) {
    return Rules::questionsFrom(attributes(std::move(durations)), equipment());
}

// Both at() calls throw on an index out of range, so a mistyped tap fails its test instead of
// reading past the end. The result is a reference, so the list passed in has to outlive its use.
const QuestionAnswer& answer(const Questions& questions, std::int64_t question, std::size_t at) {
    return questions.at(static_cast<std::size_t>(question)).answers().at(at);
}

// Taps (question, answer position) in order, as the builder does.
Questions tapped(Questions questions, std::vector<std::pair<std::int64_t, std::size_t>> taps) {
    for (const auto& [question, at] : taps) {
        const bool multiple = questions.at(static_cast<std::size_t>(question)).multipleChoice();
        // The answer is looked up in the current list, not the initial one. A second tap on the
        // same position therefore passes an answer that is already selected, which is how the
        // cases clear a choice.
        questions = Rules::toggled(questions, answer(questions, question, at), multiple);
    }
    return questions;
}

// Gives one flag per answer in list order, so comparing the whole vector also catches an answer
// that is selected but should not be.
std::vector<bool> selectionOf(const Questions& questions, std::int64_t question) {
    std::vector<bool> flags;
    for (const QuestionAnswer& each : questions.at(static_cast<std::size_t>(question)).answers())
        flags.push_back(each.selected());
    return flags;
}

QueryParameters params(std::vector<std::pair<const char*, const char*>> entries) {
    QueryParameters out;
    for (const auto& [key, value] : entries)
        out.append({QString::fromUtf8(key), QString::fromUtf8(value)});
    return out;
}

} // namespace

// GoogleTest uses a PrintTo overload that it finds by argument lookup to describe a value in a
// failed comparison. The pairs come out as "duration=15 modality=Power ".
void PrintTo(const QueryParameters& map, std::ostream* os) {
    for (const auto& [key, value] : map)
        *os << key.toStdString() << "=" << value.toStdString() << " ";
}

TEST(SessionBuilderQuestions, AreTheFourQuestionsInOrderWithTheirPromptsIconsAndAnswers) {
    const Questions questions = fresh();
    // A wrong count has to end the test here, because the loop below indexes the questions by row
    // without a bounds check.
    ASSERT_EQ(questions.size(), 4u);
    struct Row {
        const char* type;
        const char* prompt;
        const char* icon;
        bool multiple;
        std::vector<std::string> descriptions;
        std::vector<std::string> values;
        std::vector<std::int64_t> ids;
    };
    // Equipment answers carry the id of their equipment, while the other questions number their
    // answers from 0. A length has "15 min" as its description but the bare "15" as its value.
    // Body Area and Focus share one prompt, so the type and icon tell them apart.
    const std::vector<Row> rows{
        {"Time",
         "Select the length of your session:",
         "assets/clock_icon.svg",
         false,
         {"15 min", "30 min", "45 min"},
         {"15", "30", "45"},
         {0, 1, 2}},
        {"Equipment",
         "Select the equipment available to you.",
         "assets/weight_icon.svg",
         true,
         {"Resistance Band", "Bench", "Dumbbells", "Mat"},
         {"Resistance Band", "Bench", "Dumbbells", "Mat"},
         {3, 7, 1, 9}},
        {"Body Area",
         "Choose what area to work on this session:",
         "assets/icon_body.svg",
         false,
         {"Full Body", "Upper Body", "Core"},
         {"Full Body", "Upper Body", "Core"},
         {0, 1, 2}},
        {"Focus",
         "Choose what area to work on this session:",
         "assets/type_icon.svg",
         false,
         {"Strength", "Mobility", "Power"},
         {"Strength", "Mobility", "Power"},
         {0, 1, 2}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].type);
        const WorkoutQuestion& question = questions[i];
        EXPECT_EQ(question.id(), static_cast<std::int64_t>(i));
        EXPECT_EQ(question.type(), rows[i].type);
        EXPECT_EQ(question.question(), rows[i].prompt);
        EXPECT_EQ(question.icon(), rows[i].icon);
        EXPECT_EQ(question.multipleChoice(), rows[i].multiple);
        EXPECT_FALSE(question.expanded());
        EXPECT_EQ(question.answersSelected(), "");
        // The inner loop indexes the row's three lists by answer position, so differing sizes must
        // stop the test first.
        ASSERT_EQ(question.answers().size(), rows[i].descriptions.size());
        for (std::size_t a = 0; a < question.answers().size(); ++a) {
            const QuestionAnswer& each = question.answers()[a];
            EXPECT_EQ(each.description(), rows[i].descriptions[a]);
            EXPECT_EQ(each.value(), rows[i].values[a]);
            EXPECT_EQ(each.id(), rows[i].ids[a]);
            EXPECT_EQ(each.questionId(), question.id());
            EXPECT_FALSE(each.selected());
        }
    }
}

TEST(SessionBuilderQuestions, AnEmptyDurationListGivesATimeQuestionWithoutAnswers) {
    const Questions questions = fresh({});
    // The Time question stays in the list even with nothing to choose, so the other three keep
    // their positions and a tap on question 1 still reaches Equipment.
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(questions[0].type(), "Time");
    EXPECT_TRUE(questions[0].answers().empty());
    // Equipment alone still reaches four answers.
    EXPECT_TRUE(Rules::isValid(tapped(questions, {{1, 0}, {1, 1}, {1, 2}, {1, 3}})));
}

// Which tiles can be opened: each once the one before is answered, where a question without
// answers to choose from holds nothing back.
TEST(SessionBuilderTiles, OpenInOrderAndAQuestionWithoutAnswersHoldsNothingBack) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> durations;
        std::vector<std::pair<std::int64_t, std::size_t>> taps;
        std::vector<bool> opens; // Time, Equipment, Body Area, Focus
    };
    // Only the question directly before a tile counts. With equipment chosen but no length,
    // Equipment itself stays closed while Body Area opens, giving {true, false, true, false}.
    // Without durations Time has no answers, so Equipment opens at once, yet Body Area still waits
    // for a piece of equipment.
    const std::vector<Case> cases{
        {"nothing answered", {15, 30}, {}, {true, false, false, false}},
        {"a length", {15, 30}, {{0, 1}}, {true, true, false, false}},
        {"a length and equipment", {15, 30}, {{0, 1}, {1, 0}}, {true, true, true, false}},
        {"equipment without a length", {15, 30}, {{1, 0}}, {true, false, true, false}},
        {"no durations: equipment opens at once", {}, {}, {true, true, false, false}},
        {"no durations, equipment chosen", {}, {{1, 2}}, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // tapped() does not ask whether a tile is open, which lets a case answer Equipment ahead
        // of Time.
        const Questions questions = tapped(fresh(c.durations), c.taps);
        for (std::size_t i = 0; i < questions.size(); ++i)
            EXPECT_EQ(Rules::opens(questions, i), c.opens[i]) << questions[i].type();
    }
}

TEST(SessionBuilderToggle, SelectsClearsAndListsAnswersByTheRulesOfEachQuestion) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, std::size_t>> taps;
        std::int64_t question;
        std::vector<bool> selection;
        std::string answersSelected;
    };
    // In the clearing case, tap {0, 1} selects 30, {0, 2} replaces it with 45, and the second {0,
    // 2} leaves nothing selected. For Equipment the taps {1, 1}, {1, 0} read back as "Resistance
    // Band\nBench", because the text follows the answers' positions.
    const std::vector<Case> cases{
        {"one tap selects", {{0, 1}}, 0, {false, true, false}, "30 min"},
        {"single choice keeps only the last", {{0, 1}, {0, 2}}, 0, {false, false, true}, "45 min"},
        {"tapping the selected one clears it",
         {{0, 1}, {0, 2}, {0, 2}},
         0,
         {false, false, false},
         ""},
        {"multiple choice keeps both",
         {{1, 0}, {1, 2}},
         1,
         {true, false, true, false},
         "Resistance Band\nDumbbells"},
        {"list order, not tap order",
         {{1, 1}, {1, 0}},
         1,
         {true, true, false, false},
         "Resistance Band\nBench"},
        {"multiple choice untaps one",
         {{1, 0}, {1, 1}, {1, 0}},
         1,
         {false, true, false, false},
         "Bench"},
        {"another question is untouched", {{0, 1}, {2, 0}}, 0, {false, true, false}, "30 min"},
        {"focus is single choice", {{3, 0}, {3, 1}}, 3, {false, true, false}, "Mobility"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Questions after = tapped(fresh(), c.taps);
        EXPECT_EQ(selectionOf(after, c.question), c.selection);
        EXPECT_EQ(after[static_cast<std::size_t>(c.question)].answersSelected(), c.answersSelected);
        EXPECT_FALSE(after[static_cast<std::size_t>(c.question)].expanded());
    }
}

TEST(SessionBuilderToggle, ClearingTheLengthKeepsTheEquipmentSelections) {
    // The second tap on {0, 0} clears the 15 minutes. Bench stays chosen, although Equipment can
    // no longer be opened while Time is unanswered.
    const Questions after = tapped(fresh(), {{0, 0}, {1, 1}, {0, 0}});
    EXPECT_EQ(after[0].answersSelected(), "");
    EXPECT_EQ(after[1].answersSelected(), "Bench");
}

TEST(SessionBuilderToggle, KeepsTheQuestionsOwnFieldsAndClosesIt) {
    Questions questions = fresh();
    // The tile starts open here, so the check after the tap shows that toggling closes it; in the
    // table above the tiles start closed.
    questions[2] = questions[2].copyWith({.expanded = true});
    const Questions after = tapped(questions, {{2, 1}});
    EXPECT_FALSE(after[2].expanded());
    EXPECT_EQ(after[2].question(), questions[2].question());
    EXPECT_EQ(after[2].type(), "Body Area");
    EXPECT_EQ(after[2].icon(), "assets/icon_body.svg");
    EXPECT_FALSE(after[2].multipleChoice());
    // Compares the whole question, so no field of an untapped question may change.
    EXPECT_EQ(after[0], questions[0]);
}

TEST(SessionBuilderAnswers, SelectedAndSelectedEquipmentHoldTheChosenEntriesInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, std::size_t>> taps;
        QueryParameters selected;
        QueryParameters equipment;
    };
    // Parameters follow question order whatever the tap order: Focus, Body Area, Time still gives
    // duration, area_of_body, modality. They carry the answer's value, "30" and not "30 min".
    // Equipment goes into a map of its own, where the id is both part of the key and the value:
    // Bench becomes available_equipment[7]=7.
    const std::vector<Case> cases{
        {"nothing chosen", {}, {}, {}},
        {"length and focus, no body area",
         {{3, 1}, {0, 1}},
         params({{"duration", "30"}, {"modality", "Mobility"}}),
         {}},
        {"all three, tapped backwards",
         {{3, 2}, {2, 2}, {0, 0}},
         params({{"duration", "15"}, {"area_of_body", "Core"}, {"modality", "Power"}}),
         {}},
        {"equipment ids 3 and 7",
         {{1, 1}, {1, 0}},
         {},
         params({{"available_equipment[3]", "3"}, {"available_equipment[7]", "7"}})},
        {"equipment never in selected",
         {{1, 2}, {2, 0}},
         params({{"area_of_body", "Full Body"}}),
         params({{"available_equipment[1]", "1"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Questions after = tapped(fresh(), c.taps);
        EXPECT_EQ(Rules::selectedOf(after), c.selected);
        EXPECT_EQ(Rules::selectedEquipmentOf(after), c.equipment);
    }
    EXPECT_EQ(Rules::selectedEquipmentOf({}), QueryParameters{});
}

TEST(SessionBuilderAnswers, TheFirstAnswerOfAKeyWins) {
    // Two selected lengths cannot come from taps; built by hand they keep the first.
    Questions questions = fresh();
    // The flags are set on a copy that copyWith puts back, going around toggled, which would drop
    // 15 as soon as 45 was chosen. With 15 and 45 both selected, only duration=15 may come out.
    std::vector<QuestionAnswer> answers = questions[0].answers();
    answers[0] = answers[0].copyWith({.selected = true});
    answers[2] = answers[2].copyWith({.selected = true});
    questions[0] = questions[0].copyWith({.answers = answers});
    EXPECT_EQ(Rules::selectedOf(questions), params({{"duration", "15"}}));
}

TEST(SessionBuilderValidity, IsATotalOfFourAnswersOverAllQuestions) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, std::size_t>> taps;
        bool valid;
    };
    // Selected answers are summed across questions, so no question is required by itself: three
    // pieces of equipment and a length make 3 + 1 = 4 with Body Area and Focus open. In the last
    // case the two taps on {2, 0} cancel out, leaving two answers.
    const std::vector<Case> cases{
        {"nothing", {}, false},
        {"length, area, focus without equipment", {{0, 0}, {2, 0}, {3, 0}}, false},
        {"one of each", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, true},
        {"four pieces of equipment alone", {{1, 0}, {1, 1}, {1, 2}, {1, 3}}, true},
        {"three pieces and a length", {{1, 0}, {1, 1}, {1, 2}, {0, 2}}, true},
        {"four taps, one of them undone", {{0, 0}, {1, 0}, {2, 0}, {2, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rules::isValid(tapped(fresh(), c.taps)), c.valid);
    }
    // An empty list counts as valid despite its zero answers, so the total of four matters only
    // once there are questions.
    EXPECT_TRUE(Rules::isValid({})) << "no questions yet";
}
