/*
 * Runs the assessments repository against a loopback server with preset answers, checking which
 * requests it makes, how it joins their answers and what it throws. A test sets the answers first,
 * then drives the returned coroutine to its end with run(), whose outcome holds either the value
 * or the error, and may also look at the recorded requests. Failures are table driven: every path
 * gets a good answer, then one is overridden, so the error can be traced to that request. Bad
 * answers from the service surface as the operation's own exception, while transport errors reach
 * the caller unwrapped.
 */
#include "CannedServer.h"
#include "Fixtures.h"
#include "RunTask.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "assessments_repository/GetAssessmentCategoriesFailure.h"
#include "assessments_repository/GetAssessmentFailure.h"
#include "assessments_repository/GetAssessmentsFailure.h"
#include "assessments_repository/SubmitAssessmentValue.h"
#include "kelu_api/ApiClientError.h"
#include "kelu_api/HttpTransportError.h"
#include "kelu_api/KeluApi.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

#include <functional>

using namespace kelu::test::repo;
using namespace kelu::assessments_repository;
using kelu::ApiClientError;
using kelu::HttpTransportError;
using kelu::KeluApi;
using kelu::test::Done;
using kelu::test::Outcome;
using kelu::test::run;

namespace {

const QString kUser = QStringLiteral("u-1");

// The text of the service failure nested in `error`, "" when there is none.
std::string nestedCause(const std::exception& error) {
    // rethrow_if_nested throws only when the exception carries another one; otherwise control
    // drops to the empty string at the end. A nested exception of another type yields a marker
    // text that equals no expected cause, so the comparison fails visibly.
    try {
        std::rethrow_if_nested(error);
    } catch (const ApiClientError& cause) {
        return cause.cause().toStdString();
    } catch (...) {
        return "another nested failure";
    }
    return {};
}

class AssessmentsRepositoryTest : public ::testing::Test {
protected:
    // Builds a fresh repository and API client on each call, both using the fixture's network
    // manager, which must outlive any call still running.
    AssessmentsRepository repository() {
        return AssessmentsRepository(
            std::make_shared<KeluApi>(QString::fromStdString(canned.base), "k", network));
    }

    // Data that exercises both ways of grouping: category 4 has series 3, which holds assessments
    // 1 and 5, and category 6 has no series. Only 5 is answered, and only 1 and 9 have a picture.
    void serveCatalogue() {
        canned.ok("GET", "/api/v1/assessments",
                  envelope(assessments({{.id = 1, .seriesId = 3, .thumbnail = "t1"},
                                        {.id = 5, .seriesId = 3},
                                        {.id = 9, .thumbnail = "t9"}})));
        canned.ok("GET", "/api/v1/assessment_values", envelope(userValues({5})));
        canned.ok(
            "GET", "/api/v1/assessments_dimensions",
            envelope(dimensions(json::array(
                {category(4, "mobility", 2, json::array({serie(3, 1)})), category(6, "", 1)}))));
    }

    CannedServer canned;
    QNetworkAccessManager network;
};

} // namespace

TEST_F(AssessmentsRepositoryTest, MarksExactlyTheAnsweredAssessmentsAfterTwoRequestsInTurn) {
    canned.ok("GET", "/api/v1/assessments",
              envelope(assessments({{.id = 4}, {.id = 5}, {.id = 6}})));
    // Two values for 5 and one for an assessment the list does not have.
    canned.ok("GET", "/api/v1/assessment_values", envelope(userValues({5, 5, 77})));
    const auto outcome = run(repository().getAssessments(kUser));
    ASSERT_TRUE(outcome.value);
    std::vector<std::pair<std::int64_t, bool>> marks;
    for (const auto& a : *outcome.value)
        marks.emplace_back(a.id(), a.hasUserData());
    // The double value for 5 marks it once, and the value for 77 adds no entry: the result has the
    // list's own assessments in the list's order.
    EXPECT_EQ(marks,
              (std::vector<std::pair<std::int64_t, bool>>{{4, false}, {5, true}, {6, false}}));

    // The list is asked for first and the values second. The user id goes only with the values, as
    // the query of that request.
    const auto requests = canned.server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/v1/assessments");
    EXPECT_EQ(requests[1].path, "/api/v1/assessment_values");
    EXPECT_EQ(requests[1].rawQuery, "user_id=u-1");
}

