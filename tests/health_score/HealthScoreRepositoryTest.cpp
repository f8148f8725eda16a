/*
 * Sends real requests from a HealthScoreRepository to a local recording server and checks both
 * ends: the request that arrived, and the value or exception that came back. A test registers a
 * reply, builds a repository at the server's address and hands the returned task to run(), whose
 * outcome holds a value or an error. The fixture gives each test one started server. The
 * table-driven tests also start a server and a network manager for each row, so no reply or
 * connection carries over from one row to the next.
 */
#include "ExceptionMessage.h"
#include "QtPrinters.h"
#include "RecordingServer.h"
#include "RunTask.h"

#include "kelu_api/Exception.h"
#include "kelu_components/features/health_score/data/HealthScoreRepository.h"
#include "kelu_components/services/http/HttpClient.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

#include <vector>

using kelu::Exception;
using kelu::HttpClient;
using kelu::health_score::HealthScoreRepository;
using kelu::health_score::UserBodyFlag;
using kelu::test::exceptionMessage;
using kelu::test::RecordingServer;
using kelu::test::run;

namespace {

// The server's base URL; it is accepting requests when start() returns.
QString started(RecordingServer& server) {
    return QString::fromStdString(server.start());
}

// The client gets the bare key; the first test expects it on the wire as "Apikey key-5678".
const QString kKey = QStringLiteral("key-5678");
// The two paths serve for registering replies and, in the failure table, also decide which
// repository call a row makes.
constexpr const char* kScorePath = "/api/v1/movement_health/score";
constexpr const char* kFlagsPath = "/api/v1/body_segments/user_body_flags";

class HealthScoreRepositoryTest : public ::testing::Test {
protected:
    // googletest runs this before the test body, so the base address is already valid there.
    // Replies are registered afterwards, which works as long as it happens before the request.
    void SetUp() override { base = started(server); }

    HealthScoreRepository repositoryAt(const QString& address) {
        return repositoryAt(address, network);
    }
    // Takes the manager as an argument so that a loop can pass one of its own, with a shorter life
    // than the fixture's.
    static HealthScoreRepository repositoryAt(const QString& address,
                                              QNetworkAccessManager& through) {
        // No other owner of the client is kept here, so it lives only as long as the repository
        // and whatever copied the pointer from it.
        return HealthScoreRepository(std::make_shared<HttpClient>(address, kKey, through));
    }

    // Members are destroyed in reverse order of declaration, so the server has to stay declared
    // above the manager.
    RecordingServer server;
    QNetworkAccessManager network; // closes its connections before the server stops
    QString base;
};

UserBodyFlag flag(std::int64_t id, const char* status, const char* label) {
    return UserBodyFlag({.bodySegmentId = id, .status = status, .label = label});
}

} // namespace

// The user id holds a space and a plus on purpose. The space must arrive as %20 and the plus as
// %2B, because a bare plus in a query is commonly read back as a space.
TEST_F(HealthScoreRepositoryTest, BothCallsSendTheUserAndTheLowerCaseKeyHeader) {
    server.reply("GET", kScorePath, 200,
                 R"({"success":true,"result":{"movement_health_score":72}})");
    server.reply("GET", kFlagsPath, 200, R"({"success":true,"result":[]})");
    auto repository = repositoryAt(base);

    EXPECT_EQ(run(repository.getUserHealthScore("user 7+a")).value, 72);
    // The first call has finished before this one starts, which fixes the order of the recorded
    // requests: score at index 0, flags at index 1.
    EXPECT_EQ(run(repository.getUserBodyFlags("user 7+a")).value, std::vector<UserBodyFlag>{});

    const auto requests = server.requests();
    // The loop tells the two calls apart by position, so any other count ends the test here.
    ASSERT_EQ(requests.size(), 2u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& request = requests[i];
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, i == 0 ? kScorePath : kFlagsPath);
        EXPECT_EQ(request.rawQuery, "user_id=user%207%2Ba");
        // Checked apart from the value, so that a header sent twice is noticed.
        EXPECT_EQ(request.headers.count("authorization"), 1u);
        EXPECT_EQ(request.header("authorization"), "Apikey key-5678");
    }
}

