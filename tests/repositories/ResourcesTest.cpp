/*
 * Runs the facade's resource classes against a canned server and compares both the raw request and
 * the decoded result with tables. call() maps an Endpoint to a call with fixed arguments and
 * reduces the result to a string, so one loop can work through the successes and another the
 * failures. The paths and bodies in the tables repeat those arguments, so the two must change
 * together. Smaller tests cover exact body bytes, refused input, absent records and the lifetime
 * of the resource objects.
 */
#include "CannedServer.h"
#include "Fixtures.h"
#include "RunTask.h"

#include "kelu_api/ApiClientError.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/resources/AssessmentsResource.h"
#include "kelu_api/resources/PrescriptionsResource.h"
#include "kelu_api/resources/ReliefResource.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace kelu::test::repo;
using kelu::ApiClientError;
using kelu::KeluApi;
using kelu::test::run;

namespace {

const QString kKey = QStringLiteral("key-42");
// Characters that must survive query encoding.
const QString kUser = QStringLiteral("user 7+&=\xe9");

// A new value needs a branch in call() and rows in the tables; without the branch call() returns
// an empty string.
enum class Endpoint {
    Assessments,
    Assessment,
    Dimensions,
    UserValues,
    Submit,
    BodySegments,
    PrescribedExercise,
    NextPage,
};

// Calls one endpoint with fixed arguments and sums up what came back.
QCoro::Task<std::string> call(Endpoint endpoint, const KeluApi& api) {
    // The coroutine keeps `api` as a reference, so the caller's facade must outlive the task.
    switch (endpoint) {
    case Endpoint::Assessments: {
        const auto list = co_await api.assessmentsResource().getAssessments();
        // Ids are joined in the order received, each followed by a semicolon. Assessments 3 and 1
        // give "3;1;", which would show up any sorting.
        std::string ids;
        for (const auto& a : list)
            ids += std::to_string(a.id()) + ";";
        co_return ids;
    }
    case Endpoint::Assessment: {
        // An empty optional becomes "not found", the text that the 404 test looks for.
        const auto found = co_await api.assessmentsResource().getAssessment(7);
        co_return found ? std::to_string(found->id()) : "not found";
    }
    case Endpoint::Dimensions: {
        const auto d = co_await api.assessmentsResource().getAssessmenstDimensions();
        co_return std::to_string(d.assessmentCategories().size()) + " categories";
    }
    case Endpoint::UserValues: {
        const auto values = co_await api.assessmentsResource().getUserAssessmentsValues(kUser);
        // Collects the assessment ids, not the record ids: records 100 and 101 for assessments 5
        // and 6 give "5;6;".
        std::string ids;
        for (const auto& v : values)
            ids += std::to_string(v.assessmentId()) + ";";
        co_return ids;
    }
    case Endpoint::Submit: {
        // One plain answer and one with a left and a right value, so both shapes pass through the
        // body. The Submit row in requestCases() spells out the same values.
        nlohmann::json values = {{"12", "3"}, {"14", {{"left_value", "1"}, {"right_value", "2"}}}};
        co_await api.assessmentsResource().submitAssessmentValue(std::move(values), kUser);
        // The call yields nothing to sum up, so this text just shows that it completed without
        // throwing.
        co_return "sent";
    }
    case Endpoint::BodySegments: {
        const auto segments = co_await api.prescriptionsResource().getBodySegmentExercises(kUser);
        co_return std::to_string(segments.size()) + " segments";
    }
    case Endpoint::PrescribedExercise: {
        const auto found = co_await api.prescriptionsResource().getPrescribedExercise(21);
        co_return found ? found->name() : "not found";
    }
    case Endpoint::NextPage: {
        kelu::ReliefResource::Values values{{"12", "3"}, {"7", "left"}};
        // The two numbers go to different places: 5 is sent in the body as current_node and 31
        // becomes part of the path. Both are integers, so swapping them would still compile.
        const auto response = co_await api.reliefResource().nextPage(std::move(values), 5, 31);
        // An answer without a node id is summed up as "ended".
        co_return response.nodeId() ? std::to_string(*response.nodeId()) : "ended";
    }
    }
    // Each enumerator returns inside the switch, so only a value outside the list gets here.
    co_return "";
}

// One row of the success table: what to call, the request the server should see, the answer it
// gives and the text call() should make of it.
struct RequestCase {
    const char* name;
    Endpoint endpoint;
    std::string method;
    std::string path;
    // Compared as a whole, so a missing, extra or repeated parameter fails the case.
    std::multimap<std::string, std::string> query;
    std::string body;   // expected JSON, "" when none is sent
    std::string answer; // the body of the 200 answer
    std::string outcome;
};

// The user id as UTF-8, the form in which the request checks see it; the last character, U+00E9,
// becomes the two bytes C3 A9. It must stay below kUser, since variables of one file are
// initialised in order.
const std::string kUserUtf8 = kUser.toStdString();

// Submit is answered with text that is not JSON, so its row passes only if the body of a 200 is
// left unparsed.
std::vector<RequestCase> requestCases() {
    // BodySegments expects "2 segments" although the second has no exercises: dropping empty
    // segments is the repository's work, not the resource's.
    return {
        {"Assessments",
         Endpoint::Assessments,
         "GET",
         "/api/v1/assessments",
         {},
         "",
         envelope(assessments({{.id = 3}, {.id = 1}})),
         "3;1;"},
        {"Assessment",
         Endpoint::Assessment,
         "GET",
         "/api/v1/assessments/7",
         {},
         "",
         envelope(assessment({.id = 7})),
         "7"},
        {"Dimensions",
         Endpoint::Dimensions,
         "GET",
         "/api/v1/assessments_dimensions",
         {},
         "",
         envelope(dimensions(json::array({category(1, "a", 0)}))),
         "1 categories"},
        {"UserValues",
         Endpoint::UserValues,
         "GET",
         "/api/v1/assessment_values",
         {{"user_id", kUserUtf8}},
         "",
         envelope(userValues({5, 6})),
         "5;6;"},
        {"Submit",
         Endpoint::Submit,
         "POST",
         "/api/v1/assessment_values",
         {},
         json::array({{{"user_id", kUserUtf8},
                       {"assessment_values",
                        {{"12", "3"}, {"14", {{"left_value", "1"}, {"right_value", "2"}}}}}}})
             .dump(),
         "anything, not read",
         "sent"},
        {"BodySegments",
         Endpoint::BodySegments,
         "GET",
         "/api/v1/body_segments/body_segment_exercises",
         {{"user_id", kUserUtf8}, {"exclude_all_equipment", "true"}},
         "",
         envelope(json::array({segment(1, {21}), segment(2, {})})),
         "2 segments"},
        {"PrescribedExercise",
         Endpoint::PrescribedExercise,
         "GET",
         "/api/v1/partner_exercises/21",
         {},
         "",
         envelope(exercise(21)),
         "Exercise 21"},
        {"NextPage",
         Endpoint::NextPage,
         "POST",
         "/api/v1/relief/31/next_page",
         {},
         json{{"current_node", 5}, {"assessment_values", {{"12", "3"}, {"7", "left"}}}}.dump(),
         envelope({{"node_id", 6}, {"page", {{"type", "Assessment"}, {"id", 12}}}}),
         "6"},
    };
}

class ResourcesTest : public ::testing::Test {
protected:
    // `path` of the base address is dropped and its query replaced where a call gives one.
    KeluApi api() {
        // If the suffix were kept, requests would miss the canned paths and their cases would
        // fail.
        return KeluApi(QString::fromStdString(canned.base) + "/ignored", kKey, network);
    }

