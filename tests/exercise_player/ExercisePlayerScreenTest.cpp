// The player on screen against the sandbox: real video and real spoken clips, with the module
// clock driven by hand.
#include "ItemFinder.h"
#include "SandboxModuleTest.h"
#include "TestEventLoop.h"
#include "TestShots.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/TapGesture.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"
#include "kelu_components/features/exercise_player/domain/AudioSettingsController.h"
#include "kelu_components/features/exercise_player/domain/PrescriptionAudioSettingsController.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using kelu::ExercisePlayerElement;
using kelu::sandbox::SandboxServer;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;

namespace {

const QString kPreviewPage =
    QStringLiteral("qrc:/qt/qml/Kelu/Features/ExercisePlayer/ExercisePlayerPreviewPage.qml");

class ExercisePlayerScreen : public SandboxModuleTest {
protected:
    ExercisePlayerScreen()
        : SandboxModuleTest({.apiKey = "player-key", .userId = "player-user"}) {}

    void SetUp() override {
        SandboxModuleTest::SetUp();
        // A fatal assertion inside launch() only leaves that function, so the macro ends SetUp as
        // well and the test body does not run on a module that failed to launch.
        ASSERT_NO_FATAL_FAILURE(launch());
    }

    // This overload hides the push() of the base class, which is why the route is handed on with a
    // qualified call below.
    void push(const QString& name, const QUrl& page, const QVariantMap& properties = {}) {
        kelu::PageRoute route;
        route.name = name;
        route.page = page;
        route.properties = properties;
        SandboxModuleTest::push(route);
    }
    ExercisePlayerElement* shownPlayer() {
        return findUnder<ExercisePlayerElement>(harness->window().contentItem());
    }
    // The spoken clips in the playlist now ("url:…" / "asset:…").
    static QStringList playlist(const ExercisePlayerElement* player) {
        QStringList out;
        for (const auto& clip : player->audioPlayer()->clips())
            out << clip.toString();
        return out;
    }
    bool shot(const QString& name) { return kelu::test::saveTestShot(harness->grab(), name); }
};

TEST_F(ExercisePlayerScreen, PrescriptionPreviewPlaysTheVideoAndTheSpokenCues) {
    push("exercise-player-preview", QUrl(kPreviewPage), {{"prescribedExerciseId", 1}});
    // Caught as soon as the fetched exercise has built it (the content is made over several
    // frames, so the player is in the tree before it is set up), before its video can be ready.
    ExercisePlayerElement* model = nullptr;
    ASSERT_TRUE(processEventsUntil(
        [&] { return (model = shownPlayer()) != nullptr && model->player().isSetUp(); }, 10000));
    ASSERT_FALSE(model->videoReady());
    // The spinner shows while the video loads, and only then.
    QQuickItem* spinner = harness->findObject("exerciseVideoSpinner");
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isVisible());
    QSignalSpy started(model->audioPlayer(), &kelu::AudioPlaylistPlayer::clipStarted);
    const auto startedClip = [&](int index) {
        for (const auto& args : started)
            if (args.first().toInt() == index)
                return true;
        return false;
    };
    ASSERT_TRUE(processEventsUntil([&] { return model->videoReady(); }, 15000));
    EXPECT_TRUE(harness->waitShown("exerciseVideo"));
    EXPECT_FALSE(harness->isShown("exerciseVideoSpinner"));
    EXPECT_TRUE(harness->findText("0:29"));
    EXPECT_TRUE(model->running());
    EXPECT_EQ(playlist(model), (QStringList{"url:" + base + "/media/squat-name.mp3",
                                            "url:" + base + "/media/squat-tip.mp3"}));
    EXPECT_EQ(QColor(model->timerColor()), QColor::fromRgba(0xFF38BFA7));

    // The name clip really starts.
    ASSERT_TRUE(processEventsUntil([&] { return startedClip(0); }, 10000));
    EXPECT_TRUE(harness->findText("Bodyweight Squat"));
    harness->settle();
    shot("player-prescription-controls");

