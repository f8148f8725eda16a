/*
 * Exercises KeluApi over real loopback HTTP, from the bytes of the request to the value or failure
 * the caller receives. Tests set up replies on a recording server, run the task a KeluApi method
 * returns, and compare the outcome with the recorded request. Reading an answer goes through
 * stages that the tables probe at their edges: status, size, character decoding, JSON nesting and
 * syntax, the result member, and last the conversion by ApiResult. Other tests cover when the key
 * may be sent at all, how redirects are handled, and that failure texts do not reveal the key.
 */
#include "LargeBody.h"
#include "LoopbackServerTest.h"
#include "RecordingServer.h"
#include "RunTask.h"

#include "kelu_api/ApiClientError.h"
#include "kelu_api/ApiKeyPolicy.h"
#include "kelu_api/HttpTransportError.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/NetworkHttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

using kelu::ApiClientError;
using kelu::ApiResult;
using kelu::HttpTransportError;
using kelu::KeluApi;
using kelu::QueryParameters;
using kelu::test::filler;
using kelu::test::paddedTo;
using kelu::test::RecordingServer;
using kelu::test::run;

namespace {

class KeluApiTest : public kelu::test::LoopbackServerTest {
protected:
    // The suffix is joined to the address as plain text, so it can add a path, a query or both:
    // "?keep=1" gives a base with a query and no path. Each call makes a new KeluApi on the
    // fixture's one network manager.
    KeluApi api(const QString& suffix = {}) { return KeluApi(base + suffix, kKey, network); }
};

// Tests presence and uniqueness together: zero entries and two entries both give false.
bool hasHeaderNamedExactly(const kelu::test::RecordedRequest& request, const std::string& name) {
    return request.headers.count(name) == 1;
}

} // namespace

TEST_F(KeluApiTest, GetReplacesThePathAndKeepsTheBaseQueryWhenNoneIsGiven) {
    server.reply("GET", "/api/v1/assessments", 200, R"({"result":[]})");
    // The whole base path is dropped, so "/base/ignored" leaves no trace in the request.
    // HttpClient differs here, as it appends to the base path.
    const auto outcome = run(api("/base/ignored?keep=1").get("/api/v1/assessments"));
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->status, 200);

    const auto request = server.lastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/api/v1/assessments");
    EXPECT_EQ(request.rawQuery, "keep=1");
    EXPECT_TRUE(hasHeaderNamedExactly(request, "Authorization"));
    EXPECT_EQ(request.header("Authorization"), "Apikey secret-key-1234");
    // A GET has no body, so announcing a type for one would be wrong; the POST test expects the
    // header instead.
    EXPECT_FALSE(request.hasHeader("content-type"));
    EXPECT_TRUE(request.body.empty());
}

TEST_F(KeluApiTest, GivenQueryParametersReplaceTheBaseQueryAndArriveIntact) {
    server.reply("GET", "/api/v1/assessment_values", 200, R"({"result":[]})");
    // The first value holds a space, a plus, an ampersand and an equals sign. Left unencoded,
    // "&x=y" would arrive as a second parameter named x. The name adds a character outside ASCII,
    // which has to travel as its UTF-8 bytes C3 AB.
    const QueryParameters query{{"user_id", "u 1+2&x=y"},
                                {"available_equipment[3]", "3"},
                                {"name", QString::fromUtf8("Zo\xc3\xab")}};
    run(api("/base?keep=1").get("/api/v1/assessment_values", query));

    const auto request = server.lastRequest();
    EXPECT_EQ(request.path, "/api/v1/assessment_values");
    // The raw query proves order and encoding, which the multimap below cannot show since it sorts
    // by name. The decoded form proves that a server gets the original values back.
    EXPECT_EQ(request.rawQuery,
              "user_id=u%201%2B2%26x%3Dy&available_equipment%5B3%5D=3&name=Zo%C3%AB");
    EXPECT_EQ(request.query,
              (std::multimap<std::string, std::string>{{"user_id", "u 1+2&x=y"},
                                                       {"available_equipment[3]", "3"},
                                                       {"name", "Zo\xc3\xab"}}));

    // An empty list that is passed differs from no list at all: it replaces the base query with
    // nothing, where leaving the argument out keeps "keep=1".
    run(api("?keep=1").get("/api/v1/assessment_values", QueryParameters{}));
    EXPECT_EQ(server.lastRequest().rawQuery, "");
}

