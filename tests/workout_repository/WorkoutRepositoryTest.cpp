/*
 * Checks the workout repository over real HTTP against a recording server on the loopback. Tests
 * register a canned reply for a path, build a repository on an HttpClient with a known key, run
 * the returned task to its end, and then compare the decoded value or the failure text, and often
 * the request that the server saw. The table from operations() drives the checks that hold for
 * every operation in it, while the other tests pin single answers. Server, network manager and
 * client have to outlast the running task, which is why the declaration order matters throughout.
 */
#include "ExceptionMessage.h"
#include "RecordingServer.h"
#include "RunTask.h"

#include "kelu_api/Exception.h"
#include "kelu_components/features/workout/data/WorkoutRepository.h"
#include "kelu_components/services/ApiClient.h"
#include "kelu_components/services/http/HttpClient.h"
#include "kelu_components/state/Container.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using kelu::Exception;
using kelu::HttpClient;
using kelu::QueryParameters;
using kelu::test::exceptionMessage;
using kelu::test::RecordingServer;
using kelu::test::run;
using namespace kelu::workout;

namespace {

const QString kKey = QStringLiteral("key-1234");
constexpr const char* kEquipmentPath = "/api/v1/exercises/equipment";
constexpr const char* kAttributesPath = "/api/v1/workout_templates/attributes";
constexpr const char* kTemplatesPath = "/api/v1/workout_templates/list";
constexpr const char* kGeneratePath = "/api/v1/workout_templates/12/generate_workout";
constexpr const char* kFromAttributesPath =
    "/api/v1/workout_templates/generate_workout_from_attributes";

// A complete record with an empty block list; BadAnswersFailTheWholeCall leaves out
// workout_template_body to make the decoding fail.
const std::string kWorkoutJson = R"({"id":5,"partner_id":2,
    "created_at":"2024-01-02T03:04:05Z","updated_at":"2024-01-02T03:04:05Z",
    "workout_template_body":{"workout_name":"Core","workout_blocks":[],"workout_duration":20,
        "workout_modality":"Strength","workout_description":"d","workout_area_of_body":"Core"}})";
const std::string kTemplateJson = R"({"id":12,"name":"Mini","num_exercises":4,
    "modality":"Mobility","duration":10})";

// Joins raw text, so `result` has to be valid JSON itself: ok("[]") gives
// {"success":true,"result":[]}.
std::string ok(const std::string& result) {
    return R"({"success":true,"result":)" + result + "}";
}

// Runs one operation and gives the message of its failure, or "" when it succeeded.
using Call = std::function<QString(IWorkoutRepository&)>;

// Drives the task to its end and brings results of different types down to one text, so that a
// table can hold operations returning different records. Success gives a null QString, which
// compares equal to an empty one; a test that expects a failure therefore checks for a non-empty
// text.
template<class T>
QString failureOf(QCoro::Task<T> task) {
    auto outcome = run(std::move(task));
    return outcome.error ? exceptionMessage(outcome) : QString();
}

struct Operation {
    // Also part of an expected text: a refusal without a message must read "Exception: Error "
    // followed by this name, so it has to match the repository's own wording.
    const char* name;
    Call call;
    std::string path;
    // The query as it goes over the wire, still percent-encoded and in the order sent.
    std::string rawQuery;
    std::string result; // a "result" that decodes
};