    CannedServer canned;
    QNetworkAccessManager network; // closes its connections before the server stops
};

} // namespace

TEST_F(ResourcesTest, EveryEndpointSendsItsRequestAndReadsTheResult) {
    const KeluApi facade = api();
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.name);
        canned.ok(c.method, c.path, c.answer);
        // Clearing for each row makes the count below start from zero and ties lastRequest() to
        // this row.
        canned.server.clearRequests();

        const auto outcome = run(call(c.endpoint, facade));
        // Prints the service error, if there was one, and ends the whole test, as the value is
        // dereferenced next.
        ASSERT_TRUE(outcome.value) << outcome.failure<ApiClientError>().toStdString();
        EXPECT_EQ(*outcome.value, c.outcome);

        // Exactly one request, so a repeated or additional call is noticed even when the result is
        // right.
        ASSERT_EQ(canned.server.requestCount(), 1u);
        const auto request = canned.server.lastRequest();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.query, c.query);
        EXPECT_EQ(request.header("Authorization"), "Apikey key-42");
        if (c.body.empty()) {
            EXPECT_TRUE(request.body.empty());
        } else {
            EXPECT_EQ(request.header("content-type"), "application/json; charset=utf-8");
            // Parsing both sides leaves key order and spacing out of the comparison; the next test
            // checks the exact bytes.
            EXPECT_EQ(json::parse(request.body), json::parse(c.body)) << request.body;
        }
    }
}

