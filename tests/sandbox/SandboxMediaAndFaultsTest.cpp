/*
 * Checks how the sandbox serves media files and how it fails on purpose. A test sets a fault for a
 * path, through the server object or the admin endpoint, and then requests that path and its
 * neighbours to see where the fault applies. A fault without a limit stays until the faults are
 * cleared; a limited one ends when its count is used up. Answers that break off midway are read
 * with fetchPartial, since a plain Get gives no response for them.
 */
#include "SandboxFixture.h"

#include <chrono>
#include <future>
#include <thread>

namespace kelu::sandbox::test {
namespace {

class SandboxMediaAndFaultsTest : public SandboxFixture {
protected:
    // What arrived of one response. The other fields can be filled while complete is false, which
    // is how a cut transfer looks.
    struct Partial {
        int status = 0;
        std::string contentLength;
        std::string body;
        bool complete = false;
    };

    // Reads a response as far as it arrives, keeping what came before the connection ended.
    Partial fetchPartial(const std::string& path, const httplib::Headers& headers = {}) {
        Partial partial;
        // The callbacks copy the headers and data as they come in, because the Result of a failed
        // read holds no response. Returning true tells httplib to go on; false would cancel the
        // transfer.
        auto res = client->Get(
            path, headers,
            [&](const httplib::Response& response) {
                partial.status = response.status;
                partial.contentLength = response.get_header_value("Content-Length");
                return true;
            },
            [&](const char* data, std::size_t length) {
                partial.body.append(data, length);
                return true;
            });
        partial.complete = static_cast<bool>(res);
        return partial;
    }
};

TEST_F(SandboxMediaAndFaultsTest, MediaIsServedWithoutKeyAndWithRanges) {
    const std::string file = readFile(mediaDir() / "squat.mp4");
    // Makes sure the ranges below lie inside the file. A file that can't be opened is read as an
    // empty string and stops the test here.
    ASSERT_GT(file.size(), 1000u);

    auto whole = client->Get("/media/squat.mp4");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->get_header_value("Content-Type"), "video/mp4");
    EXPECT_EQ(whole->body, file);

    // Both ends of a byte range are included, so 100-599 is 500 bytes, the same as substr(100,
    // 500).
    auto range = client->Get("/media/squat.mp4", {{"Range", "bytes=100-599"}});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->status, 206);
    EXPECT_EQ(range->get_header_value("Content-Range"),
              "bytes 100-599/" + std::to_string(file.size()));
    EXPECT_EQ(range->body, file.substr(100, 500));

    // A range without a first number asks for the end of the file, here its last 10 bytes.
    auto tail = client->Get("/media/squat.mp4", {{"Range", "bytes=-10"}});
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->status, 206);
    EXPECT_EQ(tail->body, file.substr(file.size() - 10));

    // Besides a missing file, these ask for a file above the media directory, with a plain and an
    // encoded slash, for a hidden name and for the directory itself. They get the same 404.
    for (const char* path : {"/media/missing.mp4", "/media/..%2Fassessments.json",
                             "/media/../assessments.json", "/media/.hidden", "/media/"}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
}

TEST(SandboxFault, ParsesTheCommandLineForm) {
    EXPECT_EQ(Fault::parse("503"), Fault::withStatus(503));
    EXPECT_EQ(Fault::parse("malformed"), Fault::malformed());
    EXPECT_EQ(Fault::parse("cut"), Fault::cut());
    EXPECT_EQ(Fault::parse("delay:250"), Fault::delay(250));
    // 99 and 600 are numbers but not accepted as statuses, 50x shows that trailing text is not
    // ignored, and a delay needs a number after the colon that isn't negative.
    for (const char* bad : {"", "abc", "99", "600", "50x", "delay:", "delay:-1", "delay:x"}) {
        EXPECT_EQ(Fault::parse(bad), std::nullopt) << bad;
    }
}

