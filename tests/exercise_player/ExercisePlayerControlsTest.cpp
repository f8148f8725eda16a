// The player's controls, the settings sheet, restart and the app lifecycle.
#include "PlayerRig.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/theme/ColorTheme.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace kelu;
using namespace kelu::test;

namespace kelu {
// The host prints as its name in test logs.
void PrintTo(ExercisePlayerHost host, std::ostream* os) {
    *os << (host == ExercisePlayerHost::Workout ? "Workout" : "Prescription");
}
} // namespace kelu

namespace {

// The calls that fill the playlist anew with every setting on. It holds no timing clips, since
// those are appended later, when the timer reaches their values.
const QStringList kRebuild = {"clear", appended(kName), appended(kTips), "play"};

class Controls : public ::testing::TestWithParam<ExercisePlayerHost> {
protected:
    // Drops the calls made by the start, so each test sees just what its own taps and clock steps
    // cause. The player is running by now, and the prescription has already taken its first second
    // off (0:29) while the workout still shows 0:30.
    void SetUp() override {
        rig.start(GetParam(), 30);
        rig.takeCalls();
        rig.takeVideoCalls();
    }
    PlayerRig rig;
};

TEST_P(Controls, PlayPauseStopsAndResumesTimerVideoAndSpeech) {
    ASSERT_TRUE(rig.player->isRunning());
    rig.clock.advance(5000);
    const QString shown = rig.player->timerText();
    rig.player->tapPlayPause();
    EXPECT_FALSE(rig.player->isRunning());
    EXPECT_EQ(rig.takeCalls(), QStringList{"stop"});
    EXPECT_EQ(rig.takeVideoCalls(), QStringList{"pause"});
    // Longer than the whole exercise, so a timer that kept running would change the text and bring
    // the end action.
    rig.clock.advance(60000);
    EXPECT_EQ(rig.player->timerText(), shown);
    EXPECT_EQ(rig.ends, 0);
    rig.player->tapPlayPause();
    EXPECT_TRUE(rig.player->isRunning());
    EXPECT_EQ(rig.takeCalls(), QStringList{"play"}); // the playlist is not rebuilt
    EXPECT_EQ(rig.takeVideoCalls(), QStringList{"play"});
}

// The cue list and the timer share one button: each tap flips the cues and toggles the timer,
// while speech and video go on untouched.
TEST_P(Controls, CueListStopsOnlyTheTimerAndFlipsTheCues) {
    EXPECT_EQ(rig.player->cueListIcon(), "assets/icon_info.svg");
    rig.clock.advance(4000);
    const QString shown = rig.player->timerText();
    rig.player->tapCueList();
    EXPECT_TRUE(rig.player->showCues());
    EXPECT_EQ(rig.player->cueListIcon(), "assets/clock_icon.svg");
    EXPECT_FALSE(rig.player->isRunning());
    EXPECT_TRUE(rig.takeCalls().isEmpty());
    EXPECT_TRUE(rig.takeVideoCalls().isEmpty());
    EXPECT_TRUE(rig.audio.isPlaying());
    rig.clock.advance(20000);
    EXPECT_EQ(rig.player->timerText(), shown);
    // Again: the timer goes on from where it stopped.
    rig.player->tapCueList();
    EXPECT_FALSE(rig.player->showCues());
    EXPECT_EQ(rig.player->cueListIcon(), "assets/icon_info.svg");
    EXPECT_TRUE(rig.player->isRunning());
    // Resuming by itself takes no second off; the text is compared before the clock moves again.
    EXPECT_EQ(rig.player->timerText(), shown);
    EXPECT_TRUE(rig.takeCalls().isEmpty());
    EXPECT_TRUE(rig.takeVideoCalls().isEmpty());
}

// The tap toggles the timer instead of just stopping it, so on a paused player opening the cues
// sets it running. Speech stays stopped, as no play call is made.
TEST_P(Controls, CueListStartsAStoppedTimer) {
    rig.player->tapPlayPause();
    rig.takeCalls();
    rig.player->tapCueList();
    EXPECT_TRUE(rig.player->isRunning());
    EXPECT_TRUE(rig.takeCalls().isEmpty());
}

// With the cues hidden, opening the sheet pauses timer, speech and video together. Closing resumes
// all three and fills the playlist from the settings as they are at that moment, so a changed
// choice is heard without a restart.
TEST_P(Controls, SoundButtonWithCuesHiddenStopsAndClosingRebuildsThePlaylist) {
    rig.clock.advance(3000);
    rig.player->tapSound();
    EXPECT_TRUE(rig.player->isAudioSettingsOpen());
    EXPECT_FALSE(rig.player->isRunning());
    EXPECT_EQ(rig.takeCalls(), QStringList{"stop"});
    EXPECT_EQ(rig.takeVideoCalls(), QStringList{"pause"});
    // The sheet turns the name off; closing (confirm or the dialog's close) applies it at once.
    rig.settings(GetParam()).setAudioName();
    rig.player->closeAudioSettings();
    EXPECT_FALSE(rig.player->isAudioSettingsOpen());
    EXPECT_TRUE(rig.player->isRunning());
    // The rebuild starts with a clear and leaves out the name clip. There is no seek, unlike in a
    // restart.
    EXPECT_EQ(rig.takeCalls(), (QStringList{"clear", appended(kTips), "play"}));
    EXPECT_EQ(rig.takeVideoCalls(), QStringList{"play"});
    EXPECT_EQ(rig.playlist(), QStringList{kTips});
}

// With the cues shown, the sheet neither pauses nor resumes anything. The cue list tap has already
// stopped the timer, so closing the sheet must leave it stopped too.
TEST_P(Controls, SoundButtonWithCuesShownTouchesNothing) {
    rig.player->tapCueList();
    const bool running = rig.player->isRunning();
    rig.player->tapSound();
    EXPECT_TRUE(rig.player->isAudioSettingsOpen());
    rig.settings(GetParam()).setTimingCues();
    rig.player->closeAudioSettings();
    EXPECT_FALSE(rig.player->isAudioSettingsOpen());
    EXPECT_EQ(rig.player->isRunning(), running);
    EXPECT_TRUE(rig.takeCalls().isEmpty());
    EXPECT_TRUE(rig.takeVideoCalls().isEmpty());
    // Timing clips are not part of a rebuilt playlist at this point, so this list would look the
    // same after a rebuild; the empty call list above is what rules one out.
    EXPECT_EQ(rig.playlist(), (QStringList{kName, kTips}));
}

TEST_P(Controls, SettingsTurnedOffInTheSheetSilenceTheNextCue) {
    rig.player->tapSound();
    rig.settings(GetParam()).setTimingCues();
    rig.player->closeAudioSettings();
    rig.takeCalls();
    // Covers a full run of both hosts, which end 30 and 31 seconds after their start. The half-way
    // clip and the countdown would both have been appended by then.
    rig.clock.advance(40000);
    EXPECT_EQ(rig.playlist(), (QStringList{kName, kTips}));
    EXPECT_EQ(rig.ends, 1);
}

TEST_P(Controls, NextStopsThenRunsTheEndAction) {
    rig.player->tapNext();
    EXPECT_EQ(rig.ends, 1);
    EXPECT_FALSE(rig.player->isRunning());
    EXPECT_EQ(rig.takeCalls(), QStringList{"stop"});
    EXPECT_EQ(rig.takeVideoCalls(), QStringList{"pause"});
}

// Running out of time is different from tapNext: speech and video are left going. The timer stays
// at zero, so a later play has nothing left to count and runs the end action again without any
// clock step.
TEST_P(Controls, TheEndStopsNothingAndALaterPlayEndsAgainAtOnce) {
    rig.clock.advance(40000);
    EXPECT_EQ(rig.ends, 1);
    EXPECT_FALSE(rig.takeCalls().contains("stop"));
    EXPECT_FALSE(rig.takeVideoCalls().contains("pause"));
    rig.player->tapPlayPause();
    EXPECT_EQ(rig.ends, 2);
    EXPECT_EQ(rig.player->timerText(), "0:00");
}

TEST_P(Controls, RestartAfterHalfWayStartsOverWithTheFullTime) {
    // Past the half-way value for both hosts, which comes at 14 seconds in the prescription and at
    // 15 in the workout.
    rig.clock.advance(20000);
    ASSERT_EQ(rig.playlist().size(), 3); // the half-way clip is in
    rig.takeCalls();
    rig.player->tapPrevious();
    // The old speech is stopped and rewound before the playlist is cleared and filled. The
    // half-way clip goes with the clear, otherwise it would be in the list twice after the second
    // half.
    EXPECT_EQ(rig.takeCalls(), QStringList({"stop", seek(0)}) + kRebuild);
    EXPECT_EQ(rig.takeVideoCalls(), (QStringList{"seekTo(0)", "play"}));
    EXPECT_EQ(rig.playlist(), (QStringList{kName, kTips}));
    const bool workout = GetParam() == ExercisePlayerHost::Workout;
    // A restart counts like a first start: the prescription takes a second off at once, the
    // workout one second later. That shifts each later time by a second, hence 13999 against 14999
    // below.
    EXPECT_EQ(rig.player->timerText(), workout ? "0:30" : "0:29");
    // The timing clips come again, only at their times.
    rig.clock.advance(workout ? 14999 : 13999);
    EXPECT_TRUE(rig.takeCalls().isEmpty());
    rig.clock.advance(1);
    // Name and tips hold places 0 and 1, so the half-way clip lands at 2 and the countdown at 3. A
    // clip left over from the first run would move these numbers.
    EXPECT_EQ(rig.takeCalls(), (QStringList{appended(kHalf), seek(2), "play"}));
    // From 15 to 3 on the timer is 12 seconds, for both hosts.
    rig.clock.advance(12000);
    EXPECT_EQ(rig.takeCalls(), (QStringList{appended(kCount), seek(3), "play"}));
    // The timer reaches 0 here, but the end action waits one more second.
    rig.clock.advance(3000);
    EXPECT_EQ(rig.ends, 0);
    rig.clock.advance(1000);
    EXPECT_EQ(rig.ends, 1);
}

// A restart that kept the used-up time would end again at once, as a play does after the end. Five
// seconds later the count must still be 1.
TEST_P(Controls, RestartAfterTheEndGivesTheTimeBack) {
    rig.clock.advance(40000);
    rig.player->tapPrevious();
    EXPECT_TRUE(rig.player->isRunning());
    rig.clock.advance(5000);
    EXPECT_EQ(rig.ends, 1);
}

TEST_P(Controls, PausedAppStopsTheSpeechWhileTheTimerGoesOn) {
    rig.clock.advance(2000);
    rig.platform.simulatePaused();
    EXPECT_EQ(rig.takeCalls(), QStringList{"stop"});
    EXPECT_TRUE(rig.takeVideoCalls().isEmpty()); // the video follows its own option
    EXPECT_FALSE(rig.audio.isPlaying());
    EXPECT_TRUE(rig.player->isRunning());
    // Ten seconds since the start in all: 30 - 10 = 20 in the workout, and one less in the
    // prescription.
    rig.clock.advance(8000);
    rig.platform.simulateResumed();
    EXPECT_TRUE(rig.takeCalls().isEmpty()); // nothing restarts on return
    const bool workout = GetParam() == ExercisePlayerHost::Workout;
    EXPECT_EQ(rig.player->timerText(), workout ? "0:20" : "0:19");
    // The next cue makes it speak again.
    rig.clock.advance(5000);
    // Fifteen seconds in, both hosts have passed the half-way value, and the cue's own play call
    // brings the speech back.
    EXPECT_TRUE(rig.audio.isPlaying());
    ASSERT_TRUE(rig.audio.sounding());
    EXPECT_EQ(rig.audio.sounding()->toString(), kHalf);
}

TEST_P(Controls, TearDownDisposesAndUnregisters) {
    rig.player->tearDown();
    EXPECT_TRUE(rig.audio.isDisposed());
    EXPECT_TRUE(rig.video->disposed);
    EXPECT_TRUE(rig.player->timerController()->isDisposed());
    // Throws away the calls made up to and including the tear-down. What follows checks that the
    // app lifecycle, the clock and the buttons no longer reach the audio or the end action.
    rig.takeCalls();
    rig.platform.simulatePaused();
    rig.clock.advance(60000);
    rig.player->tapPlayPause();
    rig.player->tapNext();
    EXPECT_TRUE(rig.takeCalls().isEmpty());
    EXPECT_EQ(rig.ends, 0);
}

// The usage report counts one exercise viewed per player that started, whatever happens on it.
TEST_P(Controls, AStartedPlayerCountsOneExerciseViewedOnce) {
    const auto viewed = [this] {
        return rig.container.read(usageDataManagerProvider.cell()).exercisesViewed;
    };
    // The start in SetUp has already been counted.
    EXPECT_EQ(viewed(), 1);
    rig.player->tapPlayPause();
    rig.player->tapPlayPause();
    rig.player->tapPrevious(); // restart
    rig.player->tapCueList();
    rig.player->tapCueList();
    rig.clock.advance(40000);   // the end
    rig.player->tapPlayPause(); // ends again at once
    rig.player->tapNext();
    EXPECT_EQ(viewed(), 1);

    // The next screen's player is another exercise viewed.
    rig.start(GetParam(), 30);
    // The container belongs to the rig and outlives the first player, so the count goes on from 1
    // instead of starting again.
    EXPECT_EQ(viewed(), 2);
}

INSTANTIATE_TEST_SUITE_P(BothHosts, Controls,
                         ::testing::Values(ExercisePlayerHost::Prescription,
                                           ExercisePlayerHost::Workout),
                         [](const auto& info) {
                             // GoogleTest puts this text into the test name, where it allows just
                             // letters, digits and underscores, and each value needs a different
                             // one.
                             return info.param == ExercisePlayerHost::Workout
                                        ? std::string("workout")
                                        : std::string("prescription");
                         });

// The action itself records whether the timer was running when it was called, which shows the
// order: the workout has stopped by then, the prescription has not and makes no audio call.
TEST(PreviousItem, DoubleTapRunsTheHostsActionTheWorkoutStoppingFirst) {
    for (auto host : {ExercisePlayerHost::Prescription, ExercisePlayerHost::Workout}) {
        PlayerRig rig;
        rig.make(host, 30, true);
        rig.player->setUp();
        rig.video->finish(true);
        rig.takeCalls();
        EXPECT_TRUE(rig.player->hasPrevious());
        bool runningWhenCalled = true;
        rig.player->setActions({[&] { ++rig.ends; },
                                [&] {
                                    ++rig.previous;
                                    runningWhenCalled = rig.player->isRunning();
                                }});
        rig.player->doubleTapPrevious();
        EXPECT_EQ(rig.previous, 1);
        const bool workout = host == ExercisePlayerHost::Workout;
        EXPECT_EQ(runningWhenCalled, !workout);
        EXPECT_EQ(rig.takeCalls(), workout ? QStringList{"stop"} : QStringList{});
    }
}

// Without a previous item the workout must not stop either, or a stray double tap would leave the
// exercise paused.
TEST(PreviousItem, DoubleTapWithoutAPreviousItemDoesNothing) {
    PlayerRig rig;
    rig.start(ExercisePlayerHost::Workout, 30);
    rig.takeCalls();
    EXPECT_FALSE(rig.player->hasPrevious());
    rig.player->doubleTapPrevious();
    EXPECT_TRUE(rig.player->isRunning());
    EXPECT_TRUE(rig.takeCalls().isEmpty());
}

TEST(Display, ShowsThePresetBeforeTheFirstStart) {
    PlayerRig rig;
    rig.make(ExercisePlayerHost::Prescription, 95);
    // 95 seconds are 60 + 35, shown as 1:35. The text stays so through setUp, and changes to 1:34
    // once the video is ready and the prescription's timer starts.
    EXPECT_EQ(rig.player->timerText(), "1:35");
    rig.player->setUp();
    EXPECT_EQ(rig.player->timerText(), "1:35");
    rig.video->finish(true);
    EXPECT_EQ(rig.player->timerText(), "1:34");
    EXPECT_EQ(rig.player->cueTexts().size(), 2);
}

// Counting goes with the timer's start and not with setUp. The prescription waits for its video,
// so a failed one leaves the count at 0 until play is tapped.
TEST(ExercisesViewed, APrescriptionWhoseVideoNeverStartsIsNotCountedUntilPlayed) {
    PlayerRig rig;
    rig.start(ExercisePlayerHost::Prescription, 30, false);
    rig.video->finish(false);
    const auto viewed = [&rig] {
        return rig.container.read(usageDataManagerProvider.cell()).exercisesViewed;
    };
    EXPECT_EQ(viewed(), 0);
    rig.player->tapPlayPause();
    EXPECT_EQ(viewed(), 1);
}

TEST(Display, ColoursFollowTheHost) {
    ColorTheme theme;
    EXPECT_EQ(ExercisePlayerVariant::prescription().timerColor(theme), theme.prescriptions);
    // The workout's timer has a fixed colour that does not come from the theme. QColor::fromRgba
    // takes alpha in the top byte, so 0xFF makes it opaque.
    EXPECT_EQ(ExercisePlayerVariant::workout().timerColor(theme), QColor::fromRgba(0xFFDAAC57));
    EXPECT_EQ(ExercisePlayerVariant::prescription().cueIndicatorColor(theme), theme.prescriptions);
    EXPECT_EQ(ExercisePlayerVariant::workout().cueIndicatorColor(theme), theme.session);
}

} // namespace
