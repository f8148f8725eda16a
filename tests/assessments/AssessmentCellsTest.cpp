/*
 * Tests the state behind the assessment form, the assessment series, the catalogue counter and the
 * rule for the next assessment, against a scripted server. The tests script replies, hold a
 * provider with a listener, act on its notifier and compare the state, the recorded requests and
 * the usage count. Requests finish only while events are processed, so a state read straight after
 * an action is the one before the reply, and processEventsUntil leads to the one after it. The
 * listeners matter: a form's state goes away with its last one, so each test keeps its
 * subscription in a named variable.
 */
#include "AssessmentsFixture.h"

#include "kelu_components/features/assessment/domain/AssessmentInput.h"
#include "kelu_components/features/assessment/domain/NextAssessmentId.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeries.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeriesNotFound.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace kelu;
using namespace kelu::test;
using assessment::AssessmentInput;
using assessment::assessmentInputProvider;
using assessment::FormSubmissionStatus;
using assessment_catalogue::assessmentsCounterProvider;
using assessment_catalogue::assessmentsProvider;
using assessment_series::AssessmentSeries;
using assessment_series::AssessmentSeriesNotFound;
using assessment_series::assessmentSeriesProvider;
using nlohmann::json;
using repo::AssessmentShape;

namespace {

// One user action on a form: a reported value (nullopt: a report without one) or the confirm.
struct Confirm {};
using Step = std::variant<std::optional<std::string>, Confirm>;

// Wraps the text in the optional alternative of Step, so that the rows below can mix values and
// confirms in one list.
Step pick(const char* value) {
    return std::optional<std::string>(value);
}

// Checks the envelope shared by both kinds of submission, an array with one entry for user u-1,
// and returns the entry's values for the caller to compare. It uses EXPECT because gtest's ASSERT
// macros work only in functions that return void.
json submittedValues(const RecordedRequest& request) {
    const json body = json::parse(request.body);
    EXPECT_TRUE(body.is_array() && body.size() == 1) << request.body;
    EXPECT_EQ(body[0]["user_id"], "u-1");
    return body[0]["assessment_values"];
}

class AssessmentInputTest : public AssessmentsFixture {
protected:
    // The provider is keyed by the assessment, so input and state reach the same form as long as
    // they are given the same one.
    AssessmentInput& input(const assessments::Assessment& a) {
        return container().notifier(assessmentInputProvider.notifier(a));
    }
    const assessment::AssessmentInputState& state(const assessments::Assessment& a) {
        return container().read(assessmentInputProvider(a));
    }
    // Plays the steps without processing events in between. A submission started by the last
    // confirm is therefore still in progress when this returns.
    void apply(const assessments::Assessment& a, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (const auto* value = std::get_if<std::optional<std::string>>(&step))
                input(a).addAnswer(*value);
            else
                input(a).confirmAnswer();
        }
    }
    // A true result says only that the submission has ended, not how; the callers check for
    // success or failure themselves.
    bool waitWhileSubmitting(const assessments::Assessment& a) {
        return processEventsUntil(
            [&] { return state(a).status() != FormSubmissionStatus::inProgress; });
    }
};

} // namespace

