// The cue schedule of a running exercise, on the manual clock: what the timer shows, what the
// playlist holds, which audio calls were made and when the end action ran.
#include "PlayerRig.h"
#include "kelu_components/platform/CountdownTimer.h"

#include <gtest/gtest.h>

#include <map>

using namespace kelu;
using namespace kelu::test;

namespace {

struct Step {
    qint64 atMs;          // clock time of the check (the timer's run starts at 0)
    bool videoReadyHere;  // the video finishes initialising at this time, before the check
    const char* shows;    // timer text
    QStringList calls;    // audio calls since the previous step
    QStringList playlist; // playlist after the step
    int ends;             // end actions so far
};

// The steps run in order on one rig, so each check builds on the state the earlier ones left, and
// the times must not go backwards.
struct ExampleCase {
    const char* name;
    ExercisePlayerHost host;
    std::vector<Step> steps;
};

// GoogleTest prints the parameter with this when a case fails; without it the output would be a
// dump of bytes.
std::ostream& operator<<(std::ostream& os, const ExampleCase& c) {
    return os << c.name;
}

const QStringList kStart = {"clear", appended(kName), appended(kTips), "play"};
const QStringList kNameTips = {kName, kTips};
const QStringList kWithHalf = {kName, kTips, kHalf};
const QStringList kAll = {kName, kTips, kHalf, kCount};
// Position 2 holds because the name and tips clips take 0 and 1; the countdown below then lands at
// 3. With a clip switched off or another order of cues, the positions differ and these lists do
// not fit.
const QStringList kHalfCue = {appended(kHalf), seek(2), "play"};
const QStringList kCountCue = {appended(kCount), seek(3), "play"};

class WorkedExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExample, ThirtySecondsWithEverySettingOn) {
    const ExampleCase& c = GetParam();
    PlayerRig rig;
    rig.make(c.host, 30);
    rig.player->setUp();
    for (const Step& step : c.steps) {
        SCOPED_TRACE(::testing::Message() << c.name << " at " << step.atMs << " ms");
        // The clock moves first, so a video finishing in this step does so at exactly atMs. Two
        // steps at the same time show the state just before and just after that.
        rig.clock.advanceTo(step.atMs);
        if (step.videoReadyHere)
            rig.video->finish(true);
        EXPECT_EQ(rig.player->timerText(), QString::fromLatin1(step.shows));
        EXPECT_EQ(rig.takeCalls(), step.calls);
        EXPECT_EQ(rig.playlist(), step.playlist);
        EXPECT_EQ(rig.ends, step.ends);
    }
    EXPECT_FALSE(rig.player->isRunning());
}

// The prescription shows 29 as soon as it starts, so a value v appears at (29 - v) seconds: 15 at
// 14000, 3 at 26000, 0 at 29000, and the end one second later at 30000. The workout shows 30
// first, so everything comes a second later: 15 at 15000, 3 at 27000, the end at 31000. The steps
// at 60000 check that the end action does not run again.
INSTANTIATE_TEST_SUITE_P(
    BothHosts, WorkedExample,
    ::testing::Values(
        ExampleCase{"prescription",
                    ExercisePlayerHost::Prescription,
                    {
                        {0, false, "0:30", {}, {}, 0}, // shown, video not ready: nothing runs
                        {0, true, "0:29", kStart, kNameTips, 0},
                        {13999, false, "0:16", {}, kNameTips, 0},
                        {14000, false, "0:15", kHalfCue, kWithHalf, 0},
                        {25999, false, "0:04", {}, kWithHalf, 0},
                        {26000, false, "0:03", kCountCue, kAll, 0},
                        {29000, false, "0:00", {}, kAll, 0},
                        {29999, false, "0:00", {}, kAll, 0},
                        {30000, false, "0:00", {}, kAll, 1},
                        {60000, false, "0:00", {}, kAll, 1},
                    }},
        ExampleCase{"workout",
                    ExercisePlayerHost::Workout,
                    {
                        // The timer runs from the moment the screen is shown; the audio has
                        // no playlist until the video is ready.
                        {0, false, "0:30", {}, {}, 0},
                        {400, true, "0:30", kStart, kNameTips, 0},
                        {1000, false, "0:29", {}, kNameTips, 0},
                        {14000, false, "0:16", {}, kNameTips, 0},
                        {15000, false, "0:15", kHalfCue, kWithHalf, 0},
                        {26000, false, "0:04", {}, kWithHalf, 0},
                        {27000, false, "0:03", kCountCue, kAll, 0},
                        {30000, false, "0:00", {}, kAll, 0},
                        {30999, false, "0:00", {}, kAll, 0},
                        {31000, false, "0:00", {}, kAll, 1},
                        {60000, false, "0:00", {}, kAll, 1},
                    }}));