// One row per operation, used for both the request test and the refusal test, so a new row is
// covered by the two at once. The ids hold characters that need escaping: an unescaped "&" in
// "u&1" would split the parameter in two.
std::vector<Operation> operations() {
    return {
        {"fetchEquipment", [](IWorkoutRepository& r) { return failureOf(r.fetchEquipment()); },
         kEquipmentPath, "", R"([{"id":3,"label":"Dumbbells"}])"},
        {"fetchTemplateAttributes",
         [](IWorkoutRepository& r) { return failureOf(r.fetchTemplateAttributes()); },
         kAttributesPath, "",
         R"({"Modality":["Strength"],"Duration":[10,20],"Area_of_body":["Core"]})"},
        {"getPregeneratedWorkouts",
         [](IWorkoutRepository& r) {
             // The space must arrive as %20 and the plus as %2B, because a bare "+" in a query can
             // be read back as a space.
             return failureOf(r.getPregeneratedWorkouts("user 7+a", QStringLiteral("recommended")));
         },
         kTemplatesPath, "user_id=user%207%2Ba&tags=recommended", "[" + kTemplateJson + "]"},
        {"getWorkout", [](IWorkoutRepository& r) { return failureOf(r.getWorkout("u&1", 12)); },
         kGeneratePath, "user_id=u%261", kWorkoutJson},
        {"getWorkoutFromAttributes",
         [](IWorkoutRepository& r) {
             // The pairs are sent in the order given, not sorted: equipment 3 stays ahead of
             // equipment 1. The brackets in the names are escaped as %5B and %5D.
             return failureOf(r.getWorkoutFromAttributes({{"duration", "20"},
                                                          {"area_of_body", "Full Body"},
                                                          {"modality", "Strength"},
                                                          {"user_id", "u1"},
                                                          {"available_equipment[3]", "3"},
                                                          {"available_equipment[1]", "1"}}));
         },
         kFromAttributesPath,
         "duration=20&area_of_body=Full%20Body&modality=Strength&user_id=u1&available_equipment%"
         "5B3%5D=3&available_equipment%5B1%5D=1",
         kWorkoutJson},
    };
}

class WorkoutRepositoryTest : public ::testing::Test {
protected:
    // The address is known only once the server has started, so client() is usable from here on.
    void SetUp() override { base = QString::fromStdString(server.start()); }

    std::shared_ptr<HttpClient> client() {
        return std::make_shared<HttpClient>(base, kKey, network);
    }

    // Destroyed last of the three members, after the network manager has closed its connections to
    // it.
    RecordingServer server;
    QNetworkAccessManager network; // closes its connections before the server stops
    QString base;
};

} // namespace

TEST_F(WorkoutRepositoryTest, EachOperationSendsItsGetWithItsQueryAndTheLowerCaseKeyHeader) {
    WorkoutRepository repository(client());
    for (const auto& op : operations()) {
        SCOPED_TRACE(op.name);
        // One server and one repository serve the whole table, so the log is cleared to make the
        // count below belong to this operation alone.
        server.clearRequests();
        // Registered under the bare path; the query is checked separately below.
        server.reply("GET", op.path, 200, ok(op.result));
        // An empty text means more than a 200 status: the answer was also decoded.
        EXPECT_EQ(op.call(repository), QString());

        // ASSERT, because lastRequest() has nothing to return when no request came.
        ASSERT_EQ(server.requestCount(), 1u);
        const auto request = server.lastRequest();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, op.path);
        EXPECT_EQ(request.rawQuery, op.rawQuery);
        EXPECT_EQ(request.body, "");
        // The count rules out a header sent twice, which reading the value alone would not reveal.
        EXPECT_EQ(request.headers.count("authorization"), 1u);
        EXPECT_EQ(request.header("authorization"), "Apikey key-1234");
    }
}

TEST_F(WorkoutRepositoryTest, ReadsTheRecordsOfEachAnswer) {
    server.reply("GET", kEquipmentPath, 200,
                 ok(R"([{"id":3,"label":"Dumbbells"},{"id":1,"label":"Mat"}])"));
    server.reply(
        "GET", kAttributesPath, 200,
        ok(R"({"Modality":["Strength","Yoga"],"Duration":[10,20],"Area_of_body":["Core"]})"));
    server.reply("GET", kTemplatesPath, 200, ok("[" + kTemplateJson + "]"));
    server.reply("GET", kGeneratePath, 200, ok(kWorkoutJson));
    WorkoutRepository repository(client());

    const std::vector<Equipment> equipment = {Equipment({.id = 3, .label = "Dumbbells"}),
                                              Equipment({.id = 1, .label = "Mat"})};
    // `value` is empty after a failure, so comparing it with a plain vector also fails when the
    // call did not succeed.
    EXPECT_EQ(run(repository.fetchEquipment()).value, equipment);
    EXPECT_EQ(
        run(repository.fetchTemplateAttributes()).value,
        TemplateAttributes(
            {.modality = {"Strength", "Yoga"}, .duration = {10, 20}, .areaOfBody = {"Core"}}));
    // Kept apart and asserted first because the value is dereferenced below.
    const auto templates = run(repository.getPregeneratedWorkouts("u1")).value;
    ASSERT_TRUE(templates);
    // The expected record comes from the same fromJson, so this shows that the answer's content
    // reaches the caller; it does not check the decoding field by field, as the equipment and
    // attribute comparisons above do.
    EXPECT_EQ(*templates, std::vector<WorkoutTemplate>{
                              WorkoutTemplate::fromJson(nlohmann::json::parse(kTemplateJson))});
    EXPECT_EQ(run(repository.getWorkout("u1", 12)).value,
              Workout::fromJson(nlohmann::json::parse(kWorkoutJson)));
}