// The answers hold one entry per side reached so far. A report replaces the last entry, and
// confirming the left side appends an empty one for the right: l1, l2, confirm, r1, r2 goes
// through {l1}, {l2}, {l2, ""}, {l2, r1} and ends as {l2, r2}.
TEST_F(AssessmentInputTest, AnswersAndTheSideStepFollowTheReportedValues) {
    struct Row {
        const char* name;
        bool bilateral;
        std::vector<Step> steps;
        std::vector<std::string> answers;
        std::string answer;
    };
    const std::optional<std::string> none;
    const std::vector<Row> rows = {
        {"one-sided first value", false, {pick("a")}, {"a"}, "a"},
        {"one-sided value replaced", false, {pick("a"), pick("b")}, {"b"}, "b"},
        {"a report without a value changes nothing", false, {pick("a"), none}, {"a"}, "a"},
        {"left value", true, {pick("l1")}, {"l1"}, "l1"},
        {"left value replaced", true, {pick("l1"), pick("l2")}, {"l2"}, "l2"},
        {"confirm side", true, {pick("l1"), Confirm{}}, {"l1", ""}, ""},
        {"right value replaced, left kept",
         true,
         {pick("l1"), pick("l2"), Confirm{}, pick("r1"), pick("r2")},
         {"l2", "r2"},
         "r2"},
        {"confirm before any value does nothing", true, {Confirm{}}, {}, ""},
        {"one-sided confirm before any value does nothing", false, {Confirm{}}, {}, ""},
    };
    std::int64_t id = 1;
    // Each row gets an assessment with an id of its own, so no row can meet the answers of the one
    // before.
    for (const Row& row : rows) {
        const assessments::Assessment a = makeAssessment(id++, row.bilateral);
        const auto keep = container().listenAny(assessmentInputProvider(a), [] {});
        apply(a, row.steps);
        EXPECT_EQ(state(a).answers(), row.answers) << row.name;
        EXPECT_EQ(state(a).answer(), row.answer) << row.name;
        // The form is valid only while the side on screen has a value, so {l1, ""} right after the
        // side step is not.
        EXPECT_EQ(state(a).isValid(), !row.answer.empty()) << row.name;
        EXPECT_EQ(state(a).status(), FormSubmissionStatus::initial) << row.name;
    }
    // Covers the whole table: confirming the left side, or confirming with no value, sends
    // nothing.
    EXPECT_TRUE(posts().empty());
}

// The values are keyed by the assessment's id as text. A one-sided answer is a plain string, a
// bilateral one an object with left_value and right_value, and values that were replaced before
// the confirm are not sent.
TEST_F(AssessmentInputTest, ConfirmSubmitsTheLastValuesInTheServiceShape) {
    struct Row {
        const char* name;
        bool bilateral;
        std::vector<Step> steps;
        json values;
    };
    const std::vector<Row> rows = {
        {"one-sided as plain text", false, {pick("a"), pick("b"), Confirm{}}, {{"11", "b"}}},
        {"bilateral as a nested map of the last left and right values",
         true,
         {pick("l1"), pick("l2"), Confirm{}, pick("r1"), pick("r2"), Confirm{}},
         {{"12", {{"left_value", "l2"}, {"right_value", "r2"}}}}},
    };
    // Rows get the ids 11 and 12 in turn, and the expected JSON uses these as keys, so reordering
    // the rows means changing the keys too.
    std::int64_t id = 11;
    for (const Row& row : rows) {
        // Lets posts() hold this row's request alone. The usage count is not reset, which is why
        // it is 2 after both rows.
        server.server.clearRequests();
        const assessments::Assessment a = makeAssessment(id++, row.bilateral);
        const auto keep = container().listenAny(assessmentInputProvider(a), [] {});
        apply(a, row.steps);
        // No event has been processed since the confirm, so the reply cannot have arrived yet.
        EXPECT_EQ(state(a).status(), FormSubmissionStatus::inProgress) << row.name;
        ASSERT_TRUE(waitWhileSubmitting(a));
        EXPECT_EQ(state(a).status(), FormSubmissionStatus::success) << row.name;
        ASSERT_EQ(posts().size(), 1u) << row.name;
        EXPECT_EQ(posts()[0].path, kValuesPath);
        EXPECT_EQ(submittedValues(posts()[0]), row.values) << row.name;
    }
    EXPECT_EQ(usage().assessmentsSubmitted, 2);
}

