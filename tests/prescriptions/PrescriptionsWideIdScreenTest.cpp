// A prescription whose id needs 64 bits, from the list's card through the QML signal and the
// route to the page it opens: the page asks for that id, not for the id cut to 32 bits.
#include "SandboxModuleTest.h"
#include "TestEventLoop.h"

#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using kelu::prescriptions::BodySegmentExercise;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;

namespace {

constexpr qint64 kWide = (qint64(1) << 32) + 1; // 1 when cut to 32 bits

class PrescriptionsWideId : public SandboxModuleTest {
protected:
    PrescriptionsWideId()
        : SandboxModuleTest({.apiKey = "rx-key", .userId = "rx-user"}) {}
};

TEST_F(PrescriptionsWideId, AWideIdOpensItsOwnExercise) {
    const auto segment = BodySegmentExercise::fromJson(
        nlohmann::json{{"body_segment_id", 1},
                       {"status", "RED"},
                       {"label", "Hips"},
                       {"prescribed_execises",
                        {{{"id", kWide},
                          {"name", "Wide"},
                          {"is_bilateral", false},
                          {"exercise_cues", nlohmann::json::array()}}}}});
    harness->container().overrideWithValue(
        kelu::prescriptions::prescriptionsProvider.cell(),
        kelu::state::AsyncValue<std::vector<BodySegmentExercise>>::data({segment}));
    ASSERT_NO_FATAL_FAILURE(launch("prescriptions"));
    ASSERT_TRUE(harness->waitForText("Wide", 10000));
    ASSERT_TRUE(harness->tap("Wide"));
    ASSERT_TRUE(waitForRoutes({"prescriptions", "prescription"}));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(
        processEventsUntil([&] { return (page = harness->findObject("prescriptionPage")); }, 5000));
    EXPECT_EQ(page->property("prescribedExerciseId").toDouble(), static_cast<double>(kWide));
}

} // namespace