TEST_F(KeluApiTest, PostSendsTheBodyAsJsonInUtf8) {
    // The recorder sees requests before their body is read; the handler keeps the body.
    std::mutex mutex;
    std::string received;
    server.on("POST", "/api/v1/assessment_values",
              [&](const httplib::Request& req, httplib::Response& res) {
                  // The handler runs on a server thread, so the write here and the read at the end
                  // of the test take the same mutex. Both variables are captured by reference, so
                  // no request may reach this handler once the test body has returned.
                  std::lock_guard lock(mutex);
                  received = req.body;
                  res.set_content("ok", "text/plain");
              });
    // The two bytes of the accented letter are joined in from an ordinary literal, because a raw
    // string does not interpret \x escapes.
    const QByteArray body = R"([{"user_id":"Zo)" + QByteArray("\xc3\xab") + R"(","x":1}])";
    const auto outcome = run(api("/base?q=1").post("/api/v1/assessment_values", body));
    ASSERT_TRUE(outcome.value);

    const auto request = server.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/v1/assessment_values");
    EXPECT_TRUE(hasHeaderNamedExactly(request, "Authorization"));
    EXPECT_EQ(request.header("Authorization"), "Apikey secret-key-1234");
    EXPECT_TRUE(hasHeaderNamedExactly(request, "content-type"));
    EXPECT_EQ(request.header("content-type"), "application/json; charset=utf-8");
    std::lock_guard lock(mutex);
    // Compares bytes, not parsed JSON, so reformatting or re-encoding the body on its way would
    // fail the test.
    EXPECT_EQ(received, body.toStdString());
}

TEST_F(KeluApiTest, AnEmptyKeyIsSentAsApikeyWithNothingAfterIt) {
    server.reply("GET", "/api/v1/assessments", 200, R"({"result":[]})");
    // An empty key is no reason to refuse: the request goes out and the header is present, with
    // only the scheme word in it.
    run(KeluApi(base, QString(), network).get("/api/v1/assessments"));
    // The server trims the trailing space of a header value, as HTTP has it.
    const auto request = server.lastRequest();
    EXPECT_TRUE(request.hasHeader("Authorization"));
    EXPECT_EQ(request.header("Authorization"), "Apikey");
}

namespace {

// Selects the KeluApi method a row runs. They differ in how they judge an answer: FindResult takes
// 404 as "not found" where GetResult and PostResult fail, and PostExpectingOk looks at the status
// without reading the body as JSON.
enum class Call { GetResult, FindResult, PostResult, PostExpectingOk };

struct ResponseCase {
    const char* name;
    Call call;
    int status;
    // A std::string and not a C string, because one row carries a NUL byte that must reach the
    // server; expected has to hold the same byte in the quoted text.
    std::string body;
    std::string contentType;
    // Expected: the "result" member as JSON text, "not found", "done", or a failure text.
    std::string expected;
};

// The brackets around the result add to the level of the envelope object, so an argument of 63 is
// the deepest that a limit of 64 lets through.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Rows at kLimit and kLimit + 1 pin the boundary: a body of exactly 16777216 bytes is read and one
// more byte is refused.
constexpr qsizetype kLimit = kelu::HttpResponse::kMaxBodyBytes;
// A type the test server sends as it stands: compressing 16 MiB takes it longer than a test
// may wait.
constexpr const char* kUncompressed = "application/octet-stream";

} // namespace