// After a failure the form stays valid and on its right side, so one more confirm is enough to
// send it again, without reporting a value first. Only the accepted submission counts: usage is 0
// after the 500 and 1 after the retry.
TEST_F(AssessmentInputTest, AFailedSubmissionKeepsTheAnswersAndTheNextPressSendsTheSameBody) {
    server.set("POST", kValuesPath, {500, "{}"});
    const assessments::Assessment a = makeAssessment(7, true);
    const auto keep = container().listenAny(assessmentInputProvider(a), [] {});
    // The first confirm only moves from the left side to the right; the second one submits.
    apply(a, {pick("l"), Confirm{}, pick("r"), Confirm{}});
    ASSERT_TRUE(waitWhileSubmitting(a));
    EXPECT_EQ(state(a).status(), FormSubmissionStatus::failure);
    EXPECT_EQ(state(a).answers(), (std::vector<std::string>{"l", "r"}));
    EXPECT_TRUE(state(a).isValid());
    EXPECT_EQ(usage().assessmentsSubmitted, 0);

    server.ok("POST", kValuesPath, "{}");
    input(a).confirmAnswer();
    ASSERT_TRUE(waitWhileSubmitting(a));
    EXPECT_EQ(state(a).status(), FormSubmissionStatus::success);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[0].body, posts()[1].body);
    EXPECT_EQ(usage().assessmentsSubmitted, 1);
}

// The first catalogue has assessment 5 without a mark, which gives the counter {0, 1}. The second
// reply marks 5, and the counter can reach {1, 1} only if the submission causes another fetch.
TEST_F(AssessmentInputTest, ASuccessRefetchesTheCatalogueWithTheNewMark) {
    serveCatalogue({{.id = 5, .thumbnail = "t"}}, json::array({repo::category(1, "c", 1)}));
    const auto catalogue = loadCatalogue();
    EXPECT_EQ(container().read(assessmentsCounterProvider.cell()),
              (assessment_catalogue::AssessmentsCounter{0, 1}));
    ASSERT_EQ(catalogueFetches(), 1);

    // Scripted before the submission, because the fetch that follows a success must already find
    // the mark.
    serveCatalogue({{.id = 5, .thumbnail = "t"}}, json::array({repo::category(1, "c", 1)}), {5});
    const assessments::Assessment a = makeAssessment(5);
    const auto keep = container().listenAny(assessmentInputProvider(a), [] {});
    apply(a, {pick("x"), Confirm{}});
    ASSERT_TRUE(waitWhileSubmitting(a));
    // A second wait is needed: the form's success and the arrival of the new catalogue are
    // separate events.
    ASSERT_TRUE(processEventsUntil([&] {
        return container().read(assessmentsCounterProvider.cell()) ==
               assessment_catalogue::AssessmentsCounter{1, 1};
    }));
    EXPECT_EQ(catalogueFetches(), 2);
}

TEST_F(AssessmentInputTest, LeavingTheScreenForgetsTheAnswers) {
    const assessments::Assessment a = makeAssessment(3);
    {
        const auto keep = container().listenAny(assessmentInputProvider(a), [] {});
        input(a).addAnswer("x");
    }
    // Has to be checked before listening again, since the new listener creates the state anew.
    EXPECT_FALSE(container().exists(assessmentInputProvider(a)));
    const auto keep = container().listenAny(assessmentInputProvider(a), [] {});
    EXPECT_TRUE(state(a).answers().empty());
}

// Here the catalogue has no earlier data to fall back on. The counter must give {0, 0} in both
// states instead of passing the error on to its reader.
TEST_F(AssessmentsFixture, TheCounterIsZeroWhileTheCatalogueLoadsOrFailed) {
    server.set("GET", "/api/v1/assessments_dimensions", {503, "{}"});
    serveCatalogue({{.id = 5, .thumbnail = "t"}}, json::array());
    server.set("GET", "/api/v1/assessments_dimensions", {503, "{}"});
    const auto keep = container().listenAny(assessmentsCounterProvider.cell(), [] {});
    EXPECT_TRUE(container().read(assessmentsProvider.cell()).isLoading());
    EXPECT_EQ(container().read(assessmentsCounterProvider.cell()),
              (assessment_catalogue::AssessmentsCounter{0, 0}));
    ASSERT_TRUE(processEventsUntil(
        [&] { return container().read(assessmentsProvider.cell()).hasError(); }));
    EXPECT_EQ(container().read(assessmentsCounterProvider.cell()),
              (assessment_catalogue::AssessmentsCounter{0, 0}));
}

