// The spoken cues as a person hears them: the module plays into a null sink of the test's own,
// the sink's monitor is recorded, and the loudness of each 100 ms window tells which clip sounded
// when. Each clip must sound whole, in its order and at its time: the name and the form tips back
// to back at the start, the half-way clip when the timer shows half the duration, the countdown
// clip at 3, the session screens' own clips; a setting turned off in the sound sheet takes its
// clip away. The clips play in real time; the module clock decides when the timer reaches a cue.
#include "ItemFinder.h"
#include "SandboxModuleTest.h"
#include "SessionScreen.h"
#include "SinkRecorder.h"
#include "SpokenClip.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/TapGesture.h"
#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"
#include "kelu_components/features/prescription/routes/PrescriptionRoutes.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <map>

using kelu::AudioClip;
using kelu::AudioPlaylistPlayer;
using kelu::ExercisePlayerElement;
using kelu::host::ItemFinder;
using kelu::test::findClip;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;
using kelu::test::SinkRecorder;
using kelu::test::SpokenClip;
using namespace kelu::test::session_screen;

namespace {

const QString kMedia = QStringLiteral(KELU_SOURCE_DIR "/apps/kelu-sandbox/content/media/");
const QString kAssets = QStringLiteral(KELU_SOURCE_DIR "/src/assets/audio/");

// The share of a clip's windows that must agree with the recording where it is found: a clip
// that lost a second of its start, or did not sound, agrees far less.
constexpr double kAgreement = 0.8;
// From the moment a clip is due (the video ready, the timer on its value) to its first sample.
constexpr double kOnsetSeconds = 1.5;
// From the end of one clip to the start of the next one of the same playlist: back to back.
constexpr double kHandOverSeconds = 0.8;
// Silence that ends a step: longer than any pause inside a clip (the countdown's are 0.6 s).
constexpr double kQuietSeconds = 1.0;

// The null sink is the process's own; it starts before anything opens audio.
QString ownSinkError() {
    static const QString error = SinkRecorder::useOwnSink();
    return error;
}

// The recording and the clips it should hold, with the check of one step.
class Listener {
public:
    void add(const QString& name, const QString& path) {
        clips.emplace(name, SpokenClip::decode(name, path));
    }
    QString start() {
        for (const auto& [name, clip] : clips)
            if (!clip.isValid())
                return "ffmpeg cannot decode the clip " + name;
        return recorder.start();
    }
    double now() const { return recorder.now(); }

    // From `mark` on, `names` sound one after the other, the first within kOnsetSeconds and each
    // next one right after the one before, and then nothing until the recording goes quiet.
    // None: nothing sounds for two seconds.
    void expectHeard(const QStringList& names, double mark, const char* step) {
        SCOPED_TRACE(step);
        if (names.isEmpty()) {
            ASSERT_TRUE(recorder.waitUntil(mark + 2.0));
            EXPECT_LT(recorder.lastSound(mark, recorder.now()), 0)
                << "something sounded: " << show(mark);
            return;
        }
        double total = 0;
        for (const QString& name : names)
            total += clips.at(name).seconds;
        ASSERT_TRUE(recorder.waitUntilQuiet(mark + total, kQuietSeconds))
            << "the sound did not stop: " << show(mark);
        double from = mark - 0.2;
        double to = mark + kOnsetSeconds;
        double end = mark;
        for (const QString& name : names) {
            const SpokenClip& clip = clips.at(name);
            const kelu::test::ClipMatch match = findClip(recorder, clip, from, to);
            EXPECT_GE(match.agreement, kAgreement)
                << name.toStdString() << " is not heard whole where it is due (best at "
                << match.at - mark << " s after the mark): " << show(mark);
            end = match.at + clip.seconds;
            from = end - 0.15;
            to = end + kHandOverSeconds;
        }
        EXPECT_LT(recorder.lastSound(end + 0.1, recorder.now()), 0)
            << "more sounded after " << names.join(", ").toStdString() << ": " << show(mark);
    }

    std::string show(double mark) const {
        return ("\n  from the mark: " + recorder.envelope(mark, recorder.now()) +
                "\n  the player: " + events.join(", "))
            .toStdString();
    }
    // Notes what the player says it does, at the recording's time, for the failure texts.
    void follow(AudioPlaylistPlayer* player) {
        if (!player || followed.contains(player))
            return;
        followed << player;
        const auto note = [this, player](const char* what, int index) {
            const QList<AudioClip> clips = player->clips();
            const QString clip = index >= 0 && index < clips.size()
                                     ? QUrl(clips.at(index).location).fileName()
                                     : QString();
            events << QStringLiteral("%1 %2 (%3) at %4")
                          .arg(what)
                          .arg(index)
                          .arg(clip)
                          .arg(now(), 0, 'f', 2);
        };
        QObject::connect(player, &AudioPlaylistPlayer::clipStarted,
                         [note](int i) { note("started", i); });
        QObject::connect(player, &AudioPlaylistPlayer::clipFinished,
                         [note](int i) { note("finished", i); });
        QObject::connect(player, &AudioPlaylistPlayer::clipSkipped,
                         [note](int i) { note("skipped", i); });
    }