TEST_F(ResourcesTest, SubmitBodyPutsTheUserFirstAndSendsUtf8) {
    // Compares bytes because order matters here: a default nlohmann object sorts its keys and
    // would put assessment_values before user_id. The accented letter must arrive as its two UTF-8
    // bytes, not as an escape.
    const QByteArray body =
        kelu::AssessmentsResource::submitBody({{"3", "Zo\xc3\xab"}}, QStringLiteral("u-1"));
    // Raw strings do not process \xc3, so an ordinary literal with the two bytes sits between the
    // raw pieces, and the compiler joins all three.
    EXPECT_EQ(body.toStdString(), R"([{"user_id":"u-1","assessment_values":{"3":"Zo)"
                                  "\xc3\xab"
                                  R"("}}])");
    // With no answers the key stays and holds an empty object, and node 0 is written like any
    // other number.
    EXPECT_EQ(kelu::ReliefResource::nextPageBody({}, 0).toStdString(),
              R"({"current_node":0,"assessment_values":{}})");
}

TEST_F(ResourcesTest, SubmitRefusesAnswersThatAreNotAnObjectWithoutSending) {
    const KeluApi facade = api();
    // The answers form an array instead of an object keyed by assessment id. The
    // std::invalid_argument arrives through the task's outcome, as service errors do.
    const auto outcome =
        run(facade.assessmentsResource().submitAssessmentValue(json::array({"3"}), kUser));
    EXPECT_FALSE(outcome.failure<std::invalid_argument>().isEmpty());
    // No request reached the server, so the check happens before anything is sent.
    EXPECT_EQ(canned.server.requestCount(), 0u);
}

namespace {

// One row of the failure table: the call, the status and body it is answered with, and the
// complete error message expected.
struct FailureCase {
    const char* name;
    Endpoint endpoint;
    std::string method;
    std::string path;
    int status;
    std::string body;
    std::string text;
};

std::vector<FailureCase> failureCases() {
    // These endings are appended to a request label. statusText fits only rows answered with 500
    // and "boom", and `invalid` repeats badBody by hand, so those two must be changed together.
    const std::string statusText = " returned status 500 with the following response: \"boom\"";
    const std::string invalid = R"( returned invalid response "{"result":[{"id":"x"}]}")";
    // Valid JSON with text where the id should be a number, so parsing succeeds and decoding
    // fails. The "not json" row fails one step earlier and expects the same form of message.
    const std::string badBody = R"({"result":[{"id":"x"}]})";
    // Labels are compared exactly and are not uniform: some include /api/v1 and some do not, and
    // the relief label keeps :reliefId where the request path has 31.
    return {
        {"AssessmentsStatus", Endpoint::Assessments, "GET", "/api/v1/assessments", 500, "boom",
         "GET /assessments" + statusText},
        {"AssessmentsInvalid", Endpoint::Assessments, "GET", "/api/v1/assessments", 200, badBody,
         "GET /assessments" + invalid},
        // Only the by-identifier endpoints read a 404 as "not found".
        {"AssessmentsNotFound", Endpoint::Assessments, "GET", "/api/v1/assessments", 404, "gone",
         "GET /assessments returned status 404 with the following response: \"gone\""},
        {"AssessmentStatus", Endpoint::Assessment, "GET", "/api/v1/assessments/7", 500, "boom",
         "GET /assessments/7" + statusText},
        {"AssessmentInvalid", Endpoint::Assessment, "GET", "/api/v1/assessments/7", 200, "not json",
         "GET /assessments/7 returned invalid response \"not json\""},
        {"DimensionsStatus", Endpoint::Dimensions, "GET", "/api/v1/assessments_dimensions", 500,
         "boom", "GET /api/v1/assessments_dimensions" + statusText},
        {"DimensionsInvalid", Endpoint::Dimensions, "GET", "/api/v1/assessments_dimensions", 200,
         R"({"result":{"assessment_series":[]}})",
         R"(GET /api/v1/assessments_dimensions returned invalid response "{"result":{"assessment_series":[]}}")"},
        {"UserValuesStatus", Endpoint::UserValues, "GET", "/api/v1/assessment_values", 500, "boom",
         "GET /api/v1/assessment_values" + statusText},
        {"UserValuesInvalid", Endpoint::UserValues, "GET", "/api/v1/assessment_values", 200,
         badBody, "GET /api/v1/assessment_values" + invalid},
        {"SubmitStatus", Endpoint::Submit, "POST", "/api/v1/assessment_values", 500, "boom",
         "POST /api/v1/assessment_values" + statusText},
        // Only 200 is success for the submission.
        {"SubmitCreated", Endpoint::Submit, "POST", "/api/v1/assessment_values", 201, "{}",
         "POST /api/v1/assessment_values returned status 201 with the following response: "
         "\"{}\""},
        {"BodySegmentsStatus", Endpoint::BodySegments, "GET",
         "/api/v1/body_segments/body_segment_exercises", 500, "boom",
         "GET /body_segments/body_segment_exercises" + statusText},
        {"BodySegmentsInvalid", Endpoint::BodySegments, "GET",
         "/api/v1/body_segments/body_segment_exercises", 200, badBody,
         "GET /body_segments/body_segment_exercises" + invalid},
        {"PrescribedExerciseStatus", Endpoint::PrescribedExercise, "GET",
         "/api/v1/partner_exercises/21", 500, "boom",
         "GET /api/v1/partner_exercises/21" + statusText},
        {"PrescribedExerciseInvalid", Endpoint::PrescribedExercise, "GET",
         "/api/v1/partner_exercises/21", 200, R"({"no_result":1})",
         R"(GET /api/v1/partner_exercises/21 returned invalid response "{"no_result":1}")"},
        {"NextPageStatus", Endpoint::NextPage, "POST", "/api/v1/relief/31/next_page", 500, "boom",
         "POST /api/v1/relief/:reliefId/next_page" + statusText},
        {"NextPageNotFound", Endpoint::NextPage, "POST", "/api/v1/relief/31/next_page", 404, "",
         "POST /api/v1/relief/:reliefId/next_page returned status 404 with the following "
         "response: \"\""},
        {"NextPageInvalid", Endpoint::NextPage, "POST", "/api/v1/relief/31/next_page", 200,
         R"({"result":{"node_id":"6"}})",
         R"(POST /api/v1/relief/:reliefId/next_page returned invalid response "{"result":{"node_id":"6"}}")"},
    };
}

} // namespace