// Data kept from before does not count: while the catalogue is fetched again (after a
// submission) or after that fetch failed, the counter is (0, 0).
TEST_F(AssessmentsFixture, TheCounterIsZeroWhileTheCatalogueIsFetchedAgainOrFailedAfterData) {
    // Assessment 5 is marked, so the counter starts at {1, 1} and a drop to {0, 0} can be seen.
    serveCatalogue({{.id = 5, .thumbnail = "t"}}, json::array({repo::category(1, "c", 1)}), {5});
    const auto catalogue = loadCatalogue();
    const auto keep = container().listenAny(assessmentsCounterProvider.cell(), [] {});
    ASSERT_EQ(container().read(assessmentsCounterProvider.cell()),
              (assessment_catalogue::AssessmentsCounter{1, 1}));

    server.set("GET", "/api/v1/assessments_dimensions", {503, "{}"});
    container().invalidate(assessmentsProvider.cell());
    const auto& list = container().read(assessmentsProvider.cell());
    // Invalidating keeps the old list in place while the new fetch runs. A counter that only asked
    // whether there is a value would still say {1, 1} here.
    ASSERT_TRUE(list.isLoading() && list.hasValue());
    EXPECT_EQ(container().read(assessmentsCounterProvider.cell()),
              (assessment_catalogue::AssessmentsCounter{0, 0}));
    // The failed fetch leaves the error and the old list side by side, so waiting for the error
    // alone would not show that the data was kept.
    ASSERT_TRUE(processEventsUntil([&] {
        const auto& now = container().read(assessmentsProvider.cell());
        return now.hasError() && now.hasValue();
    }));
    EXPECT_EQ(container().read(assessmentsCounterProvider.cell()),
              (assessment_catalogue::AssessmentsCounter{0, 0}));
}

// Goes through the three situations of the rule for assessment 5: no catalogue at all, a catalogue
// still loading, and a loaded one in which 6 follows. The first two give no id.
TEST_F(AssessmentsFixture, TheNextRuleNeverCreatesTheCatalogueAndWaitsForItsData) {
    serveCatalogue({{.id = 5, .thumbnail = "t"}, {.id = 6, .thumbnail = "t"}},
                   json::array({repo::category(1, "c", 1)}));
    {
        // Scoped so that this listener is gone before the catalogue is created below.
        const auto next = container().listenAny(assessment::nextAssessmentIdProvider(5), [] {});
        EXPECT_EQ(container().read(assessment::nextAssessmentIdProvider(5)), std::nullopt);
        EXPECT_FALSE(container().exists(assessmentsProvider.cell()));
    }
    // The test must hold the catalogue itself, because listening to the rule does not bring it
    // into being.
    const auto catalogue = container().listenAny(assessmentsProvider.cell(), [] {});
    const auto next = container().listenAny(assessment::nextAssessmentIdProvider(5), [] {});
    EXPECT_EQ(container().read(assessment::nextAssessmentIdProvider(5)), std::nullopt); // loading
    ASSERT_TRUE(processEventsUntil([&] {
        return container().read(assessment::nextAssessmentIdProvider(5)) ==
               std::optional<std::int64_t>(6);
    }));
    // Invalidated after a submission: nothing while it is fetched again, then the same answer.
    container().invalidate(assessmentsProvider.cell());
    // The list from before is still there at this point, as the counter test above shows, but the
    // rule does not answer from it while a fetch is running.
    EXPECT_EQ(container().read(assessment::nextAssessmentIdProvider(5)), std::nullopt);
    EXPECT_TRUE(processEventsUntil([&] {
        return container().read(assessment::nextAssessmentIdProvider(5)) ==
               std::optional<std::int64_t>(6);
    }));
}