TEST_F(AssessmentsRepositoryTest, CatalogueFetchesAssessmentsValuesAndDimensionsAndGroupsThem) {
    serveCatalogue();
    const auto outcome = run(repository().getAssessmentCategories(kUser));
    ASSERT_TRUE(outcome.value);
    const auto& categories = *outcome.value;
    ASSERT_EQ(categories.size(), 2u);
    // Assessments 1 and 5 share series 3, so they fold into one entry.
    ASSERT_EQ(categories[0].assessmentInfos().size(), 1u);
    const AssessmentInfo& serieEntry = categories[0].assessmentInfos()[0];
    EXPECT_EQ(serieEntry.serieId(), 3);
    // One answered assessment completes a series, even though assessment 1 is still open.
    EXPECT_TRUE(serieEntry.isComplete()); // assessment 5 was answered
    EXPECT_EQ(serieEntry.assessments().size(), 2u);
    // The category without series lists every assessment with a picture.
    ASSERT_EQ(categories[1].assessmentInfos().size(), 2u);
    // Assessment 1 appears here although it is also in series 3 above; 5 is left out because it
    // has no picture.
    EXPECT_EQ(categories[1].assessmentInfos()[0].assessmentId(), 1);
    EXPECT_EQ(categories[1].assessmentInfos()[1].assessmentId(), 9);

    std::vector<std::string> paths;
    for (const auto& r : canned.server.requests())
        paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/v1/assessments", "/api/v1/assessment_values",
                                               "/api/v1/assessments_dimensions"}));
}

TEST_F(AssessmentsRepositoryTest, GetAssessmentReadsOneAssessmentWithoutUserData) {
    // No answer is set for the user's values, as this operation does not ask for them; the user
    // data mark therefore stays false.
    canned.ok("GET", "/api/v1/assessments/12", envelope(assessment({.id = 12})));
    const auto outcome = run(repository().getAssessment(12));
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->id(), 12);
    EXPECT_FALSE(outcome.value->hasUserData());
}

TEST_F(AssessmentsRepositoryTest, SubmitSucceedsOnStatus200WhateverTheBody) {
    // A body that is not JSON, with a text content type, would break any attempt to parse it.
    // Success here means the status alone decides.
    canned.set("POST", "/api/v1/assessment_values", {200, "not json at all", "text/plain"});
    const auto outcome = run(repository().submitAssessmentValue(kUser, {{"3", "2"}}));
    EXPECT_TRUE(outcome.value);
    // Compared as JSON, so only the content counts: an array with one object that holds the user
    // id and the values.
    EXPECT_EQ(json::parse(canned.server.lastRequest().body),
              json::parse(R"([{"user_id":"u-1","assessment_values":{"3":"2"}}])"));
}

namespace {

// One failing request and what the caller must see. The operation hands back the exception instead
// of throwing it, and a null pointer means that it succeeded.
struct FailureCase {
    const char* name;
    std::string method;
    std::string path; // the request that fails; the others answer well
    CannedServer::Answer answer;
    std::function<std::exception_ptr(AssessmentsRepository&)> operation;
    std::function<bool(const std::exception&)> isExpected;
    std::string cause; // the nested service failure; "" for none
};

// Drops the result type, so operations that return a list, a single assessment or categories all
// fit the one signature in FailureCase.
template<class T>
std::exception_ptr errorOf(Outcome<T> outcome) {
    return outcome.error;
}

// Uses dynamic_cast rather than an exact type match, because an exception thrown with a nested
// cause has a type derived from the failure class.
template<class Failure>
std::function<bool(const std::exception&)> is() {
    return [](const std::exception& e) { return dynamic_cast<const Failure*>(&e) != nullptr; };
}

const auto getAssessments = [](AssessmentsRepository& r) {
    return errorOf(run(r.getAssessments(kUser)));
};
const auto getAssessment = [](AssessmentsRepository& r) {
    return errorOf(run(r.getAssessment(12)));
};
const auto getCategories = [](AssessmentsRepository& r) {
    return errorOf(run(r.getAssessmentCategories(kUser)));
};
const auto submit = [](AssessmentsRepository& r) {
    return errorOf(run(r.submitAssessmentValue(kUser, {{"3", "2"}})));
};

// Causes are compared as whole strings, so the method, path, status and quoted body must match
// exactly. ListStatus, for example, expects GET /assessments returned status 500 with the
// following response: "boom". A 404 is treated differently by operation: for the list it is an
// ordinary service failure with a cause, while for a single assessment the failure has no cause
// inside. ValuesInvalid covers a 200 whose body has the wrong shape.
std::vector<FailureCase> failureCases() {
    const std::string status500 = " returned status 500 with the following response: \"boom\"";
    return {
        {"ListStatus",
         "GET",
         "/api/v1/assessments",
         {500, "boom"},
         getAssessments,
         is<GetAssessmentsFailure>(),
         "GET /assessments" + status500},
        {"ListNotFound",
         "GET",
         "/api/v1/assessments",
         {404, ""},
         getAssessments,
         is<GetAssessmentsFailure>(),
         "GET /assessments returned status 404 with the following response: \"\""},
        {"ValuesInvalid",
         "GET",
         "/api/v1/assessment_values",
         {200, "[]"},
         getAssessments,
         is<GetAssessmentsFailure>(),
         "GET /api/v1/assessment_values returned invalid response \"[]\""},
        {"OneNotFound",
         "GET",
         "/api/v1/assessments/12",
         {404, "gone"},
         getAssessment,
         is<GetAssessmentFailure>(),
         ""},
        {"OneStatus",
         "GET",
         "/api/v1/assessments/12",
         {500, "boom"},
         getAssessment,
         is<GetAssessmentFailure>(),
         "GET /assessments/12" + status500},
        {"CatalogueList",
         "GET",
         "/api/v1/assessments",
         {404, ""},
         getCategories,
         is<GetAssessmentCategoriesFailure>(),
         "GET /assessments returned status 404 with the following response: \"\""},
        {"CatalogueValues",
         "GET",
         "/api/v1/assessment_values",
         {500, "boom"},
         getCategories,
         is<GetAssessmentCategoriesFailure>(),
         "GET /api/v1/assessment_values" + status500},
        {"CatalogueDimensions",
         "GET",
         "/api/v1/assessments_dimensions",
         {500, "boom"},
         getCategories,
         is<GetAssessmentCategoriesFailure>(),
         "GET /api/v1/assessments_dimensions" + status500},
        {"SubmitStatus",
         "POST",
         "/api/v1/assessment_values",
         {400, "boom"},
         submit,
         is<SubmitAssessmentValue>(),
         "POST /api/v1/assessment_values returned status 400 with the following response: "
         "\"boom\""},
    };
}

} // namespace