TEST_F(KeluApiTest, ReadsResponsesByStatusAndBody) {
    // Several rows fix the order of the checks. Status is judged before size, so an oversized 404
    // is still "not found" for FindResult, and an oversized 200 still satisfies PostExpectingOk,
    // which needs no body. A success member of false does not matter here: the result member alone
    // decides, and a null result is a value, not a missing one.
    const std::vector<ResponseCase> cases = {
        {"200 gives the result member, other members ignored", Call::GetResult, 200,
         R"({"success":false,"result":[1,2],"error_message":"x"})", "application/json", "[1,2]"},
        {"200 with a null result", Call::GetResult, 200, R"({"result":null})", "application/json",
         "null"},
        {"200 that is not JSON", Call::GetResult, 200, "<html>oops</html>", "text/html",
         R"(GET /assessments returned invalid response "<html>oops</html>")"},
        {"200 with an array instead of an envelope", Call::GetResult, 200, "[1]",
         "application/json", R"(GET /assessments returned invalid response "[1]")"},
        {"200 without a result member", Call::GetResult, 200, R"({"data":1})", "application/json",
         R"(GET /assessments returned invalid response "{"data":1}")"},
        {"200 with an empty body", Call::GetResult, 200, "", "application/json",
         R"(GET /assessments returned invalid response "")"},
        {"200 nested as deep as allowed", Call::GetResult, 200, R"({"result":)" + nested(63) + "}",
         "application/json", nested(63)},
        {"200 nested one level too deep", Call::GetResult, 200, R"({"result":)" + nested(64) + "}",
         "application/json",
         R"(GET /assessments returned invalid response "{"result":)" + nested(64) + R"(}")"},
        {"200 with a NUL byte and more after the answer", Call::GetResult, 200,
         std::string(R"({"result":1})") + '\0' + "garbage", "application/json",
         std::string(R"(GET /assessments returned invalid response "{"result":1})") + '\0' +
             "garbage\""},
        {"201 is not 200", Call::GetResult, 201, R"({"result":1})", "application/json",
         R"(GET /assessments returned status 201 with the following response: "{"result":1}")"},
        {"404 of a list is a failure", Call::GetResult, 404, "missing", "text/plain",
         R"(GET /assessments returned status 404 with the following response: "missing")"},
        {"500 with its body", Call::GetResult, 500, R"({"error":"boom"})", "application/json",
         R"(GET /assessments returned status 500 with the following response: "{"error":"boom"}")"},
        {"404 by identifier is not found", Call::FindResult, 404, "missing", "text/plain",
         "not found"},
        {"200 by identifier", Call::FindResult, 200, R"({"result":{"id":7}})", "application/json",
         R"({"id":7})"},
        {"500 by identifier is a failure", Call::FindResult, 500, "down", "text/plain",
         R"(GET /assessments returned status 500 with the following response: "down")"},
        {"POST result", Call::PostResult, 200, R"({"result":{"node":2}})", "application/json",
         R"({"node":2})"},
        {"POST 404 is a failure", Call::PostResult, 404, "", "text/plain",
         R"(GET /assessments returned status 404 with the following response: "")"},
        {"POST expecting 200 ignores the body", Call::PostExpectingOk, 200, "not json",
         "text/plain", "done"},
        {"POST expecting 200 gets 204", Call::PostExpectingOk, 204, "", "text/plain",
         R"(GET /assessments returned status 204 with the following response: "")"},
        {"200 as large as allowed", Call::GetResult, 200, paddedTo(R"({"result":1)", kLimit),
         kUncompressed, "1"},
        {"200 one byte larger is not read", Call::GetResult, 200,
         paddedTo(R"({"result":1)", kLimit + 1), kUncompressed,
         "GET /assessments returned an answer larger than 16777216 bytes, not read"},
        {"200 by identifier one byte larger", Call::FindResult, 200,
         paddedTo(R"({"result":1)", kLimit + 1), kUncompressed,
         "GET /assessments returned an answer larger than 16777216 bytes, not read"},
        {"404 by identifier with a large body is still not found", Call::FindResult, 404,
         paddedTo("{", kLimit + 1), kUncompressed, "not found"},
        {"POST result one byte larger", Call::PostResult, 200,
         paddedTo(R"({"result":1)", kLimit + 1), kUncompressed,
         "GET /assessments returned an answer larger than 16777216 bytes, not read"},
        {"POST expecting 200 with a large body still succeeds", Call::PostExpectingOk, 200,
         paddedTo("{", kLimit + 1), kUncompressed, "done"},
    };
    // Failure texts quote this label exactly as given and not the path requested, which is why the
    // POST rows also expect "GET /assessments".
    const QString label = QStringLiteral("GET /assessments");
    const QString path = QStringLiteral("/api/v1/anything");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingServer one;
        QNetworkAccessManager caseNetwork;
        // The reply is registered for the one method the call should use, so a request sent with
        // the other method would not get the row's answer.
        one.reply(c.call == Call::GetResult || c.call == Call::FindResult ? "GET" : "POST",
                  path.toStdString(), c.status, c.body, c.contentType);
        const KeluApi client(QString::fromStdString(one.start()), kKey, caseNetwork);

        // No row expects an empty text, so an outcome with neither value nor error leaves this
        // empty and fails the comparison.
        std::string got;
        std::exception_ptr error;
        switch (c.call) {
        case Call::GetResult: {
            auto outcome = run(client.getResult(label, path));
            got = outcome.value ? outcome.value->json().dump() : "";
            error = outcome.error;
            break;
        }
        case Call::FindResult: {
            auto outcome = run(client.findResult(label, path));
            // There are two levels to tell apart: an empty outcome.value means the call failed,
            // while a value that is itself empty means the record was not found. Only the second
            // is a success without a result.
            if (outcome.value)
                got = *outcome.value ? (*outcome.value)->json().dump() : "not found";
            error = outcome.error;
            break;
        }
        case Call::PostResult: {
            auto outcome = run(client.postResult(label, path, "{}"));
            got = outcome.value ? outcome.value->json().dump() : "";
            error = outcome.error;
            break;
        }
        case Call::PostExpectingOk: {
            auto outcome = run(client.postExpectingOk(label, path, "{}"));
            // Success carries no data to compare, so a fixed word stands for it.
            got = outcome.value ? "done" : "";
            error = outcome.error;
            break;
        }
        }
        // A failure replaces whatever the switch stored. An exception of another type gets a
        // prefix that no row expects, so throwing the wrong type fails even when its text would
        // match.
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const ApiClientError& e) {
                got = e.cause().toStdString();
            } catch (const std::exception& e) {
                got = std::string("unexpected failure: ") + e.what();
            }
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(KeluApiTest, ALargeBodyIsNotReceivedToItsEndWhetherItsLengthIsAnnouncedOrNot) {
    // 256 MiB offered in 1 MiB pieces; the client must stop soon after the limit.
    constexpr std::size_t kPiece = 1024 * 1024;
    // Sixteen times the 16 MiB limit, so a client that read to the end would be far beyond the
    // bound checked after the request.
    constexpr std::size_t kOffered = 256 * kPiece;
    struct Row {
        const char* name;
        bool announced; // Content-Length sent up front; otherwise chunked
    };
    for (const Row row : {Row{"announced", true}, Row{"chunked", false}}) {
        SCOPED_TRACE(row.name);
        RecordingServer one;
        QNetworkAccessManager caseNetwork;
        // Shared and atomic because the server thread adds to it while the test thread reads it,
        // and because the content provider holding it runs after the handler has returned.
        auto sent = std::make_shared<std::atomic<std::size_t>>(0);
        // The opening {"result":" is 11 characters long, so 11 + (1048576 - 11) makes this piece
        // exactly 1 MiB like the others. It opens a string that the later pieces never close, so
        // the body is not valid JSON at any point.
        const auto first =
            std::make_shared<const std::string>(R"({"result":")" + filler(kPiece - 11));
        const auto next = std::make_shared<const std::string>(filler(kPiece));
        one.on("GET", "/api/v1/assessments",
               [&row, sent, first, next](const auto&, httplib::Response& res) {
                   // Captures by value, since the server calls it after the handler's own scope
                   // has ended. The counter grows before the write, so a piece whose write fails
                   // because the client has gone is counted too; the false result of that write
                   // ends the response.
                   auto provide = [sent, first, next](std::size_t offset, httplib::DataSink& sink) {
                       const std::string& piece = offset == 0 ? *first : *next;
                       *sent += piece.size();
                       return sink.write(piece.data(), piece.size());
                   };
                   if (row.announced)
                       res.set_content_provider(
                           kOffered, kUncompressed,
                           [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               // The length argument can be ignored because 256 equal pieces add
                               // up to exactly the announced total.
                               return provide(offset, sink);
                           });
                   else
                       res.set_chunked_content_provider(
                           kUncompressed,
                           [provide, sent](std::size_t offset, httplib::DataSink& sink) {
                               // A chunked answer has no announced end, so the provider has to
                               // call done itself once everything has been offered. Without this
                               // it would go on for as long as the client kept reading.
                               if (*sent >= kOffered) {
                                   sink.done();
                                   return true;
                               }
                               return provide(offset, sink);
                           });
               });
        const KeluApi client(QString::fromStdString(one.start()), kKey, caseNetwork);
        const auto outcome = run(client.getResult("GET /assessments", "/api/v1/assessments"));
        // The same text is expected whether the size was known from the header or only noticed
        // while receiving.
        EXPECT_EQ(outcome.failure<ApiClientError>(),
                  "GET /assessments returned an answer larger than 16777216 bytes, not read");
        one.stop();
        // The bound is 64 MiB, four times the limit. The slack is needed because the count covers
        // bytes handed to the socket, including those still in buffers that the client never took.
        // The server is stopped before the count is read.
        EXPECT_LT(sent->load(), kOffered / 4) << "the client read on past the limit";
    }
}