// The reply is registered only under "/svc", so the score 1 can come back only if the client keeps
// the base address's own path in front of the call's path.
TEST_F(HealthScoreRepositoryTest, RequestsGoBelowThePathOfTheBaseAddress) {
    server.reply("GET", std::string("/svc") + kScorePath, 200,
                 R"({"success":true,"result":{"movement_health_score":1}})");
    auto repository = repositoryAt(base + "/svc");
    EXPECT_EQ(run(repository.getUserHealthScore("u1")).value, 1);
    EXPECT_EQ(server.lastRequest().path, std::string("/svc") + kScorePath);
}

// An absent score and a null score both read as 0, the same as a real 0, so a caller cannot tell
// them apart by the value. A score of the wrong type is an error instead, as the failure table
// shows.
TEST_F(HealthScoreRepositoryTest, ReadsTheScoreWithAMissingOneCountingAsZero) {
    // The last row shows that an unknown member is ignored and that a null error_message does not
    // turn a success into a failure.
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {R"({"success":true,"result":{"movement_health_score":100}})", 100},
        {R"({"success":true,"result":{"movement_health_score":0}})", 0},
        {R"({"success":true,"result":{"movement_health_score":null}})", 0},
        {R"({"success":true,"result":{}})", 0},
        {R"({"success":true,"result":{"movement_health_score":55,"other":"x"},"error_message":null})",
         55},
    };
    for (const auto& [body, score] : cases) {
        SCOPED_TRACE(body);
        RecordingServer one;
        QNetworkAccessManager caseNetwork; // goes before its server
        one.reply("GET", kScorePath, 200, body);
        auto repository = repositoryAt(started(one), caseNetwork);
        EXPECT_EQ(run(repository.getUserHealthScore("u1")).value, score);
    }
}

// The identifiers come as 4, 1, 2, so sorting either way would change the result. The status keeps
// its spelling, "RED" and "red" alike, and the unknown member "extra" is ignored.
TEST_F(HealthScoreRepositoryTest, ReadsTheFlagsInTheServicesOrder) {
    server.reply("GET", kFlagsPath, 200, R"({"success":true,"result":[
        {"body_segment_id":4,"status":"RED","label":"Thoracic Spine"},
        {"body_segment_id":1,"status":"GREEN","label":"Neck","extra":true},
        {"body_segment_id":2,"status":"red","label":"Shoulders"}]})");
    // The temporary repository lives until the end of this full expression, which is after run()
    // has returned.
    const auto flags = run(repositoryAt(base).getUserBodyFlags("u1")).value;
    const std::vector<UserBodyFlag> expected = {
        flag(4, "RED", "Thoracic Spine"), flag(1, "GREEN", "Neck"), flag(2, "red", "Shoulders")};
    EXPECT_EQ(flags, expected);
}

namespace {

// One scripted answer and the full message it must lead to; the path also picks the call to make.
struct FailureCase {
    const char* name;
    const char* path;
    int status;
    std::string body;
    QString message;
};

} // namespace