TEST_F(SandboxMediaAndFaultsTest, StatusFaultAnswersItsStatusAndBodyForItsPathOnly) {
    // A path without a star must match exactly: both paths requested after it start with the same
    // text and still answer 200.
    server->setFault("/api/v1/assessments", Fault::withStatus(503, "down for a moment"));
    auto res = get("/api/v1/assessments");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
    EXPECT_EQ(res->body, "down for a moment");
    EXPECT_EQ(get("/api/v1/assessments_dimensions")->status, 200);
    EXPECT_EQ(get("/api/v1/assessments/101")->status, 200);

    // With no body given, a status fault answers with a failure envelope, whereas the text passed
    // above was sent as it stood.
    server->setFault("/api/v1/assessments/101", Fault::withStatus(404));
    res = get("/api/v1/assessments/101");
    EXPECT_EQ(res->status, 404);
    EXPECT_EQ(Json::parse(res->body)["success"], false);

    server->clearFaults();
    EXPECT_EQ(get("/api/v1/assessments")->status, 200);
    EXPECT_EQ(get("/api/v1/assessments/101")->status, 200);

    // A limited fault clears itself: here only the second request of a flow fails.
    server->setFault("/api/v1/workout_templates/list", Fault::withStatus(500).limitedTo(1));
    // The user is sent because without it the second request would get a 400 of its own.
    EXPECT_EQ(get("/api/v1/workout_templates/list", {{"user_id", "u"}})->status, 500);
    EXPECT_EQ(get("/api/v1/workout_templates/list", {{"user_id", "u"}})->status, 200);
}

TEST_F(SandboxMediaAndFaultsTest, APrefixFaultCoversEveryPathBelowItUnlessAPathHasItsOwn) {
    server->setFault("/media/*", Fault::withStatus(503));
    for (const char* path : {"/media/squat.mp4", "/media/squat-name.mp3", "/media/squat.png"}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 503) << path;
    }
    EXPECT_EQ(get("/api/v1/exercises/equipment")->status, 200) << "only media";
    // The fault's prefix ends in a slash, so this path is not covered and gets the usual 404 for
    // an unknown path.
    EXPECT_EQ(client->Get("/medias.mp4")->status, 404) << "a prefix, not a pattern";

    // A path's own fault, and a longer prefix, come first.
    server->setFault("/media/squat.mp4", Fault::withStatus(410));
    server->setFault("/media/squat*", Fault::withStatus(404));
    EXPECT_EQ(client->Get("/media/squat.mp4")->status, 410);
    EXPECT_EQ(client->Get("/media/squat.png")->status, 404);
    EXPECT_EQ(client->Get("/media/push-up.mp4")->status, 503);

    // A limited prefix fault counts the requests of every path it covers.
    server->clearFaults();
    // Requests to two different files use up the count of two, so the third request is answered
    // normally.
    server->setFault("/media/*", Fault::withStatus(503).limitedTo(2));
    EXPECT_EQ(client->Get("/media/squat.mp4")->status, 503);
    EXPECT_EQ(client->Get("/media/push-up.mp4")->status, 503);
    EXPECT_EQ(client->Get("/media/squat.mp4")->status, 200);
}

TEST_F(SandboxMediaAndFaultsTest, MalformedFaultAnswers200WithABodyThatIsNotJson) {
    server->setFault("/api/v1/exercises/equipment", Fault::malformed());
    auto res = get("/api/v1/exercises/equipment");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_TRUE(Json::parse(res->body, nullptr, false).is_discarded());
}

TEST_F(SandboxMediaAndFaultsTest, DelayFaultAnswersNormallyAfterTheDelay) {
    server->setFault("/api/v1/movement_health/score", Fault::delay(300));
    // The steady clock doesn't jump when the system time is set. Just a lower bound is checked,
    // since a busy machine can make the answer later but not earlier.
    auto started = std::chrono::steady_clock::now();
    Json envelope = getEnvelope("/api/v1/movement_health/score", {{"user_id", "u"}});
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ(envelope["success"], true);
}