TEST_F(KeluApiTest, ARecordThatDoesNotConvertIsAnInvalidResponse) {
    server.reply("GET", "/api/v1/assessments/7", 200, R"({"result":{"id":"seven"}})");
    const auto outcome = run(api().getResult("GET /assessments/7", "/api/v1/assessments/7"));
    ASSERT_TRUE(outcome.value);
    // A reference into outcome, which therefore has to stay alive. The conversions below all use
    // this one result, so converting must not consume it.
    const ApiResult& result = *outcome.value;

    EXPECT_EQ(result.to([](const nlohmann::json& j) { return j.at("id").get<std::string>(); }),
              "seven");
    try {
        // The member exists but holds text, so the JSON library throws a type error inside the
        // callback. That error must come out as ApiClientError quoting the complete body, not just
        // the part that failed.
        result.to([](const nlohmann::json& j) { return j.at("id").get<int>(); });
        ADD_FAILURE() << "converted";
    } catch (const ApiClientError& e) {
        EXPECT_EQ(e.cause(),
                  R"(GET /assessments/7 returned invalid response "{"result":{"id":"seven"}}")");
        // what() carries the same text as cause(), with no prefix, unlike kelu::Exception.
        EXPECT_STREQ(e.what(),
                     R"(GET /assessments/7 returned invalid response "{"result":{"id":"seven"}}")");
    }
    // as takes a type the JSON library can build itself, as here, or one with a static fromJson,
    // as Named below.
    EXPECT_THROW(result.as<std::vector<int>>(), ApiClientError);
    struct Named {
        std::string id;
        static Named fromJson(const nlohmann::json& j) { return {j.at("id").get<std::string>()}; }
    };
    EXPECT_EQ(result.as<Named>().id, "seven");
}

