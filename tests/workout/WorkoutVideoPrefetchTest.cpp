/*
 * Checks how a workout's media URLs are gathered and fetched in the background, with a loopback
 * HTTP server so that overlap and stored files can be observed. A fixture test puts a workout into
 * the fake repository, opens the loading and prefetch cells, moves the manual clock past the
 * loader's wait and runs the event loop until the downloads reach the wanted state. The server's
 * handler shares its counters and switches with the test. The workout and the delay have to be set
 * before the cells open, because downloads start from there.
 */
#include "FakeWorkoutRepository.h"
#include "RecordingServer.h"
#include "TestEventLoop.h"

#include "kelu_components/features/workout/data/WorkoutRepository.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/WorkoutVideoPrefetch.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using kelu::test::FakeWorkoutRepository;
using kelu::test::processEventsUntil;
using kelu::test::RecordingServer;
using namespace kelu::workout;

namespace {

WorkoutExercise exerciseWithVideo(const std::string& url) {
    return WorkoutExercise({.exerciseData = ExerciseData({.exerciseVideoUrl = url})});
}

// Videos on a loopback server that answers slowly and counts how many requests overlap.
class WorkoutVideoPrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.on("GET", R"(/media/.*)", [this](const httplib::Request&, httplib::Response& res) {
            // httplib answers requests on its own threads, so this body can run several times at
            // once and the counters are atomic. A failed exchange reloads seen with the current
            // maximum, and the loop ends once that is no longer below now. With 1 stored and a
            // second request running, now is 2 and the maximum becomes 2.
            const int now = ++running;
            int seen = maxRunning.load();
            while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) {
            }
            // Holding the answer back lets the next request overlap this one; without the wait the
            // maximum could stay at 1 even with parallel downloads.
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            --running;
            if (failing) {
                res.status = 503;
                return;
            }
            res.set_content(std::string(2048, 'v'), "video/mp4");
        });
        base = server.start();
        // This has to come before the cells are opened, so that the loader gets the fake whose
        // workout and calls the tests use.
        context.container().overrideWithValue<std::shared_ptr<IWorkoutRepository>>(
            workoutRepositoryProvider.cell(), repository);
        context.container().notifier(selectedWorkoutIdProvider.notifier()).set(1);
    }

    std::string url(int n) const { return base + "/media/clip-" + std::to_string(n) + ".mp4"; }
    // A workout whose blocks hold `names` clips (an empty name: no video).
    void serveWorkout(std::vector<std::vector<int>> blocks) {
        std::vector<WorkoutBlock> list;
        for (const auto& clips : blocks) {
            std::vector<WorkoutExercise> exercises;
            for (int clip : clips)
                exercises.push_back(exerciseWithVideo(clip > 0 ? url(clip) : std::string()));
            list.push_back(WorkoutBlock(
                {.workoutExercises = exercises, .blockName = "b", .numberOfRepetitions = 2}));
        }
        repository->workout =
            Workout({.workoutTemplateBody = WorkoutTemplateBody({.workoutBlocks = list})});
    }
    // Opens the overview's cells and lets the loader's wait pass.
    void openOverview() {
        // The subscriptions keep both cells alive, and empty callbacks are enough because the
        // tests read the cells directly. Dropping them is how a test leaves the overview.
        loader =
            context.container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
        prefetchCell = context.container().listenAny(workoutVideoPrefetchProvider.cell(), [] {});
        clock.advance(BuildrSessionLoadingController::kWaitMs);
        ASSERT_TRUE(
            context.container().read(buildrSessionLoadingControllerProvider.cell()).hasData());
    }
    std::shared_ptr<WorkoutVideoPrefetch> prefetch() {
        return context.container().read(workoutVideoPrefetchProvider.cell());
    }
    std::size_t mediaRequests() const {
        // Counting over one local list keeps begin and end in the same snapshot.
        const auto all = server.requests();
        return static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [](const auto& r) { return r.path.starts_with("/media/"); }));
    }

    RecordingServer server;
    std::string base;
    std::atomic<int> running{0};
    std::atomic<int> maxRunning{0};
    std::atomic<bool> failing{false};
    // Read on the server's threads without a lock, so a test changes it only before the first
    // request.
    int delayMs = 120;
    QTemporaryDir cacheDir;
    kelu::ManualClock clock;
    kelu::InProcessMessenger messenger;
    kelu::DesktopPlatformServices platform;
    // Members are built in declaration order and destroyed in reverse: the cache folder, clock,
    // messenger and platform must stand above the context that uses them, and the subscriptions
    // below it are released first.
    kelu::ModuleContext context{messenger.moduleEnd(), platform, {"c", cacheDir.path(), &clock}};
    std::shared_ptr<FakeWorkoutRepository> repository =
        std::make_shared<FakeWorkoutRepository>(clock);
    kelu::state::Subscription loader;
    kelu::state::Subscription prefetchCell;
};

} // namespace

TEST(WorkoutVideoUrls, AreEveryDistinctVideoOnceInBlockOrderWithoutEmptyOnes) {
    auto block = [](std::vector<std::string> urls) {
        std::vector<WorkoutExercise> exercises;
        for (const auto& each : urls)
            exercises.push_back(exerciseWithVideo(each));
        return WorkoutBlock({.workoutExercises = exercises, .numberOfRepetitions = 3});
    };
    // "a" is in both blocks and keeps its first place, the empty string is dropped and the three
    // repetitions add nothing, which leaves b, a, c.
    const Workout workout({.workoutTemplateBody = WorkoutTemplateBody(
                               {.workoutBlocks = {block({"b", "a", ""}), block({"a", "c"})}})});
    EXPECT_EQ(WorkoutVideoPrefetch::videoUrlsOf(workout), (QStringList{"b", "a", "c"}));
}

