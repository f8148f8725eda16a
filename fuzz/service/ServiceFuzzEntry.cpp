// Feeds arbitrary service answers to every call of the module that reads records: the first
// byte picks the call, the second the status, the third the content type, the rest is the body.
// A call must end in its records or in its own failure type, no failure text may show the API
// key, and records come only from a body that is one whole JSON value of bounded depth.
#include "JsonShape.h"
#include "kelu_api/ApiClientError.h"
#include "kelu_api/Exception.h"
#include "kelu_api/HttpTransport.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/resources/AssessmentsResource.h"
#include "kelu_api/resources/PrescriptionsResource.h"
#include "kelu_api/resources/ReliefResource.h"
#include "kelu_components/features/health_score/data/HealthScoreRepository.h"
#include "kelu_components/features/workout/data/WorkoutRepository.h"
#include "kelu_components/services/http/HttpClient.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace kelu;

namespace {

const QString kBaseUrl = QStringLiteral("http://127.0.0.1:9");
const QString kApiKey = QStringLiteral("fuzz-key-7Q");
constexpr int kMaxDepth = 64;

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// Answers every request at once with the one response under test.
class CannedTransport final : public HttpTransport {
public:
    HttpResponse response;

    // Copies: QCoro moves from a member given to co_return.
    QCoro::Task<HttpResponse> get(QUrl, HttpHeaders) override { co_return HttpResponse(response); }
    QCoro::Task<HttpResponse> post(QUrl, HttpHeaders, QByteArray) override {
        co_return HttpResponse(response);
    }
};

struct Outcome {
    bool done = false;
    std::exception_ptr error;
};

template<class T>
QCoro::Task<> run(QCoro::Task<T> task, Outcome& outcome) {
    try {
        co_await task;
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.done = true;
}

template<class T>
Outcome finish(QCoro::Task<T> task) {
    Outcome outcome;
    QCoro::Task<> runner = run(std::move(task), outcome);
    // The transport answers at once, so nothing should be left for the event loop; a few
    // turns are allowed anyway before a call that never ends counts as a fault.
    for (int turn = 0; !outcome.done && turn < 100; ++turn)
        QCoreApplication::processEvents();
    check(outcome.done);
    return outcome;
}

// Records were read: from the body as text, which must be one JSON value of bounded depth.
void checkRead(const HttpResponse& response) {
    const QByteArray text = response.text().toUtf8();
    const std::optional<JsonShape> shape = JsonShape::of(text.toStdString());
    check(shape && shape->depth <= kMaxDepth);
}

// The failure of a call through KeluApi: only ApiClientError, starting with the request.
void checkApiFailure(const Outcome& outcome, const HttpResponse& response) {
    if (!outcome.error) {
        // A 404 of a call for one item is "none", read from nothing.
        if (response.status != 404)
            checkRead(response);
        return;
    }
    try {
        std::rethrow_exception(outcome.error);
    } catch (const ApiClientError& error) {
        const QString text = error.cause();
        check(text.startsWith(QStringLiteral("GET /")) ||
              text.startsWith(QStringLiteral("POST /")));
        check(!text.contains(kApiKey));
    } catch (...) {
        check(false);
    }
}

// The failure of a workout or health-score call: only kelu::Exception. A status failure quotes
// the body, which must be masked; "error_message" is the service's own text and shown as sent.
void checkEnvelopeFailure(const Outcome& outcome, const HttpResponse& response) {
    if (!outcome.error) {
        checkRead(response);
        return;
    }
    try {
        std::rethrow_exception(outcome.error);
    } catch (const Exception& error) {
        const QString text = QString::fromUtf8(error.what());
        check(text.startsWith(QStringLiteral("Exception: ")));
        if (text.contains(QStringLiteral(" returned status ")))
            check(!text.contains(kApiKey));
    } catch (...) {
        check(false);
    }
}

const std::array<int, 8> kStatuses = {200, 200, 200, 200, 404, 500, 201, 302};
const std::array<const char*, 8> kContentTypes = {"",
                                                  "application/json",
                                                  "application/json; charset=utf-8",
                                                  "application/json; charset=iso-8859-1",
                                                  "text/plain",
                                                  "text/html; charset=utf-16",
                                                  "application/json; charset=no-such-set",
                                                  "application/problem+json"};

struct Rig {
    std::shared_ptr<CannedTransport> transport = std::make_shared<CannedTransport>();
    KeluApi api{kBaseUrl, kApiKey, transport};
    std::shared_ptr<const HttpClient> client =
        std::make_shared<HttpClient>(kBaseUrl, kApiKey, transport);
    workout::WorkoutRepository workouts{client};
    health_score::HealthScoreRepository scores{client};
};

Rig* rig = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Kept for the whole run on purpose.
    new QCoreApplication(*argc, *argv);
    rig = new Rig;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    HttpResponse& response = rig->transport->response;
    response.status = kStatuses[data[1] % kStatuses.size()];
    response.headers.clear();
    if (const char* type = kContentTypes[data[2] % kContentTypes.size()]; *type)
        response.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", type));
    response.body = QByteArray(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    const KeluApi& api = rig->api;
    switch (data[0] % 14) {
    case 0:
        checkApiFailure(finish(api.assessmentsResource().getAssessments()), response);
        break;
    case 1:
        checkApiFailure(finish(api.assessmentsResource().getAssessment(7)), response);
        break;
    case 2:
        checkApiFailure(finish(api.assessmentsResource().getAssessmenstDimensions()), response);
        break;
    case 3:
        checkApiFailure(
            finish(api.assessmentsResource().getUserAssessmentsValues(QStringLiteral("u-1"))),
            response);
        break;
    case 4:
        checkApiFailure(
            finish(api.prescriptionsResource().getBodySegmentExercises(QStringLiteral("u-1"))),
            response);
        break;
    case 5:
        checkApiFailure(finish(api.prescriptionsResource().getPrescribedExercise(7)), response);
        break;
    case 6:
        checkApiFailure(finish(api.reliefResource().nextPage({{"3", "1"}}, 0, 5)), response);
        break;
    case 7:
        checkEnvelopeFailure(finish(rig->workouts.fetchEquipment()), response);
        break;
    case 8:
        checkEnvelopeFailure(finish(rig->workouts.fetchTemplateAttributes()), response);
        break;
    case 9:
        checkEnvelopeFailure(finish(rig->workouts.getPregeneratedWorkouts(QStringLiteral("u-1"))),
                             response);
        break;
    case 10:
        checkEnvelopeFailure(finish(rig->workouts.getWorkout(QStringLiteral("u-1"), 5)), response);
        break;
    case 11:
        checkEnvelopeFailure(finish(rig->workouts.getWorkoutFromAttributes({{"a", "b"}})),
                             response);
        break;
    case 12:
        checkEnvelopeFailure(finish(rig->scores.getUserHealthScore(QStringLiteral("u-1"))),
                             response);
        break;
    case 13:
        checkEnvelopeFailure(finish(rig->scores.getUserBodyFlags(QStringLiteral("u-1"))), response);
        break;
    }
    return 0;
}