    SinkRecorder recorder;
    std::map<QString, SpokenClip> clips;
    QStringList events;
    QList<QObject*> followed;
};

// The playlist player alone, on local files.
class HeardPlaylist : public ::testing::Test {
protected:
    // Before the fixture's player is made.
    static void SetUpTestSuite() { ownSinkError(); }
    void SetUp() override {
        ASSERT_EQ(ownSinkError(), QString());
        ears.add("name", kMedia + "squat-name.mp3");
        ears.add("tips", kMedia + "squat-tip.mp3");
        ears.add("half-way", kAssets + "audio-half-way.mp3");
        ASSERT_EQ(ears.start(), QString());
        ears.follow(&player);
    }
    void TearDown() override { player.dispose(); }
    static AudioClip file(const QString& path) {
        return AudioClip::url(QUrl::fromLocalFile(path).toString());
    }

    Listener ears;
    AudioPlaylistPlayer player;
};

} // namespace

// Clips appended before play and while playing each sound whole: none is opened early and left
// waiting, which would cost it its start.
TEST_F(HeardPlaylist, EachClipSoundsWholeRightAfterTheOneBefore) {
    player.append({file(kMedia + "squat-name.mp3")});
    player.append({file(kMedia + "squat-tip.mp3")});
    // The playlist stands built a while before play, as when the video is slow to get ready.
    kelu::test::processEventsFor(800);
    player.play();
    const double mark = ears.now();
    ASSERT_TRUE(processEventsUntil([&] { return player.currentIndex() == 1; }));
    player.append({file(kAssets + "audio-half-way.mp3")});
    ears.expectHeard({"name", "tips", "half-way"}, mark, "built before play, one appended later");

    // Stopped and played again from its first clip.
    player.stop();
    player.seekToClip(0);
    kelu::test::processEventsFor(500);
    player.play();
    ears.expectHeard({"name", "tips", "half-way"}, ears.now(), "the same list again");
}

namespace {

// The module on the sandbox, with what the person hears.
class HeardExercise : public SandboxModuleTest {
protected:
    HeardExercise()
        : SandboxModuleTest({.apiKey = "heard-key", .userId = "heard-user"}) {}
    static void SetUpTestSuite() { ownSinkError(); }

    void SetUp() override {
        ASSERT_EQ(ownSinkError(), QString());
        // Shoulder Rolls: 20 s.
        ears.add("name", kMedia + "shoulder-rolls-name.mp3");
        ears.add("tips", kMedia + "shoulder-rolls-tip.mp3");
        ears.add("half-way", kAssets + "audio-half-way.mp3");
        ears.add("countdown", kAssets + "audio-countdown.mp3");
        ears.add("welcome", kAssets + "audio-welcome.mp3");
        ears.add("complete", kAssets + "audio-complete.mp3");
        SandboxModuleTest::SetUp();
        ASSERT_EQ(ears.start(), QString());
    }

    QString screen() { return shownUnder(harness->window().contentItem()); }
    ExercisePlayerElement* player() {
        if (auto* inSession = playerUnder(harness->window().contentItem()))
            return inSession;
        return findUnder<ExercisePlayerElement>(harness->window().contentItem());
    }
    bool tapShown(const QString& name) {
        const bool placed = isPlaced([&] {
            QQuickItem* item = shownObject(name);
            return item && ItemFinder::isSettled(item) ? item : nullptr;
        });
        return placed && ItemFinder::tap(shownObject(name));
    }
    // Waits for the exercise's video; the moment it is ready is when the start clips are due.
    double waitUntilPlaying() {
        const bool ready =
            processEventsUntil([&] { return player() && player()->videoReady(); }, 15000);
        EXPECT_TRUE(ready) << "the exercise's video did not get ready";
        if (ready)
            ears.follow(player()->audioPlayer());
        return ears.now();
    }
    // Runs the timer on the module clock until it shows `value`; the moment it does.
    double runTimerTo(int value) {
        ExercisePlayerElement* shown = player();
        harness->advance(qint64(shown->value() - value) * 1000);
        EXPECT_EQ(shown->value(), value);
        return ears.now();
    }
    // Flips the given rows of the sound sheet and confirms; the moment the sheet is gone, when
    // the rebuilt playlist starts.
    double changeSettings(const QStringList& rows) {
        EXPECT_TRUE(tapShown("exerciseSoundButton"));
        EXPECT_TRUE(harness->waitForText("Audio Settings"));
        harness->settle();
        for (const QString& row : rows)
            EXPECT_TRUE(harness->tapObject(row)) << row.toStdString();
        EXPECT_TRUE(harness->tapObject("audioSettingsConfirm"));
        EXPECT_TRUE(harness->waitForTextGone("Audio Settings"));
        EXPECT_FALSE(player()->settingsOpen());
        EXPECT_TRUE(player()->running()) << "the confirm did not start the exercise again";
        return ears.now();
    }
    // One tap on previous: the exercise starts again from its full time.
    double restart(int fullValue) {
        EXPECT_TRUE(harness->tapObject("previousButton"));
        harness->advance(kelu::TapGesture::intervalMs());
        EXPECT_EQ(player()->value(), fullValue);
        return ears.now();
    }