TEST_F(WorkoutVideoPrefetchTest, StoresEveryVideoOnceAtMostTwoAtATimeWithoutAskingTheService) {
    // Seven exercises carry six URLs, as 0 means no video, and clip 1 comes twice, so five
    // downloads remain.
    serveWorkout({{1, 2, 0}, {3, 1}, {4, 5}});
    const std::size_t serviceCalls = repository->calls.size();
    openOverview();
    ASSERT_NE(prefetch(), nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return prefetch()->isDone(); }, 15000));
    EXPECT_EQ(mediaRequests(), 5u) << "one download per URL";
    EXPECT_LE(maxRunning.load(), WorkoutVideoPrefetch::kMaxConcurrent);
    // The bound above would also hold for one download at a time; this needs a real overlap.
    EXPECT_EQ(maxRunning.load(), 2) << "two at a time, not one after the other";
    EXPECT_EQ(repository->calls.size(), serviceCalls + 1) << "only the generation itself";
    for (int clip = 1; clip <= 5; ++clip)
        EXPECT_TRUE(context.mediaCache().lookup(QUrl(QString::fromStdString(url(clip))))) << clip;

    // With the media host failing, the stored files still answer.
    failing = true;
    server.clearRequests();
    for (int clip = 1; clip <= 5; ++clip) {
        bool done = false;
        QString path;
        // The coroutine reaches its captures through the closure, so the lambda stays in a named
        // variable until done is set; a temporary would be gone after the first suspension.
        auto fetching = [&]() -> QCoro::Task<> {
            path = co_await context.mediaCache().fetch(QUrl(QString::fromStdString(url(clip))));
            done = true;
        };
        auto task = fetching();
        ASSERT_TRUE(processEventsUntil([&] { return done; }));
        EXPECT_TRUE(QFile::exists(path)) << clip;
    }
    EXPECT_EQ(mediaRequests(), 0u);
}

// The session speaks each exercise's name and form tips: those clips are fetched with the
// videos, under the same limit, each URL once (a clip two exercises share, too).
TEST_F(WorkoutVideoPrefetchTest, StoresTheSpokenClipsWithTheVideosAtMostTwoAtATime) {
    const auto exercise = [this](int video, int name, int tips) {
        return WorkoutExercise({.exerciseData = ExerciseData({.exerciseVideoUrl = url(video),
                                                              .exerciseAudioCueUrl = url(tips),
                                                              .exerciseAudioNameUrl = url(name)})});
    };
    repository->workout =
        Workout({.workoutTemplateBody = WorkoutTemplateBody(
                     {.workoutBlocks = {WorkoutBlock(
                          {.workoutExercises = {exercise(1, 11, 21), exercise(2, 12, 21)},
                           .blockName = "b",
                           .numberOfRepetitions = 1})}})});
    openOverview();
    ASSERT_NE(prefetch(), nullptr);
    // Each exercise gives its video, then its name clip, then its tips. The second exercise's tips
    // are clip 21 again, so five of the six URLs remain.
    const QStringList expected = {QString::fromStdString(url(1)), QString::fromStdString(url(11)),
                                  QString::fromStdString(url(21)), QString::fromStdString(url(2)),
                                  QString::fromStdString(url(12))};
    EXPECT_EQ(prefetch()->urls(), expected);
    ASSERT_TRUE(processEventsUntil([&] { return prefetch()->isDone(); }, 15000));
    EXPECT_EQ(mediaRequests(), 5u);
    EXPECT_EQ(maxRunning.load(), WorkoutVideoPrefetch::kMaxConcurrent);
    for (const QString& each : expected)
        EXPECT_TRUE(context.mediaCache().lookup(QUrl(each))) << each.toStdString();
}

TEST_F(WorkoutVideoPrefetchTest, LeavingTheOverviewStartsNoFurtherDownload) {
    delayMs = 400;
    serveWorkout({{1, 2, 3, 4}});
    openOverview();
    // Both slots are taken and held for 400 ms, which leaves time to drop the subscriptions before
    // one frees up.
    ASSERT_TRUE(processEventsUntil([&] { return running.load() == 2; }, 5000));
    loader = {};
    prefetchCell = {};
    EXPECT_FALSE(context.container().exists(workoutVideoPrefetchProvider.cell()));
    // Long enough for clips 3 and 4 to be requested after the first pair ends, if anything still
    // asked for them.
    kelu::test::processEventsFor(1500);
    EXPECT_EQ(mediaRequests(), 2u) << "the two under way finish; the rest are not asked";
}

TEST_F(WorkoutVideoPrefetchTest, AFailedDownloadDoesNotStopTheOthers) {
    serveWorkout({{1, 2, 3}});
    failing = true;
    openOverview();
    ASSERT_TRUE(processEventsUntil([&] { return prefetch()->isDone(); }, 15000));
    // Each clip is tried once, and the prefetch counts as done although all three got a 503.
    EXPECT_EQ(mediaRequests(), 3u);
    EXPECT_FALSE(context.mediaCache().lookup(QUrl(QString::fromStdString(url(1)))));
}