TEST_F(ResourcesTest, FailuresCarryTheRequestLabelAndTheBody) {
    const KeluApi facade = api();
    for (const FailureCase& c : failureCases()) {
        SCOPED_TRACE(c.name);
        // Several rows share a method and path, so each pass relies on set() replacing the answer
        // left by the row before.
        canned.set(c.method, c.path, {c.status, c.body});
        const auto outcome = run(call(c.endpoint, facade));
        // Comparing the full text also fails a call that succeeded or threw another type. A
        // mismatch does not stop the loop, so the remaining rows still run.
        EXPECT_EQ(outcome.failure<ApiClientError>().toStdString(), c.text);
    }
}

TEST_F(ResourcesTest, NotFoundByIdentifierIsNoRecord) {
    const KeluApi facade = api();
    // The body is not empty, which shows that the status alone decides. An error would leave the
    // outcome without a value, and the comparison with "not found" would fail.
    canned.set("GET", "/api/v1/assessments/7", {404, "gone"});
    canned.set("GET", "/api/v1/partner_exercises/21", {404, "gone"});
    EXPECT_EQ(run(call(Endpoint::Assessment, facade)).value, "not found");
    EXPECT_EQ(run(call(Endpoint::PrescribedExercise, facade)).value, "not found");
}

TEST_F(ResourcesTest, ResourcesAreMadeOnceAndBoundToTheirFacade) {
    const KeluApi first = api();
    // Compares addresses: repeated calls must return the same object, not an equal one.
    EXPECT_EQ(&first.assessmentsResource(), &first.assessmentsResource());
    EXPECT_EQ(&first.prescriptionsResource(), &first.prescriptionsResource());
    EXPECT_EQ(&first.reliefResource(), &first.reliefResource());

    // A copy gets resources of its own that use the copy's address and key.
    KeluApi copy = first;
    EXPECT_NE(&copy.assessmentsResource(), &first.assessmentsResource());
    // The copy's assessments resource was already created by the check above, so this assignment
    // shows that an existing resource does not stay tied to the old address and key.
    copy = KeluApi(QString::fromStdString(canned.base), QStringLiteral("other-key"), network);
    canned.ok("GET", "/api/v1/assessments", envelope(json::array()));
    ASSERT_TRUE(run(copy.assessmentsResource().getAssessments()).value);
    EXPECT_EQ(canned.server.lastRequest().header("Authorization"), "Apikey other-key");
}
