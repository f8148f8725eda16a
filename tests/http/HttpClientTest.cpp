/*
 * Drives HttpClient against a loopback HTTP server that records what reaches it, and checks both
 * the request sent and the outcome handed to the caller. A typical test registers a reply, passes
 * the task from get or getEnveloped to run, and then reads the server's lastRequest or
 * requestCount. In these tests get fails with ApiClientError, while getEnveloped also unwraps
 * success, result and error_message and fails with Exception. The server, its address in base and
 * the shared network manager come from the fixture; tests that need a fresh, second or dead server
 * create their own.
 */
#include "LargeBody.h"
#include "LoopbackServerTest.h"
#include "RecordingServer.h"
#include "RunTask.h"

#include "kelu_api/ApiClientError.h"
#include "kelu_api/Exception.h"
#include "kelu_components/services/http/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <gtest/gtest.h>
#include <httplib.h>

#include <vector>

using kelu::ApiClientError;
using kelu::Exception;
using kelu::HttpClient;
using kelu::QueryParameters;
using kelu::test::paddedTo;
using kelu::test::RecordingServer;
using kelu::test::run;

namespace {

class HttpClientTest : public kelu::test::LoopbackServerTest {};

// Throws the JSON library's own exception when the value is not an array of integers. The row
// whose result is {"a":1} depends on that throw to see how getEnveloped reports a failing
// converter.
std::vector<int> toInts(const nlohmann::json& json) {
    return json.get<std::vector<int>>();
}

} // namespace

TEST_F(HttpClientTest, AppendsThePathToTheBaseAddressAndSendsTheLowerCaseHeader) {
    server.reply("GET", "/base/api/v1/exercises/equipment", 200, R"({"success":true})");
    // A base with and without a trailing slash must give the same request path: "/base/" plus
    // "/api/v1/..." may neither double the slash nor drop "base".
    for (const QString& suffix : {QStringLiteral("/base"), QStringLiteral("/base/")}) {
        SCOPED_TRACE(suffix.toStdString());
        const HttpClient client(base + suffix, kKey, network);
        const auto outcome = run(client.get("/api/v1/exercises/equipment"));
        ASSERT_TRUE(outcome.value);
        const auto request = server.lastRequest();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, "/base/api/v1/exercises/equipment");
        EXPECT_EQ(request.rawQuery, "");
        EXPECT_EQ(request.headers.count("authorization"), 1u);
        EXPECT_EQ(request.header("authorization"), "Apikey secret-key-1234");
    }
}

TEST_F(HttpClientTest, SendsTheQueryParametersInOrderAndEncoded) {
    server.reply("GET", "/api/v1/workout_templates/generate_workout_from_attributes", 200,
                 R"({"success":true})");
    // Covers the characters that change meaning in a query: brackets become %5B and %5D, the plus
    // %2B and the space %20. A plus left bare would be read as a space by servers that decode form
    // data.
    const QueryParameters query{
        {"duration", "20"}, {"available_equipment[4]", "4"}, {"user_id", "a+b c"}};
    // The temporary client lives until the end of the full expression, so it still exists while
    // run waits for the answer.
    run(HttpClient(base, kKey, network)
            .get("/api/v1/workout_templates/generate_workout_from_attributes", query));
    EXPECT_EQ(server.lastRequest().rawQuery,
              "duration=20&available_equipment%5B4%5D=4&user_id=a%2Bb%20c");
}

TEST_F(HttpClientTest, OnlyA2xxStatusIsAnAnswer) {
    server.reply("GET", "/created", 201, R"({"success":true})");
    server.reply("GET", "/failed", 503, "try later", "text/plain");
    // 201 counts as an answer here, unlike in KeluApi::getResult, which accepts 200 alone. The 503
    // body is plain text and is still quoted whole in the failure.
    const HttpClient client(base, kKey, network);
    EXPECT_TRUE(run(client.get("/created")).value);
    EXPECT_EQ(run(client.get("/failed")).failure<ApiClientError>(),
              "GET /failed returned status 503 with the following response: \"try later\"");
}