TEST_F(WorkoutRepositoryTest, TemplatesWithoutTagsSendOnlyTheUser) {
    server.reply("GET", kTemplatesPath, 200, ok("[]"));
    WorkoutRepository repository(client());
    // With the second argument left out the parameter disappears altogether, rather than being
    // sent as an empty "tags=".
    EXPECT_EQ(run(repository.getPregeneratedWorkouts("u1")).value, std::vector<WorkoutTemplate>{});
    EXPECT_EQ(server.lastRequest().rawQuery, "user_id=u1");
}

TEST_F(WorkoutRepositoryTest, AnEmptyEquipmentListIsAnEmptyList) {
    server.reply("GET", kEquipmentPath, 200, R"({"success":true,"result":[]})");
    // The expected side is an empty vector, not a missing value: no equipment is a success. The
    // temporary repository lives until the end of the full expression, by which time run() has
    // finished.
    EXPECT_EQ(run(WorkoutRepository(client()).fetchEquipment()).value, std::vector<Equipment>{});
}

// Each of the five operations meets three refusals sent with status 200, so the failure comes from
// the body alone. A missing message and a null one both fall back to the default; for
// fetchEquipment that is "Exception: Error fetchEquipment".
TEST_F(WorkoutRepositoryTest, ARefusalCarriesTheServicesMessageOrTheOperationsDefault) {
    const std::vector<std::pair<std::string, std::string>> refusals = {
        {R"({"success":false})", ""},
        {R"({"success":false,"error_message":null,"result":[]})", ""},
        {R"({"success":false,"error_message":"User not found"})", "User not found"},
    };
    for (const auto& op : operations()) {
        for (const auto& [body, message] : refusals) {
            SCOPED_TRACE(std::string(op.name) + " " + body);
            // A server of its own for each case, so neither an earlier reply nor an open
            // connection can carry over to the next.
            RecordingServer one;
            QNetworkAccessManager caseNetwork; // goes before its server
            one.reply("GET", op.path, 200, body);
            WorkoutRepository repository(std::make_shared<HttpClient>(
                QString::fromStdString(one.start()), kKey, caseNetwork));
            // An empty `message` in the table stands for the default text, built from the
            // operation's name.
            const QString expected = message.empty()
                                         ? QStringLiteral("Exception: Error ") + op.name
                                         : "Exception: " + QString::fromStdString(message);
            EXPECT_EQ(op.call(repository), expected);
        }
    }
}