TEST_F(KeluApiTest, JsonWithoutACharsetIsUtf8AndANamedCharsetIsHonoured) {
    // The same word is served in two encodings: the last letter is C3 A9 in UTF-8 and the single
    // byte E9 in ISO-8859-1. Both must end as equal JSON text, which holds only if the named
    // charset is applied before parsing.
    server.reply("GET", "/utf8", 200, "{\"result\":\"caf\xc3\xa9\"}", "application/json");
    server.reply("GET", "/latin1", 200, "{\"result\":\"caf\xe9\"}",
                 "application/json; charset=ISO-8859-1");
    for (const char* path : {"/utf8", "/latin1"}) {
        const auto outcome = run(api().getResult("GET /x", path));
        ASSERT_TRUE(outcome.value) << path;
        EXPECT_EQ(outcome.value->json(), nlohmann::json("caf\xc3\xa9")) << path;
    }
    // The quoted body of a failure is decoded the same way.
    server.reply("GET", "/latin1-error", 500, "caf\xe9", "text/plain; charset=iso-8859-1");
    const auto failed = run(api().getResult("GET /x", "/latin1-error"));
    EXPECT_EQ(failed.failure<ApiClientError>(),
              QString::fromUtf8("GET /x returned status 500 with the following response: "
                                "\"caf\xc3\xa9\""));
}