// The rows cover three kinds of failure: an envelope with success false, a status that is not a
// success, and a 200 answer whose members have the wrong shape. The 401 row has a well-formed
// refusal as its body, yet the status decides the message and the body is only quoted.
TEST_F(HealthScoreRepositoryTest, EveryFailureIsAnExceptionCarryingTheTextOfWhatWentWrong) {
    // Only the refusals carry a leading "Exception: " in their text. Shape errors name the place,
    // counting from zero: "result[1].status" is the second flag's status. The score 72.5 is
    // refused, not rounded.
    const std::vector<FailureCase> cases = {
        {"score refused without a message", kScorePath, 200, R"({"success":false})",
         "Exception: Error getUserHealthScore"},
        {"flags refused without a message", kFlagsPath, 200,
         R"({"success":false,"error_message":null,"result":[]})",
         "Exception: Error getUserBodyFlags"},
        {"score refused with the service's message", kScorePath, 200,
         R"({"success":false,"error_message":"User not found"})", "Exception: User not found"},
        {"flags refused with the service's message", kFlagsPath, 200,
         R"({"success":false,"error_message":"No flags yet"})", "Exception: No flags yet"},
        {"score status failure", kScorePath, 500, "boom",
         "GET /api/v1/movement_health/score returned status 500 with the following response: "
         "\"boom\""},
        {"flags status failure", kFlagsPath, 401, R"({"success":false})",
         "GET /api/v1/body_segments/user_body_flags returned status 401 with the following "
         "response: \"{\"success\":false}\""},
        {"score of another type", kScorePath, 200,
         R"({"success":true,"result":{"movement_health_score":"72"}})",
         "movement_health_score: expected integer, got string"},
        {"score that is not whole", kScorePath, 200,
         R"({"success":true,"result":{"movement_health_score":72.5}})",
         "movement_health_score: expected integer, got real number"},
        {"score result that is not an object", kScorePath, 200, R"({"success":true,"result":7})",
         "expected object, got integer"},
        {"flags result that is not a list", kFlagsPath, 200, R"({"success":true,"result":{}})",
         "result: expected array, got object"},
        {"a flag without its status", kFlagsPath, 200,
         R"({"success":true,"result":[{"body_segment_id":1,"status":"RED","label":"Neck"},
                                      {"body_segment_id":2,"label":"Knees"}]})",
         "result[1].status: expected string, missing"},
        {"a flag with a mistyped identifier", kFlagsPath, 200,
         R"({"success":true,"result":[{"body_segment_id":"1","status":"RED","label":"Neck"}]})",
         "result[0].body_segment_id: expected integer, got string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Many rows answer the same path differently, so each one gets its own server.
        RecordingServer one;
        QNetworkAccessManager caseNetwork; // goes before its server
        one.reply("GET", c.path, c.status, c.body);
        auto repository = repositoryAt(started(one), caseNetwork);
        // Compared as a std::string because == on two plain C strings would compare their
        // addresses.
        const QString message = std::string(c.path) == kScorePath
                                    ? exceptionMessage(run(repository.getUserHealthScore("u1")))
                                    : exceptionMessage(run(repository.getUserBodyFlags("u1")));
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(HealthScoreRepositoryTest, UnreadableBodiesAndTransportFailuresAreExceptionsToo) {
    server.reply("GET", kScorePath, 200, "<html>", "text/html");
    const QString unreadable = exceptionMessage(run(repositoryAt(base).getUserHealthScore("u1")));
    // Only the beginning is compared, since the rest of the text is the JSON library's own
    // wording.
    EXPECT_TRUE(unreadable.startsWith("[json.exception.parse_error")) << unreadable.toStdString();

    // Started and then stopped, so that the address is well formed and had a listener, but nothing
    // answers there any more.
    RecordingServer gone;
    const QString goneBase = started(gone);
    gone.stop();
    const QString noConnection =
        exceptionMessage(run(repositoryAt(goneBase).getUserBodyFlags("u1")));
    // A transport failure names the full address, whereas a status failure names only the path.
    // What follows "failed: " describes the network error and is left open.
    EXPECT_TRUE(noConnection.startsWith("GET " + goneBase + kFlagsPath + " failed: "))
        << noConnection.toStdString();
}

TEST_F(HealthScoreRepositoryTest, ACallOutlivesItsRepository) {
    server.reply("GET", kScorePath, 200,
                 R"({"success":true,"result":{"movement_health_score":9}})");
    // Held by pointer so that the test can destroy the repository while its task still exists.
    auto repository =
        std::make_unique<HealthScoreRepository>(std::make_shared<HttpClient>(base, kKey, network));
    auto task = repository->getUserHealthScore("u1");
    // From here on the task itself must keep alive whatever it needs, the client included, because
    // the repository held the only pointer this test handed out.
    repository.reset();
    EXPECT_EQ(run(std::move(task)).value, 9);
}