TEST_F(WorkoutRepositoryTest, BadAnswersFailTheWholeCall) {
    // One bad answer and the start of the failure text it must give; an empty `message` leaves the
    // wording open.
    struct Case {
        const char* name;
        const char* path;
        int status;
        std::string body;
        Call call;
        QString message; // a prefix of the failure text
    };
    const auto templates = [](IWorkoutRepository& r) {
        return failureOf(r.getPregeneratedWorkouts("u1"));
    };
    const auto workout = [](IWorkoutRepository& r) { return failureOf(r.getWorkout("u1", 12)); };
    // In the first case the template at index 0 is valid and only the one at index 1 lacks its
    // name, yet the call gives no partial list; the text names the exact place, "result[1].name".
    const std::vector<Case> cases = {
        {"a template without its name", kTemplatesPath, 200,
         ok("[" + kTemplateJson + R"(,{"id":2,"num_exercises":1,"modality":"m","duration":5}])"),
         templates, "result[1].name: expected string, missing"},
        {"a workout without its body", kGeneratePath, 200,
         ok(R"({"id":5,"partner_id":2,"created_at":"2024-01-02T03:04:05Z",
                "updated_at":"2024-01-02T03:04:05Z"})"),
         workout, "result.workout_template_body: expected object, missing"},
        {"success that is not a boolean", kGeneratePath, 200, R"({"success":"true","result":{}})",
         workout, ""},
        {"no success at all", kTemplatesPath, 200, R"({"result":[]})", templates, ""},
        {"a body that is not JSON", kTemplatesPath, 200, "<html>", templates,
         "[json.exception.parse_error"},
        {"a status failure", kGeneratePath, 500, "boom", workout,
         "GET /api/v1/workout_templates/12/generate_workout returned status 500 with the "
         "following response: \"boom\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingServer one;
        QNetworkAccessManager caseNetwork; // goes before its server
        one.reply("GET", c.path, c.status, c.body);
        WorkoutRepository repository(
            std::make_shared<HttpClient>(QString::fromStdString(one.start()), kKey, caseNetwork));
        const QString message = c.call(repository);
        // This check carries the cases with an empty prefix, since any text starts with an empty
        // string.
        EXPECT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
    }
}

TEST_F(WorkoutRepositoryTest, ATransportFailureIsAnExceptionToo) {
    RecordingServer gone;
    const QString goneBase = QString::fromStdString(gone.start());
    // Started and then stopped to get a well-formed address at which nothing answers any more.
    gone.stop();
    WorkoutRepository repository(std::make_shared<HttpClient>(goneBase, kKey, network));
    const QString message = failureOf(repository.fetchEquipment());
    // A transport failure names the full address, whereas the status failure in the test above
    // names the path alone.
    EXPECT_TRUE(message.startsWith("GET " + goneBase + kEquipmentPath + " failed: "))
        << message.toStdString();
}

// Two servers and two keys tell which client served which call.
TEST_F(WorkoutRepositoryTest, EachCallTakesTheClientOfThatMomentAndOutlivesTheRepository) {
    RecordingServer second;
    QNetworkAccessManager secondNetwork; // goes before its server
    const QString secondBase = QString::fromStdString(second.start());
    server.reply("GET", kEquipmentPath, 200, ok("[]"));
    second.reply("GET", kEquipmentPath, 200, ok("[]"));

    std::shared_ptr<const HttpClient> current = client();
    // The lambda captures `current` by reference, so assigning a new client changes what the next
    // call gets without rebuilding the repository.
    auto repository = std::make_unique<WorkoutRepository>([&current] { return current; });
    EXPECT_TRUE(run(repository->fetchEquipment()).value);
    current = std::make_shared<HttpClient>(secondBase, "other", secondNetwork);
    // The client is taken at this point, not when the task is run: the next two lines drop the
    // test's client and the repository itself, and the task still has to finish with what it
    // holds.
    auto pending = repository->fetchEquipment();
    current.reset();
    repository.reset();
    EXPECT_TRUE(run(std::move(pending)).value);

    // The first call went to the first server and was not repeated there after the switch.
    EXPECT_EQ(server.requestCount(), 1u);
    ASSERT_EQ(second.requestCount(), 1u);
    EXPECT_EQ(second.lastRequest().header("authorization"), "Apikey other");
}

TEST_F(WorkoutRepositoryTest, TheCellKeepsOneRepositoryOnTheContainersClient) {
    server.reply("GET", kGeneratePath, 200, ok(kWorkoutJson));
    kelu::state::Container container;
    // The override comes before the first read, because the repository is built on the client
    // found in the container.
    container.overrideWithValue(kelu::httpClientProvider.cell(), client());

    const auto repository = container.read(workoutRepositoryProvider.cell());
    ASSERT_TRUE(repository);
    EXPECT_TRUE(run(repository->getWorkout("u1", 12)).value);
    EXPECT_EQ(server.lastRequest().path, kGeneratePath);
    // A second read returns the same pointer, so callers of the cell share one repository.
    EXPECT_EQ(container.read(workoutRepositoryProvider.cell()), repository);
}