// The audio calls of a whole run, keyed by the timer value at which they were made.
std::map<int, QStringList> runToEnd(PlayerRig& rig) {
    std::map<int, QStringList> byValue;
    const auto collect = [&] {
        QStringList calls = rig.takeCalls();
        if (!calls.isEmpty())
            byValue[rig.player->value()] += calls;
    };
    // Takes the calls of the start before the clock moves, under the value the timer shows by
    // then. For a duration of 0 the end has already come, so this is all that is collected.
    collect();
    // One second at a time, so that calls are filed under the value that caused them. The guard
    // stops a run that never ends; the longest case in the table needs 46 rounds.
    for (int guard = 0; guard < 200 && rig.ends == 0; ++guard) {
        rig.clock.advance(1000);
        collect();
    }
    return byValue;
}

// The tables list the start calls too, under the first value shown: 44 for a prescription of 45
// seconds, 45 for a workout.
struct DurationCase {
    int duration;
    ExercisePlayerHost host;
    std::map<int, QStringList> callsAtValue; // besides the start
    QStringList finalPlaylist;
    qint64 endsAtMs;
};

std::ostream& operator<<(std::ostream& os, const DurationCase& c) {
    return os << "D=" << c.duration
              << (c.host == ExercisePlayerHost::Workout ? " workout" : " prescription");
}

class Durations : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Durations, CuesComeAtHalfAndThree) {
    const DurationCase& c = GetParam();
    PlayerRig rig;
    rig.make(c.host, c.duration);
    // -1 means the end never came; 0 would not do, as the case with duration 0 ends at that time.
    qint64 endedAt = -1;
    // The action has to count the end itself, because runToEnd() stops when rig.ends is no longer
    // 0.
    rig.player->setActions({[&] {
                                ++rig.ends;
                                endedAt = rig.clock.nowMs();
                            },
                            {}});
    rig.player->setUp();
    // Ready at time 0 for both hosts, so a prescription of D seconds ends at D * 1000 ms and a
    // workout at (D + 1) * 1000 ms.
    rig.video->finish(true);
    EXPECT_EQ(runToEnd(rig), c.callsAtValue);
    EXPECT_EQ(rig.playlist(), c.finalPlaylist);
    EXPECT_EQ(endedAt, c.endsAtMs);
    EXPECT_EQ(rig.ends, 1);
}

const QStringList kWorkoutStart = kStart;
// Without the final play: when the first value shown is already a cue value, the cue's calls come
// between the appended clips and the play of the start.
const QStringList kStartBeforePlay = kStart.mid(0, 3);

