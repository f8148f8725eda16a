/*
 * Checks the plain rules behind the assessment screens on hand-built values, with no server,
 * window or event loop: the shape, validity and equality of an answer state, the completed and
 * total count, the choice of the next assessment, and what a catalogue entry opens. The builders
 * below make entries and categories whose names and ids follow from one number. The table tests
 * pass each row through one function and print the row's name, id or expected JSON on failure, so
 * a new case is usually one more row.
 */
#include "assessments_repository/AssessmentCategory.h"
#include "kelu_components/features/assessment/domain/AssessmentInputState.h"
#include "kelu_components/features/assessment/domain/NextAssessmentId.h"
#include "kelu_components/features/assessments/domain/AssessmentEntryTarget.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using kelu::assessment::AssessmentInputState;
using kelu::assessment::FormSubmissionStatus;
using kelu::assessment::nextAssessmentId;
using kelu::assessment_catalogue::AssessmentEntryTarget;
using kelu::assessment_catalogue::AssessmentsCounter;
using kelu::assessment_catalogue::countAssessments;
using kelu::assessments_repository::AssessmentCategory;
using kelu::assessments_repository::AssessmentInfo;
using nlohmann::json;

namespace {

// The entry id and the assessment id get the same number, so the ids in the tables below can be
// read straight off the catalogue. No series id is set.
AssessmentInfo single(std::int64_t id, bool complete = false) {
    return AssessmentInfo(
        {.id = id, .name = "A" + std::to_string(id), .isComplete = complete, .assessmentId = id});
}

// Sets a series id and leaves the assessment id unset, which is what makes the next-assessment
// rule and the entry target treat this entry differently from a single one.
AssessmentInfo series(std::int64_t id, bool complete = false) {
    return AssessmentInfo(
        {.id = id, .name = "S" + std::to_string(id), .isComplete = complete, .serieId = id});
}

AssessmentCategory category(std::int64_t id, std::vector<AssessmentInfo> infos) {
    return AssessmentCategory(
        {.id = id, .name = "c" + std::to_string(id), .assessmentInfos = infos});
}

} // namespace

// The assessment is bilateral in each row, so the rows show that the shape follows the number of
// answers and not that flag: one answer gives a plain value, two give a left and right pair, none
// or three give an empty object.
TEST(AssessmentInputStateTest, MapValuesHasTheServiceShapeForEachAnswerCount) {
    const kelu::assessments::Assessment assessment({.id = 42, .isBilateral = true});
    struct Row {
        std::vector<std::string> answers;
        json expected;
    };
    // nlohmann reads a braced list of pairs that start with a string as an object, so {{"42",
    // "full"}} becomes {"42":"full"}. The empty cases need json::object(), because empty braces
    // would make a null, which is not equal to an empty object.
    const std::vector<Row> rows = {
        {{}, json::object()},
        {{"full"}, {{"42", "full"}}},
        {{"left", "right"}, {{"42", {{"left_value", "left"}, {"right_value", "right"}}}}},
        // The side step leaves an empty right value until one is chosen.
        {{"left", ""}, {{"42", {{"left_value", "left"}, {"right_value", ""}}}}},
        {{"a", "b", "c"}, json::object()},
    };
    for (const Row& row : rows) {
        const AssessmentInputState state(assessment, row.answers, "",
                                         FormSubmissionStatus::initial);
        EXPECT_EQ(state.mapValues(), row.expected) << row.expected.dump();
    }
}