// The body's bytes are read as they stand when they are UTF-8; bytes that are not are read
// as decoded text (U+FFFD in their place), as a failure would quote them.
TEST_F(KeluApiTest, BodyBytesThatAreNotUtf8AreReadAsTheirDecodedText) {
    struct Case {
        const char* path;
        const char* body;
        const char* contentType;
        std::string expected; // the result as JSON text, or the failure
    };
    // A lone E9 or FF is not valid UTF-8 and becomes EF BF BD, the bytes of U+FFFD. A byte order
    // mark is skipped, and of two equal names the last one wins. 18446744073709551616 is 2 to the
    // power 64, one more than an unsigned 64-bit integer holds, so it turns into a floating-point
    // number. The lone surrogate is plain ASCII in the body and fails only when the parser reads
    // the escape.
    const std::vector<Case> cases = {
        {"/bad-byte", "{\"result\":\"caf\xe9\"}", "application/json", "\"caf\xef\xbf\xbd\""},
        {"/bad-byte-named-utf8", "{\"result\":\"\xff\"}", "application/json; charset=UTF-8",
         "\"\xef\xbf\xbd\""},
        {"/byte-order-mark", "\xef\xbb\xbf{\"result\":[1]}", "application/json", "[1]"},
        {"/duplicate-result", R"({"result":1,"result":2})", "application/json", "2"},
        {"/big-integer", R"({"result":[18446744073709551616]})", "application/json",
         "[1.8446744073709552e+19]"},
        {"/lone-surrogate", R"({"result":"\ud800"})", "application/json",
         R"(GET /x returned invalid response "{"result":"\ud800"}")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.reply("GET", c.path, 200, c.body, c.contentType);
        const auto outcome = run(api().getResult("GET /x", c.path));
        // The failure text is asked for only when there is no value, so one expected column serves
        // both kinds of row.
        const std::string got = outcome.value ? outcome.value->json().dump()
                                              : outcome.failure<ApiClientError>().toStdString();
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(KeluApiTest, FollowsRedirectsOnlyWithinTheSameOrigin) {
    RecordingServer other;
    const std::string otherBase = QString::fromStdString(other.start()).toStdString();
    // The other server would give a valid answer, so following the redirect would produce a value
    // rather than the expected failure.
    other.reply("GET", "/api/v1/assessments", 200, R"({"result":"stolen"})");
    server.on("GET", "/api/v1/moved", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/api/v1/assessments");
    });
    server.reply("GET", "/api/v1/assessments", 200, R"({"result":"here"})");
    server.on("GET", "/api/v1/away", [otherBase](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(otherBase + "/api/v1/assessments");
    });

    const auto same = run(api().getResult("GET /assessments", "/api/v1/moved"));
    ASSERT_TRUE(same.value);
    EXPECT_EQ(same.value->json(), "here");
    // The last recorded request is the one made after the redirect, so the next check shows that
    // the key is sent again within the same origin.
    EXPECT_EQ(server.lastRequest().path, "/api/v1/assessments");
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Apikey secret-key-1234");

    const auto away = run(api().getResult("GET /assessments", "/api/v1/away"));
    // The refused redirect is handed back as the answer it was.
    EXPECT_EQ(away.failure<ApiClientError>(),
              "GET /assessments returned status 302 with the following response: \"\"");
    // Zero requests also proves that the key never reached the other server.
    EXPECT_EQ(other.requestCount(), 0u);
}

TEST_F(KeluApiTest, RefusesToSendTheKeyOverPlainHttpToAnotherHost) {
    // Every request of this manager would reach the recording server, as a proxy.
    network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server.port()));
    // Covers a plain name, an address with credentials and port, and a private network address.
    // The last shows that being on a local network is not enough: only loopback is exempt from
    // HTTPS.
    for (const QString& address : {QStringLiteral("http://service.example"),
                                   QStringLiteral("http://user:pw@service.example:8080/base"),
                                   QStringLiteral("http://10.0.0.7")}) {
        SCOPED_TRACE(address.toStdString());
        const KeluApi client(address, kKey, network);
        const auto outcome = run(client.getResult("GET /assessments", "/api/v1/assessments"));
        const QString text = outcome.failure<ApiClientError>();
        EXPECT_TRUE(text.startsWith("GET /assessments refused: the API key is only sent over "
                                    "HTTPS (plain HTTP only to a loopback host), not to \"http://"))
            << text.toStdString();
        // The failure quotes the service address, so both secrets are checked: the API key and the
        // password written into the second address. Nothing else in the expected text contains
        // "pw".
        EXPECT_FALSE(text.contains(kKey));
        EXPECT_FALSE(text.contains("pw"));
    }
    // The rule has to hold for POST as well, since a check placed only on the GET path would still
    // let the key out.
    const auto posted = run(
        KeluApi("http://service.example", kKey, network)
            .postExpectingOk("POST /api/v1/assessment_values", "/api/v1/assessment_values", "[]"));
    EXPECT_EQ(posted.failure<ApiClientError>(),
              "POST /api/v1/assessment_values refused: the API key is only sent over HTTPS "
              "(plain HTTP only to a loopback host), not to \"http://service.example\"");
    EXPECT_EQ(server.requestCount(), 0u);

    // Control: a request that is sent does reach the recording proxy.
    run(kelu::NetworkHttpTransport(network).get(QUrl("http://service.example/x"), {}));
    EXPECT_EQ(server.requestCount(), 1u);
    // A client talking to an HTTP proxy puts the full address in the request line, so the recorder
    // sees that instead of a bare path. It also shows that the transport itself does not refuse
    // plain HTTP.
    EXPECT_EQ(server.lastRequest().path, "http://service.example/x");
}