namespace {

// The rows fill this aggregate by position, so a new member belongs at the end with a default, or
// the existing rows shift.
struct EnvelopeCase {
    const char* name;
    int status;
    std::string body;
    // The converted result as JSON text, or the message of the Exception raised.
    QString expected;
    // Prefix matching is for texts that come from the JSON library, whose wording after the
    // exception name is not fixed by this project.
    bool exactMessage = true; // false: the message only has to start with `expected`
    // Large bodies go as a type the test server does not compress: that would take it longer
    // than a test may wait.
    std::string contentType = "application/json";
};

// Gives well-formed JSON of exactly the given depth, for example nested(2) is "[[]]".
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

} // namespace

TEST_F(HttpClientTest, ReadsTheEnvelopeAndReportsEveryFailureAsAnException) {
    // The envelope object is itself one level, so nested(63) inside it reaches the permitted 64
    // and nested(64) makes 65. The NUL row builds a std::string before appending, since a C string
    // would end at that byte. The size rows hand paddedTo an object that is still open, and differ
    // by a single byte around the limit.
    const std::vector<EnvelopeCase> cases = {
        {"success gives the converted result", 200, R"({"success":true,"result":[1,2]})", "[1,2]"},
        {"an empty list", 200, R"({"success":true,"result":[]})", "[]"},
        {"no error_message gives the operation's text", 200, R"({"success":false})",
         "Exception: Error getWorkout"},
        {"a null error_message too", 200, R"({"success":false,"error_message":null})",
         "Exception: Error getWorkout"},
        {"the service's error_message", 200,
         R"({"success":false,"error_message":"No such template","result":[1]})",
         "Exception: No such template"},
        {"a status failure", 500, "boom",
         "GET /api/v1/workout_templates/12/generate_workout returned status 500 with the "
         "following response: \"boom\""},
        {"a body that is not JSON", 200, "<html>", "[json.exception.parse_error", false},
        {"a member nested as deep as allowed", 200,
         R"({"success":true,"result":[1],"extra":)" + nested(63) + "}", "[1]"},
        {"a member nested one level too deep", 200,
         R"({"success":true,"result":[1],"extra":)" + nested(64) + "}",
         "the answer is nested deeper than 64 levels"},
        {"a result nested far too deep", 200, R"({"success":true,"result":)" + nested(100000) + "}",
         "the answer is nested deeper than 64 levels"},
        {"a NUL byte after the envelope", 200,
         std::string(R"({"success":true,"result":[1]})") + '\0' + "garbage",
         "the answer contains a NUL byte"},
        {"success missing", 200, R"({"result":[1]})", "[json.exception.", false},
        {"success not a boolean", 200, R"({"success":"true","result":[1]})", "[json.exception.",
         false},
        {"an error_message that is not text", 200, R"({"success":false,"error_message":3})",
         "[json.exception.", false},
        {"a result that does not convert", 200, R"({"success":true,"result":{"a":1}})",
         "[json.exception.", false},
        {"an answer as large as allowed", 200,
         paddedTo(R"({"success":true,"result":[1])", kelu::HttpResponse::kMaxBodyBytes), "[1]",
         true, "application/octet-stream"},
        {"an answer one byte larger is not read", 200,
         paddedTo(R"({"success":true,"result":[1])", kelu::HttpResponse::kMaxBodyBytes + 1),
         "the answer is larger than 16777216 bytes and was not read", true,
         "application/octet-stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server and manager for each row keep recorded requests and open connections from
        // reaching the next one. The manager is declared after the server, so it is destroyed
        // first.
        RecordingServer one;
        QNetworkAccessManager caseNetwork;
        one.reply("GET", "/api/v1/workout_templates/12/generate_workout", c.status, c.body,
                  c.contentType);
        const HttpClient client(QString::fromStdString(one.start()), kKey, caseNetwork);
        auto convert = [](const nlohmann::json& json) { return toInts(json); };
        const auto outcome =
            run(client.getEnveloped("getWorkout", "/api/v1/workout_templates/12/generate_workout",
                                    {{"user_id", "u1"}}, convert));
        // No flag says which outcome a row wants. A value where a message was expected fails here,
        // because its JSON text cannot equal that message.
        if (outcome.value) {
            EXPECT_EQ(QString::fromStdString(nlohmann::json(*outcome.value).dump()), c.expected);
            continue;
        }
        // Reached only without a value, so error has to be set: rethrowing a null exception_ptr is
        // undefined. The second handler turns a standard exception that was not converted, such as
        // one from the JSON library, into a test failure.
        try {
            std::rethrow_exception(outcome.error);
        } catch (const Exception& e) {
            if (c.exactMessage)
                EXPECT_EQ(e.message(), c.expected);
            else
                EXPECT_TRUE(e.message().startsWith(c.expected)) << e.message().toStdString();
            // what() puts its prefix before any message, even one that already starts with it:
            // "Exception: Error getWorkout" becomes "Exception: Exception: Error getWorkout".
            EXPECT_EQ(QString::fromUtf8(e.what()), "Exception: " + e.message());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not an Exception: " << e.what();
        }
        EXPECT_EQ(one.lastRequest().rawQuery, "user_id=u1");
    }
}

TEST_F(HttpClientTest, TransportFailuresAndRefusalsBecomeExceptionsToo) {
    // Starting and then stopping a server yields a well-formed loopback address at which nothing
    // listens any more.
    RecordingServer gone;
    const QString goneBase = QString::fromStdString(gone.start());
    gone.stop();
    auto convert = [](const nlohmann::json& json) { return toInts(json); };

    const auto noConnection =
        run(HttpClient(goneBase, kKey, network)
                .getEnveloped("fetchEquipment", "/api/v1/exercises/equipment", {}, convert));
    // Only the start is compared, since the reason after "failed: " comes from the network layer
    // and varies by platform.
    const QString noConnectionText = noConnection.failure<Exception>();
    EXPECT_TRUE(noConnectionText.startsWith("Exception: GET " + goneBase +
                                            "/api/v1/exercises/equipment failed: "))
        << noConnectionText.toStdString();

    // From here on the manager sends its requests through the recording server, so a count of zero
    // proves that nothing left the client. This must follow the dead-server request, which would
    // otherwise reach the proxy and be counted.
    network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server.port()));
    const auto refused =
        run(HttpClient("http://service.example/base", kKey, network)
                .getEnveloped("getUserHealthScore", "/api/v1/movement_health/score",
                              {{"user_id", "u1"}}, convert));
    EXPECT_EQ(refused.failure<Exception>(),
              "Exception: GET /api/v1/movement_health/score refused: the API key is only sent "
              "over HTTPS (plain HTTP only to a loopback host), not to "
              "\"http://service.example\"");
    EXPECT_EQ(server.requestCount(), 0u);

    // An empty base address gives no usable URL, and the text then names the path alone because
    // there is no host to quote.
    const auto unusable =
        run(HttpClient(QString(), kKey, network)
                .getEnveloped("getUserBodyFlags", "/api/v1/body_segments/user_body_flags", {},
                              convert));
    EXPECT_EQ(unusable.failure<Exception>(),
              "Exception: GET /api/v1/body_segments/user_body_flags failed: the service address "
              "is not a usable http or https address");
}

TEST_F(HttpClientTest, FollowsNoRedirectToAnotherOrigin) {
    RecordingServer other;
    const std::string otherBase = QString::fromStdString(other.start()).toStdString();
    // The other server would answer with a valid envelope, so a redirect that was followed would
    // show up as a value instead of the 302 failure.
    other.reply("GET", "/api/v1/exercises/equipment", 200, R"({"success":true,"result":[]})");
    server.on("GET", "/api/v1/exercises/equipment",
              [otherBase](const httplib::Request&, httplib::Response& res) {
                  res.set_redirect(otherBase + "/api/v1/exercises/equipment");
              });
    const auto outcome = run(HttpClient(base, kKey, network).get("/api/v1/exercises/equipment"));
    EXPECT_EQ(outcome.failure<ApiClientError>(),
              "GET /api/v1/exercises/equipment returned status 302 with the following "
              "response: \"\"");
    EXPECT_EQ(other.requestCount(), 0u);
}