// The half-way value is a whole-number division, so 45 gives 22. In the case of 4 seconds the
// countdown comes first and takes position 2, which moves the half-way clip to 3 and reverses the
// two in the final playlist.
INSTANTIATE_TEST_SUITE_P(
    Table, Durations,
    ::testing::Values(
        DurationCase{45,
                     ExercisePlayerHost::Prescription,
                     {{44, kStart}, {22, kHalfCue}, {3, kCountCue}},
                     kAll,
                     45000},
        DurationCase{45,
                     ExercisePlayerHost::Workout,
                     {{45, kWorkoutStart}, {22, kHalfCue}, {3, kCountCue}},
                     kAll,
                     46000},
        // 6 / 2 and 7 / 2 are both 3: both clips at once, the countdown (jumped to last) heard.
        DurationCase{6,
                     ExercisePlayerHost::Prescription,
                     {{5, kStart}, {3, kHalfCue + kCountCue}},
                     kAll,
                     6000},
        DurationCase{7,
                     ExercisePlayerHost::Prescription,
                     {{6, kStart}, {3, kHalfCue + kCountCue}},
                     kAll,
                     7000},
        DurationCase{7,
                     ExercisePlayerHost::Workout,
                     {{7, kWorkoutStart}, {3, kHalfCue + kCountCue}},
                     kAll,
                     8000},
        // The first value is 3: the countdown starts at once and is cut off by the half-way
        // clip at 2.
        DurationCase{
            4,
            ExercisePlayerHost::Prescription,
            {{3, kStartBeforePlay + QStringList{appended(kCount), seek(2), "play", "play"}},
             {2, {appended(kHalf), seek(3), "play"}}},
            {kName, kTips, kCount, kHalf},
            4000},
        // The value 0 is the half-way value, and the end comes with it.
        DurationCase{0,
                     ExercisePlayerHost::Prescription,
                     {{0, kStartBeforePlay + kHalfCue + QStringList{"play"}}},
                     kWithHalf,
                     0}));

TEST(Durations, ZeroEndsAsSoonAsTheVideoIsReady) {
    PlayerRig rig;
    rig.make(ExercisePlayerHost::Prescription, 0);
    rig.player->setUp();
    // Time before the video is ready does not count in the prescription, not even for a duration
    // of 0.
    rig.clock.advance(5000);
    EXPECT_EQ(rig.ends, 0);
    rig.video->finish(true);
    EXPECT_EQ(rig.ends, 1);
    EXPECT_EQ(rig.player->timerText(), "0:00");
    // The half-way clip sounds (after the name and tips it was jumped to).
    ASSERT_TRUE(rig.audio.sounding());
    EXPECT_EQ(rig.audio.sounding()->toString(), kHalf);
}

struct SettingsCase {
    const char* name;
    bool audioName, timingCues, formTips;
    QStringList startCalls;
    QStringList finalPlaylist;
};

std::ostream& operator<<(std::ostream& os, const SettingsCase& c) {
    return os << c.name;
}

class Settings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, ChooseTheClips) {
    const SettingsCase& c = GetParam();
    PlayerRig rig;
    // The setters take no value: one call turns off a setting that starts on, so a case calls only
    // those it wants off.
    auto& toggles = rig.settings(ExercisePlayerHost::Prescription);
    if (!c.audioName)
        toggles.setAudioName();
    if (!c.timingCues)
        toggles.setTimingCues();
    if (!c.formTips)
        toggles.setFormTips();
    rig.start(ExercisePlayerHost::Prescription, 30);
    EXPECT_EQ(rig.takeCalls(), c.startCalls);
    rig.clock.advanceTo(14000);
    // The play of a cue comes even when its clip is off (it resumes stopped speech).
    const QStringList cue =
        c.timingCues ? QStringList{appended(kHalf), seek(int(c.finalPlaylist.size()) - 2), "play"}
                     : QStringList{"play"};
    // The half-way and countdown clips are the last two of a full playlist, so the expected
    // position is its size less 2: 2 of 4 clips with everything on, 1 of 3 with the name or the
    // tips off.
    EXPECT_EQ(rig.takeCalls(), cue);
    rig.clock.advanceTo(30000);
    EXPECT_EQ(rig.ends, 1);
    EXPECT_EQ(rig.playlist(), c.finalPlaylist);
}