TEST(ApiKeyPolicy, KnowsLoopbackHosts) {
    for (const char* host : {"127.0.0.1", "127.255.3.4", "::1", "localhost", "LocalHost"})
        EXPECT_TRUE(kelu::ApiKeyPolicy::isLoopbackHost(host)) << host;
    for (const char* host : {"128.0.0.1", "10.0.0.1", "0.0.0.0", "::", "example.com",
                             "localhost.example.com", "127.0.0.1.example.com", ""})
        EXPECT_FALSE(kelu::ApiKeyPolicy::isLoopbackHost(host)) << host;
}

TEST_F(KeluApiTest, AnUnusableBaseAddressFailsInTheTransport) {
    // Each address lacks a part the transport needs: some have no scheme or host, others a scheme
    // that is not http or https. The failure type matters here, since a refusal over the key would
    // be ApiClientError.
    for (const QString& address :
         {QString(), QStringLiteral("not a url"), QStringLiteral("ftp://service.example"),
          QStringLiteral("file:///etc"), QStringLiteral("/just/a/path")}) {
        SCOPED_TRACE(address.toStdString());
        const auto outcome = run(
            KeluApi(address, kKey, network).getResult("GET /assessments", "/api/v1/assessments"));
        EXPECT_EQ(outcome.failure<HttpTransportError>(),
                  "GET /assessments failed: the service address is not a usable http or https "
                  "address");
    }
}

TEST_F(KeluApiTest, NoConnectionIsATransportFailureWithoutTheKey) {
    RecordingServer gone;
    const QString goneBase = QString::fromStdString(gone.start());
    // The address stays well formed but nothing listens there, so the request gets past the
    // address checks and fails while connecting.
    gone.stop();
    const auto outcome =
        run(KeluApi(goneBase, kKey, network).getResult("GET /assessments", "/api/v1/assessments"));
    const QString text = outcome.failure<HttpTransportError>();
    // Once a real address exists the text names the full URL, where an unusable address is
    // reported with the caller's label. The end of the text comes from the network layer and is
    // not compared.
    EXPECT_TRUE(text.startsWith("GET " + goneBase + "/api/v1/assessments failed: "))
        << text.toStdString();
    EXPECT_FALSE(text.contains(kKey));
}

TEST_F(KeluApiTest, AFailureQuotingABodyThatEchoesTheKeyMasksIt) {
    server.on(
        "GET", "/api/v1/assessments", [](const httplib::Request& req, httplib::Response& res) {
            // A status other than 200 makes the client quote the body, and this body repeats the
            // header it received, key included. The scheme word survives in the quoted text and
            // only the key is replaced.
            res.status = 401;
            res.set_content("bad key: " + req.get_header_value("Authorization"), "text/plain");
        });
    const auto outcome = run(api().getResult("GET /assessments", "/api/v1/assessments"));
    EXPECT_EQ(outcome.failure<ApiClientError>(),
              "GET /assessments returned status 401 with the following response: \"bad key: "
              "Apikey <redacted>\"");
}

TEST_F(KeluApiTest, RefusesAKeyThatWouldBreakTheHeader) {
    // A carriage return and line feed would end the header line, and the rest of the key would
    // become a header of its own. The key is therefore refused before anything is sent, and the
    // text does not repeat it.
    const auto outcome = run(KeluApi(base, "k\r\nX-Injected: 1", network)
                                 .getResult("GET /assessments", "/api/v1/assessments"));
    const QString text = outcome.failure<ApiClientError>();
    EXPECT_EQ(text, "GET /assessments refused: the API key holds characters a header cannot "
                    "carry");
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(KeluApiTest, ARequestOutlivesTheApiThatStartedIt) {
    // The answer can only arrive once the event loop runs, after the api is gone.
    server.reply("GET", "/api/v1/slow", 200, R"({"result":5})");
    // Held by pointer so that it can be destroyed while the task is pending. The network manager
    // and the server belong to the fixture and stay alive.
    auto client = std::make_unique<KeluApi>(base, kKey, network);
    auto task = client->getResult("GET /slow", "/api/v1/slow");
    // From here on the task may rely only on what it owns. A reference back to the KeluApi, for
    // its key or address, would dangle when run resumes the task.
    client.reset();
    const auto outcome = run(std::move(task));
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->json(), 5);
}