TEST(AssessmentInputStateTest, IsValidFollowsTheVisibleAnswerAndEqualityCoversEveryField) {
    const kelu::assessments::Assessment assessment({.id = 1});
    const AssessmentInputState initial(assessment);
    EXPECT_FALSE(initial.isValid());
    EXPECT_TRUE(initial.answers().empty());
    EXPECT_EQ(initial.status(), FormSubmissionStatus::initial);

    // copyWith takes over only the fields that are named and keeps the others, so the state still
    // belongs to assessment 1 with status initial.
    const AssessmentInputState chosen = initial.copyWith({.answers = {{"x"}}, .answer = "x"});
    EXPECT_TRUE(chosen.isValid());
    // After the side step the left value stays but nothing is chosen on the right.
    EXPECT_FALSE(chosen.copyWith({.answers = {{"x", ""}}, .answer = ""}).isValid());

    EXPECT_EQ(chosen, initial.copyWith({.answers = {{"x"}}, .answer = "x"}));
    // These three lines change one field each, so an equality that forgot the status, the answer
    // list or the visible answer would fail on its own line.
    EXPECT_NE(chosen, chosen.copyWith({.status = FormSubmissionStatus::failure}));
    EXPECT_NE(chosen, chosen.copyWith({.answers = {{"y"}}}));
    EXPECT_NE(chosen, chosen.copyWith({.answer = "y"}));
    // Built directly to differ from the chosen state in the assessment alone, id 2 instead of 1.
    EXPECT_NE(chosen, AssessmentInputState(kelu::assessments::Assessment({.id = 2}), {"x"}, "x",
                                           FormSubmissionStatus::initial));
}

TEST(AssessmentsCounterTest, CountsEveryEntryOfEveryCategoryAndTheCompletedOnes) {
    struct Row {
        const char* name;
        std::vector<AssessmentCategory> categories;
        AssessmentsCounter expected;
    };
    // The expected pair is completed first, then total. In the last row series 1 and singles 3 and
    // 4 are complete out of five entries, which gives {3, 5}; the empty category adds nothing.
    const std::vector<Row> rows = {
        {"no categories", {}, {0, 0}},
        {"an empty category", {category(1, {})}, {0, 0}},
        {"one of two", {category(1, {single(1, true), single(2)})}, {1, 2}},
        {"across categories and kinds",
         {category(1, {series(1, true), series(2)}), category(2, {}),
          category(3, {single(3, true), single(4, true), single(5)})},
         {3, 5}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(countAssessments(row.categories), row.expected) << row.name;
}

TEST(NextAssessmentRuleTest, StaysInTheCategoryOfTheFirstEntryAndNeverWraps) {
    // Entry order matters here: the expected id is that of the entry directly after the asked one
    // in the same category. For 1 that is 2, although 2 is already complete.
    const std::vector<AssessmentCategory> catalogue = {
        category(1, {series(9), single(1), single(2, true), single(3)}),
        category(2, {single(4), single(5)}),
        // An identifier listed in two categories: only its first category counts.
        category(3, {single(2), single(6)}),
        category(4, {single(7), series(8)}),
    };
    struct Row {
        std::int64_t id;
        std::optional<std::int64_t> expected;
    };
    const std::vector<Row> rows = {
        {1, 2},            // the next one, whether complete or not
        {2, 3},            // a later category naming it too does not count
        {3, std::nullopt}, // last of its category: the next category is untouched
        {4, 5},
        {5, std::nullopt},
        {6, std::nullopt},
        {7, std::nullopt},  // the next entry is a series, which names no assessment
        {99, std::nullopt}, // in no entry
        {9, std::nullopt},  // a series id is not an assessment id
    };
    for (const Row& row : rows)
        EXPECT_EQ(nextAssessmentId(catalogue, row.id), row.expected) << row.id;
    EXPECT_EQ(nextAssessmentId({}, 1), std::nullopt);
}

TEST(AssessmentEntryTargetTest, AnAssessmentBeforeASeriesAndNothingWithoutEither) {
    using Kind = AssessmentEntryTarget::Kind;
    struct Row {
        const char* name;
        AssessmentInfo info;
        AssessmentEntryTarget expected;
    };
    // In the last two rows the entry's own id is 1, so a target built from it would show up:
    // "both" must give 5, and "neither" must give 0.
    const std::vector<Row> rows = {
        {"single", single(5), {Kind::Assessment, 5}},
        {"series", series(7), {Kind::Series, 7}},
        {"both", AssessmentInfo({.id = 1, .serieId = 7, .assessmentId = 5}), {Kind::Assessment, 5}},
        {"neither", AssessmentInfo({.id = 1}), {Kind::Nothing, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AssessmentEntryTarget::of(row.info), row.expected) << row.name;
}