// Turning timing cues off leaves the start calls as they are. With everything off the playlist is
// still cleared and played, though it holds nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Settings,
    ::testing::Values(SettingsCase{"timingCuesOff", true, false, true, kStart, kNameTips},
                      SettingsCase{"nameOff",
                                   false,
                                   true,
                                   true,
                                   {"clear", appended(kTips), "play"},
                                   {kTips, kHalf, kCount}},
                      SettingsCase{"tipsOff",
                                   true,
                                   true,
                                   false,
                                   {"clear", appended(kName), "play"},
                                   {kName, kHalf, kCount}},
                      SettingsCase{"allOff", false, false, false, {"clear", "play"}, {}}));

TEST(Settings, AllOffRunsSilently) {
    PlayerRig rig;
    auto& toggles = rig.settings(ExercisePlayerHost::Workout);
    toggles.setAudioName();
    toggles.setTimingCues();
    toggles.setFormTips();
    rig.start(ExercisePlayerHost::Workout, 30);
    // Checks at 0 to 31 seconds, the last one at the moment the workout ends.
    for (int s = 0; s <= 31; ++s) {
        EXPECT_FALSE(rig.audio.sounding()) << s;
        rig.clock.advance(1000);
    }
    EXPECT_TRUE(rig.audio.clips().isEmpty());
    EXPECT_EQ(rig.ends, 1);
}

// Timing cues are turned off for the workout, yet the prescription still plays both cues.
TEST(Settings, EachHostReadsItsOwnCell) {
    PlayerRig rig;
    rig.settings(ExercisePlayerHost::Workout).setTimingCues();
    rig.start(ExercisePlayerHost::Prescription, 30);
    rig.clock.advanceTo(30000);
    EXPECT_EQ(rig.playlist(), kAll);
}

// The half-way clip is already in the playlist when the setting changes at 14000 and stays there;
// the countdown, due at 26000, is left out.
TEST(Settings, TimingCuesAreReadAtEachCue) {
    PlayerRig rig;
    rig.start(ExercisePlayerHost::Prescription, 30);
    rig.clock.advanceTo(14000);
    rig.settings(ExercisePlayerHost::Prescription).setTimingCues();
    rig.clock.advanceTo(30000);
    EXPECT_EQ(rig.playlist(), kWithHalf);
}

// An exercise without a name clip keeps a blank entry for it, so the tips stay at position 1.
TEST(Schedule, EmptyClipAddressesStayInThePlaylist) {
    PlayerRig rig;
    ExerciseMedia m = PlayerRig::media(30);
    m.nameClipUrl.clear();
    rig.make(ExercisePlayerHost::Prescription, 30, false, m);
    rig.player->setUp();
    rig.video->finish(true);
    EXPECT_EQ(rig.playlist(), (QStringList{"url:", kTips}));
}

TEST(Schedule, TheWorkoutTimerDoesNotWaitForTheVideo) {
    PlayerRig rig;
    rig.make(ExercisePlayerHost::Workout, 30);
    rig.player->setUp();
    rig.clock.advanceTo(10000);
    EXPECT_EQ(rig.player->timerText(), "0:20");
    rig.video->finish(true); // the second start has no effect on the timer
    EXPECT_EQ(rig.player->timerText(), "0:20");
    // 31000 is counted from setUp(). Had the video restarted the timer at 10000, the exercise
    // would still be running here.
    rig.clock.advanceTo(31000);
    EXPECT_EQ(rig.ends, 1);
}

TEST(Schedule, AFailedVideoStartsNothingInThePrescription) {
    PlayerRig rig;
    rig.start(ExercisePlayerHost::Prescription, 30, false);
    rig.video->finish(false);
    // Longer than the whole exercise, to show that the timer is not merely late.
    rig.clock.advance(40000);
    EXPECT_EQ(rig.player->timerText(), "0:30");
    EXPECT_FALSE(rig.player->isRunning());
    EXPECT_TRUE(rig.player->hasVideoFailed());
    EXPECT_TRUE(rig.takeCalls().isEmpty());
    EXPECT_FALSE(rig.session.configuration());
    // Play runs the exercise, without sound.
    rig.player->tapPlayPause();
    EXPECT_TRUE(rig.takeCalls().isEmpty());
    // The 30 seconds count from the tap, not from the 40 seconds that passed before it.
    rig.clock.advance(30000);
    EXPECT_EQ(rig.ends, 1);
    EXPECT_TRUE(rig.audio.clips().isEmpty());
}