TEST_F(AssessmentsRepositoryTest, ServiceFailuresBecomeTheOperationsFailureWithTheCauseInside) {
    for (const FailureCase& c : failureCases()) {
        SCOPED_TRACE(c.name);
        // All cases share one server, so the good answers are set again each time to undo the
        // previous case's override. The failing answer has to come last, or these lines would
        // replace it.
        serveCatalogue();
        canned.ok("GET", "/api/v1/assessments/12", envelope(assessment({.id = 12})));
        canned.ok("POST", "/api/v1/assessment_values", "");
        canned.set(c.method, c.path, c.answer);

        AssessmentsRepository repo = repository();
        const std::exception_ptr error = c.operation(repo);
        // Must stop the test here when the operation succeeded: rethrowing a null exception
        // pointer is undefined behaviour.
        ASSERT_TRUE(error);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            EXPECT_TRUE(c.isExpected(e)) << "caught: " << typeid(e).name();
            EXPECT_EQ(nestedCause(e), c.cause);
        }
    }
}

TEST_F(AssessmentsRepositoryTest, TransportFailuresPassThroughUnchanged) {
    // A port with nobody listening, and an address that is not one.
    const int closedPort = [] {
        // Starting a server finds a port that was free. The probe is destroyed when the lambda
        // returns, which leaves nobody listening there.
        kelu::test::RecordingServer probe;
        probe.start();
        return probe.port();
    }();
    for (const QString& base : {QStringLiteral("http://127.0.0.1:") + QString::number(closedPort),
                                QStringLiteral("not an address")}) {
        SCOPED_TRACE(base.toStdString());
        AssessmentsRepository repo(std::make_shared<KeluApi>(base, "k", network));
        // Asks for the transport error itself, so wrapping it in the operation's failure type, as
        // is done for bad answers, would fail these checks.
        EXPECT_FALSE(run(repo.getAssessments(kUser)).failure<HttpTransportError>().isEmpty());
        EXPECT_FALSE(run(repo.getAssessment(1)).failure<HttpTransportError>().isEmpty());
        EXPECT_FALSE(
            run(repo.getAssessmentCategories(kUser)).failure<HttpTransportError>().isEmpty());
        EXPECT_FALSE(run(repo.submitAssessmentValue(kUser, json::object()))
                         .failure<HttpTransportError>()
                         .isEmpty());
    }
}

TEST_F(AssessmentsRepositoryTest, ACallOutlivesItsRepository) {
    canned.ok("GET", "/api/v1/assessments", envelope(assessments({{.id = 4}})));
    canned.ok("GET", "/api/v1/assessment_values", envelope(userValues({4})));
    // Held by pointer so that the test can destroy the repository at a chosen moment, while the
    // call is still pending.
    auto repo = std::make_unique<AssessmentsRepository>(repository());
    QCoro::Task<std::vector<kelu::assessments::Assessment>> task = repo->getAssessments(kUser);
    // The call needs two requests in turn and the event loop has not run yet, so the rest of the
    // work happens after this. The coroutine must therefore own whatever it uses and not reach
    // back into the repository.
    repo.reset();
    const auto outcome = run(std::move(task));
    ASSERT_TRUE(outcome.value);
    ASSERT_EQ(outcome.value->size(), 1u);
    // The mark comes from the second request, so it shows that the call ran to its end and not
    // just through the first answer.
    EXPECT_TRUE(outcome.value->front().hasUserData());
}
