/*
 * Gives assessment tests a launched module without any screen, wired to a local server with
 * prepared replies. The constructor performs the host's launch call; a test then sets the
 * catalogue with serveCatalogue, loads it with loadCatalogue while holding the returned
 * subscription, and afterwards looks at the recorded requests or the usage data. Server,
 * messenger, context and host channel live as long as one test, so nothing carries over to the
 * next.
 */
#pragma once

#include "CannedServer.h"
#include "Fixtures.h"
#include "RunTask.h"

#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/MethodChannel.h"
#include "kelu_components/services/MethodChannelService.h"
#include "kelu_components/services/ModuleContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelu::test {

inline assessments::Assessment makeAssessment(std::int64_t id, bool bilateral = false) {
    return assessments::Assessment(
        {.id = id, .label = "Assessment " + std::to_string(id), .isBilateral = bilateral});
}

// A module instance launched for user "u-1" against a canned loopback server whose answer POST
// succeeds and whose catalogue is whatever a test sets.
class AssessmentsFixture : public ::testing::Test {
protected:
    // Used for two replies: the POST that submits answers and the GET that lists the user's stored
    // ones.
    static constexpr const char* kValuesPath = "/api/v1/assessment_values";

    AssessmentsFixture() {
        // The provider is read before the host calls, so that the module's side of the channel is
        // in place when getResult arrives.
        container().read(invokeMethodChannelProvider.cell());
        server.ok("POST", kValuesPath, "{}");
        const QString message = QString::fromStdString(
            repo::json{{"apiBaseUrl", server.base}, {"apiKey", "k-1"}, {"userId", "u-1"}}.dump());
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed
        // launch is recorded and the test body still runs.
        EXPECT_TRUE(run(host.invokeMethod("getResult", message)).value);
    }

    state::Container& container() { return context.container(); }

    // The catalogue the service sends: `shapes` as the assessments, the categories as given,
    // the user's answers for `answered`.
    void serveCatalogue(const std::vector<repo::AssessmentShape>& shapes, repo::json categories,
                        const std::vector<std::int64_t>& answered = {}) {
        // The catalogue is put together from three replies, so all three are set here before a
        // load; an id in `answered` makes that assessment count as answered by the user.
        server.ok("GET", "/api/v1/assessments", repo::envelope(repo::assessments(shapes)));
        server.ok("GET", kValuesPath, repo::envelope(repo::userValues(answered)));
        server.ok("GET", "/api/v1/assessments_dimensions",
                  repo::envelope(repo::dimensions(std::move(categories))));
    }
    // Keeps the catalogue alive and waits until it has left loading.
    state::Subscription loadCatalogue() {
        auto subscription =
            container().listenAny(assessment_catalogue::assessmentsProvider.cell(), [] {});
        // Leaving loading can also mean an error, so a test that needs the data has to check for
        // it.
        EXPECT_TRUE(processEventsUntil([&] {
            return !container().read(assessment_catalogue::assessmentsProvider.cell()).isLoading();
        }));
        return subscription;
    }
    std::vector<RecordedRequest> posts() const {
        std::vector<RecordedRequest> out;
        for (const RecordedRequest& request : server.server.requests())
            if (request.method == "POST")
                out.push_back(request);
        return out;
    }
    // Counts only the request for the categories, one of the catalogue's three, so that a full
    // load adds one and not three.
    int catalogueFetches() const {
        int count = 0;
        for (const RecordedRequest& request : server.server.requests())
            count += request.method == "GET" && request.path == "/api/v1/assessments_dimensions";
        return count;
    }
    const UsageData& usage() { return container().read(usageDataManagerProvider.cell()); }

    // The order of these members matters: the context is built from the messenger and the
    // platform, so they come first, and being destroyed in reverse order they also outlive it.
    repo::CannedServer server;
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(),
                          platform,
                          {QStringLiteral("com.example.test_kelu_module/result"), {}, nullptr}};
    // The channel name must equal the one given to the context, or the launch call would not reach
    // the module.
    MethodChannel host{QStringLiteral("com.example.test_kelu_module/result"), messenger.hostEnd()};
};

} // namespace kelu::test