    Listener ears;
};

} // namespace

TEST_F(HeardExercise, ThePrescriptionScreen) {
    launch();
    push(kelu::PrescriptionRoutes::prescriptionPage(5, 1));
    ears.expectHeard({"name", "tips"}, waitUntilPlaying(), "the start: name, then form tips");
    ears.expectHeard({}, runTimerTo(11), "a second before half-way");
    ears.expectHeard({"half-way"}, runTimerTo(10), "half of 20 s");
    ears.expectHeard({}, runTimerTo(4), "4 s left");
    ears.expectHeard({"countdown"}, runTimerTo(3), "3 s left");

    ears.expectHeard({"name"}, changeSettings({"formTipsRow"}), "form tips off");
    ears.expectHeard({"name"}, changeSettings({"timingCuesRow"}), "timing cues off too");
    ears.expectHeard({"name"}, restart(19), "restarted");
    ears.expectHeard({}, runTimerTo(10), "half-way without timing cues");
    ears.expectHeard({}, runTimerTo(3), "3 s left without timing cues");
}

TEST_F(HeardExercise, TheWorkoutSession) {
    launch("minis");
    // Desk Break: one phase of Shoulder Rolls (20 s) and Neck Side Stretch, twice. Opened as its
    // tile in the list opens it.
    harness->container().notifier(kelu::workout::selectedWorkoutIdProvider.notifier()).set(6);
    push(kelu::WorkoutRoutes::sessionLoadingPage());
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-loading"}));
    harness->advance(kelu::workout::BuildrSessionLoadingController::kWaitMs);
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-overview"}));
    ASSERT_TRUE(harness->waitForText("Loosen Up", 5000));
    ASSERT_TRUE(tapShown("getStartedButton"));
    ASSERT_TRUE(processEventsUntil([&] { return screen() == kPhase; }, 15000));
    ears.expectHeard({"welcome"}, ears.now(), "the phase screen");

    ASSERT_TRUE(tapShown("sessionNextButton"));
    ASSERT_TRUE(processEventsUntil([&] { return screen() == kComingUp; }, 15000));
    ASSERT_TRUE(tapShown("sessionNextButton"));
    ASSERT_TRUE(processEventsUntil([&] { return screen() == kExercise; }, 15000));
    ears.expectHeard({"name", "tips"}, waitUntilPlaying(), "the start: name, then form tips");
    EXPECT_EQ(player()->value(), 20);
    ears.expectHeard({}, runTimerTo(11), "a second before half-way");
    ears.expectHeard({"half-way"}, runTimerTo(10), "half of 20 s");
    ears.expectHeard({}, runTimerTo(4), "4 s left");
    ears.expectHeard({"countdown"}, runTimerTo(3), "3 s left");

    ears.expectHeard({"tips"}, changeSettings({"audioNameRow"}), "the name off");
    ears.expectHeard({}, changeSettings({"formTipsRow", "timingCuesRow"}), "all off");
    ears.expectHeard({}, restart(20), "restarted");
    ears.expectHeard({}, runTimerTo(10), "half-way without timing cues");

    // On through the silent exercises to the end of the session.
    for (int step = 0; step < 12 && screen() != kComplete; ++step) {
        const QString now = screen();
        ASSERT_TRUE(tapShown(now == kExercise ? "nextButton" : "sessionNextButton"))
            << now.toStdString();
        ASSERT_TRUE(processEventsUntil([&] { return screen() != now; }, 15000));
    }
    ASSERT_EQ(screen(), kComplete);
    ears.expectHeard({"complete"}, ears.now(), "the complete screen");
}