TEST_F(SandboxMediaAndFaultsTest, StopCutsAPendingDelayShort) {
    // The delay of 120 seconds is longer than the 30 seconds waited below and the client's
    // 60-second timeout, so the test can pass only if stop() ends the delay early.
    server->setFault("/api/v1/assessments", Fault::delay(120000).limitedTo(1));
    // The request blocks until it is answered, so it runs on a thread and client of its own while
    // this thread calls stop().
    auto pending = std::async(std::launch::async, [this] {
        httplib::Client other(base);
        other.set_read_timeout(60, 0);
        return static_cast<bool>(other.Get("/api/v1/assessments", auth()));
    });
    // The fault runs out when the request takes it, so the request is then waiting in the server.
    while (server->hasFault("/api/v1/assessments")) {
        std::this_thread::yield();
    }
    server->stop();
    ASSERT_EQ(pending.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(pending.get()); // answered, not dropped
}

TEST_F(SandboxMediaAndFaultsTest, CutFaultAnnouncesTheWholeBodyAndSendsHalf) {
    const std::string file = readFile(mediaDir() / "squat.mp4");
    // A cut answer announces its full Content-Length and then ends early, which httplib reports as
    // an error; that is why complete is false although the status is 200.
    server->setFault("/media/squat.mp4", Fault::cut());
    Partial media = fetchPartial("/media/squat.mp4");
    EXPECT_FALSE(media.complete);
    EXPECT_EQ(media.status, 200);
    EXPECT_EQ(media.contentLength, std::to_string(file.size()));
    // Integer division rounds the half down: 2001 bytes would give 1000.
    EXPECT_EQ(media.body, file.substr(0, file.size() / 2));

    // The same for an API answer.
    const std::string full = get("/api/v1/assessments")->body;
    server->setFault("/api/v1/assessments", Fault::cut());
    Partial api = fetchPartial("/api/v1/assessments", auth());
    EXPECT_FALSE(api.complete);
    EXPECT_EQ(api.contentLength, std::to_string(full.size()));
    EXPECT_EQ(api.body, full.substr(0, full.size() / 2));

    server->clearFaults();
    EXPECT_EQ(client->Get("/media/squat.mp4")->body, file);
}

TEST_F(SandboxMediaAndFaultsTest, AdminEndpointSetsAndClearsFaults) {
    auto admin = [this](const Json& body) {
        return post("/__sandbox/faults", body.dump())->status;
    };
    EXPECT_EQ(admin({{"path", "/api/v1/assessments"}, {"kind", "status"}, {"status", 418}}), 200);
    EXPECT_EQ(get("/api/v1/assessments")->status, 418);
    // In JSON, times does what limitedTo does in code: with 1, the first request below gets the
    // malformed body and the second a normal one.
    EXPECT_EQ(admin({{"path", "/api/v1/exercises/equipment"}, {"kind", "malformed"}, {"times", 1}}),
              200);
    EXPECT_EQ(admin({{"path", "/media/squat.mp4"}, {"kind", "cut"}}), 200);
    EXPECT_EQ(admin({{"path", "/api/v1/workout_templates/attributes"},
                     {"kind", "delay"},
                     {"delay_ms", 50}}),
              200);
    EXPECT_TRUE(
        Json::parse(get("/api/v1/exercises/equipment")->body, nullptr, false).is_discarded());
    EXPECT_EQ(Json::parse(get("/api/v1/exercises/equipment")->body)["success"], true);
    EXPECT_FALSE(fetchPartial("/media/squat.mp4").complete);
    EXPECT_EQ(get("/api/v1/workout_templates/attributes")->status, 200);

    // A fault on the admin path itself would lock a test out; it is ignored.
    server->setFault("/__sandbox/faults", Fault::withStatus(500));
    // The status fault and the cut fault have no limit, so the good answers that follow show that
    // the DELETE removed them.
    auto cleared = client->Delete("/__sandbox/faults", auth());
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->status, 200);
    EXPECT_EQ(get("/api/v1/assessments")->status, 200);
    EXPECT_TRUE(fetchPartial("/media/squat.mp4").complete);

    // A fault that gives a status is accepted without a kind.
    EXPECT_EQ(admin({{"path", "/api/v1/assessments"}, {"status", 500}}), 200);
    EXPECT_EQ(admin({{"clear", true}}), 200);
    EXPECT_EQ(get("/api/v1/assessments")->status, 200);

    // The bodies break different rules: no path, a path without a leading slash, an unknown kind,
    // a status of 42, a count of 0, and an array in place of an object.
    for (const Json& bad :
         {Json{{"kind", "status"}}, Json{{"path", "no-slash"}},
          Json{{"path", "/x"}, {"kind", "explode"}}, Json{{"path", "/x"}, {"status", 42}},
          Json{{"path", "/x"}, {"times", 0}}, Json::array()}) {
        EXPECT_EQ(admin(bad), 400) << bad.dump();
    }
    // Posted through the client because the fixture's post would add the key. The last request
    // shows that the refused call set no fault.
    auto unauthorized = client->Post(
        "/__sandbox/faults", Json({{"path", "/api/v1/assessments"}}).dump(), "application/json");
    ASSERT_TRUE(unauthorized);
    EXPECT_EQ(unauthorized->status, 401);
    EXPECT_EQ(get("/api/v1/assessments")->status, 200);
}

} // namespace
} // namespace kelu::sandbox::test
