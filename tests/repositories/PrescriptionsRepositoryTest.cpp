/*
 * Runs PrescriptionsRepository through a real KeluApi against a local canned server, so requests,
 * decoding and the repository's own rules are tested together. Cases that need an answer set it
 * first, then run the returned task and look at the value or error in its outcome. Service errors
 * are expected as the failure type of the operation called, while transport errors keep their own
 * type.
 */
#include "CannedServer.h"
#include "Fixtures.h"
#include "RunTask.h"

#include "kelu_api/ApiClientError.h"
#include "kelu_api/HttpTransportError.h"
#include "kelu_api/KeluApi.h"
#include "prescriptions_repository/GetBodySegmentExercisesFailure.h"
#include "prescriptions_repository/GetPrescribedExerciseFailure.h"
#include "prescriptions_repository/PrescriptionsRepository.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

using namespace kelu::test::repo;
using namespace kelu::prescriptions_repository;
using kelu::ApiClientError;
using kelu::KeluApi;
using kelu::test::run;

namespace {

const QString kUser = QStringLiteral("u-1");
const std::string kSegments = "/api/v1/body_segments/body_segment_exercises";

class PrescriptionsRepositoryTest : public ::testing::Test {
protected:
    PrescriptionsRepository repository() {
        return PrescriptionsRepository(
            std::make_shared<KeluApi>(QString::fromStdString(canned.base), "k", network));
    }

    // Members are destroyed in reverse order, so the network manager goes before the server it is
    // connected to.
    CannedServer canned;
    QNetworkAccessManager network;
};

// rethrow_if_nested() returns normally when nothing is nested, which leads to the final false. A
// nested exception of another type is swallowed and also gives false.
bool nestsServiceFailure(const std::exception& e) {
    try {
        std::rethrow_if_nested(e);
    } catch (const ApiClientError&) {
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace

TEST_F(PrescriptionsRepositoryTest, KeepsOnlySegmentsThatPrescribeSomethingInOrder) {
    // Segments 3 and 2 have no exercises and drop out, leaving 1 and 4 in the order they were
    // sent.
    canned.ok("GET", kSegments,
              envelope(json::array(
                  {segment(3, {}), segment(1, {21, 22}), segment(2, {}), segment(4, {23})})));
    // The temporary repository lives until the end of this statement, so it is still there while
    // run() waits for the task.
    const auto outcome = run(repository().getBodySegmentExercises(kUser));
    ASSERT_TRUE(outcome.value);
    std::vector<std::int64_t> ids;
    for (const auto& s : *outcome.value)
        ids.push_back(s.bodySegmentId());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(outcome.value->front().prescribedExercises().size(), 2u);
    EXPECT_EQ(outcome.value->front().label(), "Segment 1");
}

TEST_F(PrescriptionsRepositoryTest, ReadsOnePrescribedExercise) {
    canned.ok("GET", "/api/v1/partner_exercises/21", envelope(exercise(21)));
    const auto outcome = run(repository().getPrescribedExercise(21));
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->name(), "Exercise 21");
    EXPECT_EQ(outcome.value->recommendedDuration(), 30);
}

TEST_F(PrescriptionsRepositoryTest, ServiceFailuresBecomeTheOperationsFailure) {
    const std::string exercisePath = "/api/v1/partner_exercises/21";
    struct Case {
        const char* name;
        std::string path;
        CannedServer::Answer answer;
        bool nested;
    };
    // A 404 for the list is an ordinary service error and ends up nested. For a single exercise
    // the facade reports it as an absent record, so the failure has no cause inside. The answers
    // "{}" and "[1]" are valid JSON without the expected result.
    for (const Case& c : std::vector<Case>{{"ListStatus", kSegments, {500, "boom"}, true},
                                           {"ListNotFound", kSegments, {404, ""}, true},
                                           {"ListInvalid", kSegments, {200, "{}"}, true},
                                           {"OneNotFound", exercisePath, {404, ""}, false},
                                           {"OneStatus", exercisePath, {503, ""}, true},
                                           {"OneInvalid", exercisePath, {200, "[1]"}, true}}) {
        SCOPED_TRACE(c.name);
        canned.set("GET", c.path, c.answer);
        const PrescriptionsRepository repo = repository();
        const auto error = c.path == kSegments ? run(repo.getBodySegmentExercises(kUser)).error
                                               : run(repo.getPrescribedExercise(21)).error;
        // Rethrowing a null exception pointer is undefined, so a call that succeeded has to stop
        // the test here.
        ASSERT_TRUE(error);
        try {
            // Each handler checks the path again, so a failure type that belongs to the other
            // operation is caught too. The std::exception handler must stay last, because handlers
            // are tried in order and it would match both failure types.
            std::rethrow_exception(error);
        } catch (const GetBodySegmentExercisesFailure& e) {
            EXPECT_EQ(c.path, kSegments);
            EXPECT_EQ(nestsServiceFailure(e), c.nested);
        } catch (const GetPrescribedExerciseFailure& e) {
            EXPECT_EQ(c.path, exercisePath);
            EXPECT_EQ(nestsServiceFailure(e), c.nested);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "another failure: " << e.what();
        }
    }
}

TEST_F(PrescriptionsRepositoryTest, TransportFailuresPassThroughUnchanged) {
    // The base is not a usable address, so the calls fail without an HTTP answer. A non-empty text
    // from failure<HttpTransportError>() shows that the error was not wrapped.
    const PrescriptionsRepository repo(std::make_shared<KeluApi>("not an address", "k", network));
    EXPECT_FALSE(
        run(repo.getBodySegmentExercises(kUser)).failure<kelu::HttpTransportError>().isEmpty());
    EXPECT_FALSE(run(repo.getPrescribedExercise(1)).failure<kelu::HttpTransportError>().isEmpty());
}