    // At half-way the clip is appended and jumped to.
    started.clear();
    harness->advance(14000);
    EXPECT_TRUE(harness->findText("0:15"));
    EXPECT_EQ(playlist(model).size(), 3);
    ASSERT_TRUE(processEventsUntil([&] { return startedClip(2); }, 10000));

    // The cue texts replace the timer and the controls; the timer stands still.
    harness->settle();
    ASSERT_TRUE(harness->tapObject("exerciseCueListButton"));
    harness->settle();
    EXPECT_TRUE(model->showCues());
    EXPECT_TRUE(harness->findText("Sit back into your hips"));
    EXPECT_LT(harness->findObject("exerciseTimerBox")->height(), 1.0);
    shot("player-prescription-cues");
    ASSERT_TRUE(harness->tapObject("exerciseCueListButton"));
    harness->settle();

    // The sheet: stops the exercise; turning timing cues off and confirming rebuilds the
    // playlist and starts again.
    ASSERT_TRUE(harness->tapObject("exerciseSoundButton"));
    harness->settle();
    EXPECT_FALSE(model->running());
    EXPECT_TRUE(harness->findText("Audio Settings"));
    EXPECT_TRUE(
        harness->findText("Select the types of audio you'd like to hear during each exercise."));
    EXPECT_TRUE(harness->findText("Guidance on setting up each exercise "));
    EXPECT_TRUE(harness->findText("CONFIRM"));
    shot("player-prescription-settings");
    ASSERT_TRUE(harness->tapObject("timingCuesRow"));
    EXPECT_FALSE(harness->container()
                     .read(kelu::prescriptionAudioSettingsControllerProvider.cell())
                     .timingCues);
    EXPECT_TRUE(harness->container().read(kelu::audioSettingsControllerProvider.cell()).timingCues);
    ASSERT_TRUE(harness->tap("CONFIRM"));
    harness->settle();
    EXPECT_FALSE(model->settingsOpen());
    EXPECT_FALSE(harness->findText("Audio Settings"));
    EXPECT_TRUE(model->running());
    EXPECT_EQ(playlist(model).size(), 2);
    harness->advance(20000);
    EXPECT_EQ(playlist(model).size(), 2); // no countdown clip any more
}

TEST_F(ExercisePlayerScreen, WorkoutLayoutWithItsOwnSheet) {
    push("workout-exercise",
         QUrl::fromLocalFile(QStringLiteral(KELU_TEST_DIR) + "/WorkoutExerciseFixture.qml"),
         {{"base", base}});
    harness->settle();
    ExercisePlayerElement* model = shownPlayer();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->running()); // the workout timer runs before the video is ready
    EXPECT_TRUE(harness->findText("0:30"));
    // This layout asks for no spinner, not even while the video loads.
    QQuickItem* spinner = harness->findObject("exerciseVideoSpinner");
    EXPECT_TRUE(!spinner || !spinner->isVisible());
    ASSERT_TRUE(processEventsUntil([&] { return model->videoReady(); }, 15000));
    EXPECT_FALSE(harness->isShown("exerciseVideoSpinner"));
    EXPECT_EQ(QColor(model->timerColor()), QColor::fromRgba(0xFFDAAC57));
    harness->settle();
    shot("player-workout-controls");

    ASSERT_TRUE(harness->tapObject("exerciseCueListButton"));
    harness->settle();
    shot("player-workout-cues");

    // Opening the sheet while the cues are shown touches nothing.
    const bool running = model->running();
    ASSERT_TRUE(harness->tapObject("exerciseSoundButton"));
    harness->settle();
    EXPECT_EQ(model->running(), running);
    EXPECT_TRUE(harness->findText(
        "Select the types of audio you\u2019d like to hear during each exercise."));
    EXPECT_TRUE(harness->findText("Confirm"));
    shot("player-workout-settings");
    // The dialog's close button closes it too, keeping the changes.
    ASSERT_TRUE(harness->tapObject("formTipsRow"));
    ASSERT_TRUE(harness->tapObject("keluDialogClose"));
    harness->settle();
    EXPECT_FALSE(model->settingsOpen());
    EXPECT_FALSE(harness->container().read(kelu::audioSettingsControllerProvider.cell()).formTips);
    EXPECT_EQ(model->running(), running);
}