TEST(Schedule, AFailedVideoStillEndsTheWorkoutExercise) {
    PlayerRig rig;
    rig.start(ExercisePlayerHost::Workout, 30, false);
    rig.video->finish(false);
    rig.clock.advance(31000);
    EXPECT_EQ(rig.ends, 1);
    EXPECT_TRUE(rig.audio.clips().isEmpty());
}

TEST(Schedule, ConfiguresTheSpeechSessionWhenTheVideoIsReady) {
    PlayerRig rig;
    rig.start(ExercisePlayerHost::Prescription, 30, false);
    // Checked before the video finishes too, so the configuration is known to come from the video
    // being ready and not from setUp().
    EXPECT_FALSE(rig.session.configuration());
    rig.video->finish(true);
    ASSERT_TRUE(rig.session.configuration());
    EXPECT_EQ(*rig.session.configuration(), AudioSessionConfiguration::speech());
}

TEST(Schedule, VideoComesFromTheCacheWhenItHoldsIt) {
    for (bool cached : {false, true}) {
        PlayerRig rig;
        ExerciseMedia m = PlayerRig::media(30);
        if (cached)
            m.cachedFile = QStringLiteral("/tmp/cache/abc.bin");
        rig.make(ExercisePlayerHost::Prescription, 30, false, m);
        rig.player->setUp();
        EXPECT_EQ(rig.videoSource,
                  cached ? QUrl::fromLocalFile("/tmp/cache/abc.bin") : QUrl(kVideo));
        ASSERT_TRUE(rig.videoOptions);
        EXPECT_TRUE(rig.videoOptions->mixWithOthers);
        EXPECT_FALSE(rig.videoOptions->allowBackgroundPlayback);
        // Looping is set before the video is initialised, and play is asked for only once it is
        // ready, as the second comparison shows.
        EXPECT_EQ(rig.takeVideoCalls(), (QStringList{"setLooping(true)", "initialize"}));
        rig.video->finish(true);
        EXPECT_EQ(rig.takeVideoCalls(), QStringList{"play"});
    }
}

// The clips fetched with a workout play from their stored copies, on every rebuild of the
// playlist; a clip that is not stored plays from its URL.
TEST(Schedule, SpokenClipsComeFromTheCacheWhenItHoldsThem) {
    PlayerRig rig;
    const QString storedName = QStringLiteral("file:///tmp/cache/name.mp3");
    // Set before the start, which builds the first playlist through it. Only the name clip has a
    // stored copy; other addresses come back unchanged.
    rig.clipSource = [&](const QString& url) { return url == kNameClip ? storedName : url; };
    rig.start(ExercisePlayerHost::Workout, 30);
    const QStringList expected{"url:" + storedName, kTips};
    EXPECT_EQ(rig.playlist(), expected);
    // A restart builds the playlist anew, so the stored copy has to be looked up again.
    rig.player->restartExercise();
    EXPECT_EQ(rig.playlist(), expected);
}

// The end comes at 4000 ms, and its action destroys the player while the player is still calling
// it. Nothing of the player may be touched after that call, and the clock runs on to 10000 so that
// a tick left behind would show. The audio is disposed of with the player, although the rig still
// holds it.
TEST(Schedule, AnEndActionMayDestroyThePlayer) {
    PlayerRig rig;
    rig.make(ExercisePlayerHost::Workout, 3);
    rig.player->setActions({[&] { rig.player.reset(); }, {}});
    rig.player->setUp();
    rig.video->finish(true);
    rig.clock.advance(10000);
    EXPECT_FALSE(rig.player);
    EXPECT_TRUE(rig.audio.isDisposed());
}

} // namespace