namespace {

// Adds a catalogue with four series to the shared fixture. A test calls serveSeries first, then
// holds a series with keep, and only then uses series and state, which look the series up by id on
// each call.
class AssessmentSeriesTest : public AssessmentsFixture {
protected:
    // Series 1 of assessments 11, 12, 13; series 2 of 21 alone; series 3 lists 31 twice (the
    // service sent it twice); series 4 has none.
    void serveSeries() {
        // Series 3 becomes 31, 32, 31: the repeated assessment is both its first and its last
        // question.
        serveCatalogue(
            {{.id = 11, .seriesId = 1},
             {.id = 12, .seriesId = 1},
             {.id = 13, .seriesId = 1},
             {.id = 21, .seriesId = 2},
             {.id = 31, .seriesId = 3},
             {.id = 32, .seriesId = 3},
             {.id = 31, .seriesId = 3}},
            json::array({repo::category(
                1, "c", 1,
                json::array({repo::serie(1), repo::serie(2), repo::serie(3), repo::serie(4)}))}));
        // Kept in a member so that the catalogue lives as long as the test. A series does not
        // fetch it and fails when it is not there.
        m_catalogue = loadCatalogue();
    }
    AssessmentSeries& series(std::int64_t id) {
        return container().notifier(assessmentSeriesProvider.notifier(id));
    }
    const assessment_series::AssessmentSeriesState& state(std::int64_t id) {
        return container().read(assessmentSeriesProvider(id));
    }
    // The caller must store the result; a subscription that is dropped at once holds nothing.
    state::Subscription keep(std::int64_t id) {
        return container().listenAny(assessmentSeriesProvider(id), [] {});
    }

private:
    // The method named state does not get in the way of this type, because name lookup before ::
    // ignores functions.
    state::Subscription m_catalogue;
};

// One action on the series page.
enum class Op { Next, Back };
// A string answers the question on screen; an Op moves between questions. Unlike the single form's
// steps, none of these submits.
struct SeriesStep {
    std::variant<std::string, Op> action;
};

} // namespace

// Going back discards the answer of the question being left: a, Next, b, Back returns to question
// 1 with {"11": "a"}, and another Next shows question 2 empty. If the question being left has no
// answer, nothing is lost: a, Next, b, Next, Back shows b again and keeps both answers.
TEST_F(AssessmentSeriesTest, StepsForwardAndBackKeepingOnlyTheAnswersUpToTheQuestionOnScreen) {
    serveSeries();
    using Answers = assessment_series::AssessmentSeriesState::Answers;
    struct Row {
        const char* name;
        std::vector<SeriesStep> steps;
        int question;
        std::string currentAnswer;
        Answers answers;
        // True only in the row that stands on the third question with three answers; having an
        // answer for the question on screen is not enough.
        bool valid;
    };
    const std::vector<Row> rows = {
        {"fresh", {}, 1, "", {}, false},
        {"first answer", {{"a"}}, 1, "a", {{"11", "a"}}, false},
        {"answer replaced", {{"a"}, {"b"}}, 1, "b", {{"11", "b"}}, false},
        {"next keeps the answer", {{"a"}, {Op::Next}}, 2, "", {{"11", "a"}}, false},
        {"back on the first question does nothing",
         {{"a"}, {Op::Back}},
         1,
         "a",
         {{"11", "a"}},
         false},
        {"next past the last does nothing",
         {{"a"}, {Op::Next}, {"b"}, {Op::Next}, {"c"}, {Op::Next}},
         3,
         "c",
         {{"11", "a"}, {"12", "b"}, {"13", "c"}},
         true},
        {"answer 1 and 2, back to 1, forward: 2 has no answer",
         {{"a"}, {Op::Next}, {"b"}, {Op::Back}, {Op::Next}},
         2,
         "",
         {{"11", "a"}},
         false},
        {"back restores the previous answer",
         {{"a"}, {Op::Next}, {"b"}, {Op::Back}},
         1,
         "a",
         {{"11", "a"}},
         false},
        {"back without an answer keeps the others",
         {{"a"}, {Op::Next}, {"b"}, {Op::Next}, {Op::Back}},
         2,
         "b",
         {{"11", "a"}, {"12", "b"}},
         false},
    };
    for (const Row& row : rows) {
        // The rows share series 1. The subscription ends with each pass, so the next row starts
        // again at question 1 without answers.
        const auto held = keep(1);
        for (const SeriesStep& step : row.steps) {
            if (const auto* value = std::get_if<std::string>(&step.action))
                series(1).addAnswer(*value);
            else if (std::get<Op>(step.action) == Op::Next)
                series(1).setNextAssessment();
            else
                series(1).setPreviousAssessment();
        }
        const auto& s = state(1);
        EXPECT_EQ(s.currentNumberQuestion(), row.question) << row.name;
        // Questions count from 1 and the series is 11, 12, 13, so question 2 shows assessment 12.
        EXPECT_EQ(s.currentAssessment().id(), 10 + row.question) << row.name;
        EXPECT_EQ(s.currentAnswerQuestion(), row.currentAnswer) << row.name;
        EXPECT_EQ(s.answers(), row.answers) << row.name;
        EXPECT_EQ(s.isValid(), row.valid) << row.name;
        EXPECT_EQ(s.totalQuestions(), 3) << row.name;
        EXPECT_EQ(s.status(), FormSubmissionStatus::initial) << row.name;
    }
}