struct PreviousCase {
    const char* name;
    bool hasPreviousItem;
    int requested;
    // The timer after the double tap: stopped where it was, or restarted from the top (0:30).
    bool running;
    bool restarted;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of the bytes of the struct.
void PrintTo(const PreviousCase& c, std::ostream* os) {
    *os << c.name;
}

class ExercisePlayerPrevious : public ExercisePlayerScreen,
                               public ::testing::WithParamInterface<PreviousCase> {};

// A double tap on previous asks for the previous item only; without one it does nothing: the
// timer goes on from where it was.
TEST_P(ExercisePlayerPrevious, DoubleTap) {
    const PreviousCase& c = GetParam();
    push("workout-exercise",
         QUrl::fromLocalFile(QStringLiteral(KELU_TEST_DIR) + "/WorkoutExerciseFixture.qml"),
         {{"base", base}, {"hasPreviousItem", c.hasPreviousItem}});
    ExercisePlayerElement* player = nullptr;
    ASSERT_TRUE(processEventsUntil([&] { return (player = shownPlayer()) != nullptr; }, 10000));
    ASSERT_TRUE(processEventsUntil([&] { return player->videoReady(); }, 15000));
    QSignalSpy requested(player, &ExercisePlayerElement::previousRequested);
    harness->advance(5000);
    const int before = player->value();
    ASSERT_LT(before, 30);

    QQuickItem* button = harness->findObject("previousButton");
    ASSERT_TRUE(button);
    ASSERT_TRUE(processEventsUntil([&] { return kelu::host::ItemFinder::isSettled(button); }));
    const QPoint centre =
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseDClick(&harness->window(), Qt::LeftButton, Qt::NoModifier, centre);
    harness->advance(kelu::TapGesture::intervalMs());

    EXPECT_EQ(requested.count(), c.requested);
    EXPECT_EQ(player->running(), c.running);
    EXPECT_EQ(player->value(), c.restarted ? 30 : before);
}

INSTANTIATE_TEST_SUITE_P(Workout, ExercisePlayerPrevious,
                         ::testing::Values(PreviousCase{"WithAPreviousItem", true, 1, false, false},
                                           PreviousCase{"WithoutOne", false, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A stored video that does not decode (same size, other bytes) would fail at every later showing:
// the player drops it, so the next showing downloads it again.
TEST_F(ExercisePlayerScreen, AStoredVideoThatDoesNotDecodeIsDropped) {
    const QUrl video(base + "/media/squat.mp4");
    kelu::MediaCache& cache = harness->context().mediaCache();
    bool fetched = false;
    auto fetching = [&]() -> QCoro::Task<> {
        co_await cache.fetch(video);
        fetched = true;
    };
    auto task = fetching();
    ASSERT_TRUE(processEventsUntil([&] { return fetched; }));
    const QString stored = cache.lookup(video)->localPath;
    QFile file(stored);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray noise(file.size(), '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 7) % 251);
    file.write(noise);
    file.close();

    push("workout-exercise",
         QUrl::fromLocalFile(QStringLiteral(KELU_TEST_DIR) + "/WorkoutExerciseFixture.qml"),
         {{"base", base}, {"file", stored}});
    ExercisePlayerElement* player = nullptr;
    ASSERT_TRUE(processEventsUntil([&] { return (player = shownPlayer()) != nullptr; }, 10000));
    EXPECT_EQ(player->media().cachedFile, stored);
    EXPECT_TRUE(processEventsUntil([&] { return player->videoFailed(); }, 15000));
    EXPECT_TRUE(processEventsUntil([&] { return !cache.lookup(video); }, 15000))
        << "the undecodable video is still stored";
}