// Three answers make one request whose values hold three keys, and the usage count goes up by 1,
// not 3.
TEST_F(AssessmentSeriesTest, CompleteSendsEveryAnswerInOneRequestAndCountsOneSubmission) {
    serveSeries();
    const auto held = keep(1);
    series(1).addAnswer("a");
    series(1).setNextAssessment();
    series(1).addAnswer("b");
    series(1).setNextAssessment();
    series(1).addAnswer("c");
    ASSERT_TRUE(state(1).isValid());
    series(1).submitAnswers();
    EXPECT_EQ(state(1).status(), FormSubmissionStatus::inProgress);
    ASSERT_TRUE(
        processEventsUntil([&] { return state(1).status() != FormSubmissionStatus::inProgress; }));
    EXPECT_EQ(state(1).status(), FormSubmissionStatus::success);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(submittedValues(posts()[0]), (json{{"11", "a"}, {"12", "b"}, {"13", "c"}}));
    EXPECT_EQ(usage().assessmentsSubmitted, 1);
    // One fetch came from serveSeries; the second is caused by the accepted submission.
    EXPECT_TRUE(processEventsUntil([&] { return catalogueFetches() == 2; }));
}

TEST_F(AssessmentSeriesTest, AFailedSubmissionKeepsTheAnswersForASecondPress) {
    serveSeries();
    server.set("POST", kValuesPath, {503, "{}"});
    const auto held = keep(2);
    // In a series of one the first question is also the last, so a single answer makes it valid
    // without any step forward.
    EXPECT_EQ(state(2).totalQuestions(), 1);
    EXPECT_TRUE(state(2).isLastQuestion());
    series(2).addAnswer("only");
    ASSERT_TRUE(state(2).isValid());
    series(2).submitAnswers();
    ASSERT_TRUE(
        processEventsUntil([&] { return state(2).status() != FormSubmissionStatus::inProgress; }));
    EXPECT_EQ(state(2).status(), FormSubmissionStatus::failure);
    EXPECT_EQ(state(2).answers().size(), 1u);
    EXPECT_EQ(usage().assessmentsSubmitted, 0);

    server.ok("POST", kValuesPath, "{}");
    // The kept answer is sent again without another addAnswer, and the two bodies must match.
    series(2).submitAnswers();
    ASSERT_TRUE(
        processEventsUntil([&] { return state(2).status() != FormSubmissionStatus::inProgress; }));
    EXPECT_EQ(state(2).status(), FormSubmissionStatus::success);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[0].body, posts()[1].body);
    EXPECT_EQ(submittedValues(posts()[1]), (json{{"21", "only"}}));
}

// The listener goes away with the call while the request is still under way, so counting and
// refetching must not depend on the form or series state being there when the reply comes.
TEST_F(AssessmentSeriesTest, AnAnswerAcceptedAfterItsPageWasLeftIsCountedAndRefreshesTheCatalogue) {
    serveSeries();
    struct Row {
        const char* name;
        // Answers and submits on a form that lives only inside this call: the page is left
        // while the answer is on its way.
        std::function<void()> submitAndLeave;
    };
    const std::vector<Row> rows = {
        {"a single assessment",
         [&] {
             const assessments::Assessment a = makeAssessment(21);
             const auto held = container().listenAny(assessmentInputProvider(a), [] {});
             // The reference is usable only while held lives, and so must not leave the lambda.
             AssessmentInput& form = container().notifier(assessmentInputProvider.notifier(a));
             form.addAnswer("x");
             form.confirmAnswer();
         }},
        {"a series",
         [&] {
             const auto held = keep(2);
             series(2).addAnswer("only");
             series(2).submitAnswers();
         }},
    };
    // Usage adds up over both rows, so this is a running total, while fetches and posts are
    // compared with their numbers just before each row.
    int submitted = 0;
    for (const Row& row : rows) {
        const int fetches = catalogueFetches();
        const std::size_t sent = posts().size();
        row.submitAndLeave();
        ++submitted;
        // Both effects are awaited in one condition, so the test does not depend on which of them
        // comes first.
        EXPECT_TRUE(processEventsUntil([&] {
            return usage().assessmentsSubmitted == submitted && catalogueFetches() == fetches + 1;
        })) << row.name
            << ": submitted " << usage().assessmentsSubmitted << ", catalogue fetched "
            << catalogueFetches() - fetches << " more time(s)";
        EXPECT_EQ(posts().size(), sent + 1) << row.name;
    }
}

// Answers are stored per assessment, not per question. The "c" given at question 3 replaces the
// "a" of assessment 31, leaving two entries for three questions, so validity cannot come from
// comparing the number of answers with totalQuestions.
TEST_F(AssessmentSeriesTest, ASeriesThatRepeatsAnAssessmentCanStillBeCompleted) {
    serveSeries();
    const auto held = keep(3);
    ASSERT_EQ(state(3).totalQuestions(), 3);
    series(3).addAnswer("a");
    series(3).setNextAssessment();
    series(3).addAnswer("b");
    EXPECT_FALSE(state(3).isValid()); // every assessment answered, but not on the last question
    series(3).setNextAssessment();
    EXPECT_EQ(state(3).currentAssessment().id(), 31);
    EXPECT_EQ(state(3).currentAnswerQuestion(), "a"); // the repeated one shows its answer
    series(3).addAnswer("c");
    EXPECT_EQ(state(3).answers().size(), 2u);
    EXPECT_TRUE(state(3).isValid());
}

TEST_F(AssessmentSeriesTest, ASeriesMissingFromTheCatalogueOrWithoutAssessmentsFails) {
    serveSeries();
    // 4 is listed in the catalogue but has no assessments, while 99 is not listed at all; both
    // fail in the same way.
    for (std::int64_t id : {4, 99}) {
        const auto held = keep(id);
        // Listening to such a series does not throw; the error comes out when its state is read.
        EXPECT_THROW(state(id), AssessmentSeriesNotFound) << id;
    }
}

// No catalogue is loaded here, so even series 1 is not found, and reading it must not create the
// catalogue as a side effect. Whoever opens a series has to hold the catalogue first.
TEST_F(AssessmentsFixture, TheSeriesNeverFetchesTheCatalogueItself) {
    const auto held = container().listenAny(assessmentSeriesProvider(1), [] {});
    EXPECT_THROW(container().read(assessmentSeriesProvider(1)), AssessmentSeriesNotFound);
    EXPECT_FALSE(container().exists(assessmentsProvider.cell()));
}
