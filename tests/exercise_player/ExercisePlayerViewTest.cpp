// What an exercise screen shows of its player: the mapping of ExercisePlayerElement::viewOf over
// a player on the manual clock with a fake video, as a table of moments in both hosts, and the
// element's own properties (each field's signal only when that field changed, the cue rows).
#include "PlayerRig.h"
#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

using kelu::ExercisePlayerElement;
using kelu::ExercisePlayerHost;
using kelu::ExercisePlayerView;
using kelu::test::PlayerRig;

namespace {

// One row of the table: how the rig starts, what is then done to it, and the whole view that must
// result.
struct Moment {
    // Also the suffix of the generated test's name, so it has to be unique in the table and made
    // of letters, digits or underscores.
    const char* name;
    ExercisePlayerHost host;
    int duration;
    // False leaves the video's initialisation pending, so that act can still end it itself, as
    // VideoFailed does with finish(false).
    bool videoReady;
    // Runs once the rig has started; empty where the start alone is the moment.
    std::function<void(PlayerRig&)> act;
    ExercisePlayerView shows;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Moment's namespace; a
// failing row is then printed by its name and not as raw bytes.
void PrintTo(const Moment& m, std::ostream* os) {
    *os << m.name;
}

// Builds the expected view. The host alone decides both colours and the settings sheet, so a row
// gives only what varies with the moment. hasPrevious is fixed to false because PlayerRig::start
// makes the player without a previous action.
ExercisePlayerView view(int value, const char* text, bool running, bool showCues, bool open,
                        bool ready, bool failed, const char* icon, ExercisePlayerHost host) {
    const bool workout = host == ExercisePlayerHost::Workout;
    return ExercisePlayerView({
        .value = value,
        .timerText = QString::fromLatin1(text),
        .running = running,
        .showCues = showCues,
        .settingsOpen = open,
        .videoReady = ready,
        .videoFailed = failed,
        .hasPrevious = false,
        .cueListIcon = QString::fromLatin1(icon),
        .timerColor = workout ? QStringLiteral("#ffdaac57") : QStringLiteral("#ff38bfa7"),
        .cueIndicatorColor = workout ? QStringLiteral("#fff58e65") : QStringLiteral("#ff38bfa7"),
        .settingsSheet = workout ? QStringLiteral("AudioSettingsContent.qml")
                                 : QStringLiteral("PrescriptionAudioSettingsContent.qml"),
    });
}

constexpr auto P = ExercisePlayerHost::Prescription;
constexpr auto W = ExercisePlayerHost::Workout;
const char* kInfo = "assets/icon_info.svg";
const char* kClock = "assets/clock_icon.svg";

class ExercisePlayerViewMapping : public ::testing::TestWithParam<Moment> {};

TEST_P(ExercisePlayerViewMapping, ShowsWhatThePlayerIsAt) {
    const Moment& m = GetParam();
    PlayerRig rig;
    rig.start(m.host, m.duration, m.videoReady);
    // Calling an empty std::function throws, so rows without a step skip it.
    if (m.act)
        m.act(rig);
    const ExercisePlayerView shown = ExercisePlayerElement::viewOf(*rig.player);
    // The fields are compared singly first, so that a failure names the one that differs.
    EXPECT_EQ(shown.value(), m.shows.value());
    EXPECT_EQ(shown.timerText(), m.shows.timerText());
    EXPECT_EQ(shown.running(), m.shows.running());
    EXPECT_EQ(shown.showCues(), m.shows.showCues());
    EXPECT_EQ(shown.settingsOpen(), m.shows.settingsOpen());
    EXPECT_EQ(shown.videoReady(), m.shows.videoReady());
    EXPECT_EQ(shown.videoFailed(), m.shows.videoFailed());
    EXPECT_EQ(shown.cueListIcon(), m.shows.cueListIcon());
    EXPECT_EQ(shown.settingsSheet(), m.shows.settingsSheet());
    EXPECT_EQ(shown.timerColor(), m.shows.timerColor());
    EXPECT_EQ(shown.cueIndicatorColor(), m.shows.cueIndicatorColor());
    // Covers what the list above leaves out, such as hasPrevious.
    EXPECT_EQ(shown, m.shows);
}

// In the Prescription host the first second is counted off as soon as the video is ready: 30 shows
// 29, and twelve seconds later 30 - 1 - 12 = 17. In the Workout host the timer runs even before
// the video and starts from the full value, so 95 shows 94, or 1:34, after one second.
INSTANTIATE_TEST_SUITE_P(
    Moments, ExercisePlayerViewMapping,
    ::testing::Values(
        Moment{"PrescriptionReady",
               P,
               30,
               true,
               {},
               view(29, "0:29", true, false, false, true, false, kInfo, P)},
        Moment{"PrescriptionBeforeTheVideo",
               P,
               30,
               false,
               {},
               view(30, "0:30", false, false, false, false, false, kInfo, P)},
        Moment{"WorkoutBeforeTheVideoAlreadyRuns",
               W,
               30,
               false,
               {},
               view(30, "0:30", true, false, false, false, false, kInfo, W)},
        Moment{"AfterTwelveSeconds", P, 30, true, [](PlayerRig& r) { r.clock.advance(12000); },
               view(17, "0:17", true, false, false, true, false, kInfo, P)},
        Moment{"MinutesText", W, 95, true, [](PlayerRig& r) { r.clock.advance(1000); },
               view(94, "1:34", true, false, false, true, false, kInfo, W)},
        Moment{"CuesShownStopTheTimer", P, 30, true, [](PlayerRig& r) { r.player->tapCueList(); },
               view(29, "0:29", false, true, false, true, false, kClock, P)},
        Moment{"SettingsOpen", P, 30, true, [](PlayerRig& r) { r.player->tapSound(); },
               view(29, "0:29", false, false, true, true, false, kInfo, P)},
        Moment{"VideoFailed", P, 30, false, [](PlayerRig& r) { r.video->finish(false); },
               view(30, "0:30", false, false, false, false, true, kInfo, P)},
        Moment{"Ended", P, 3, true, [](PlayerRig& r) { r.clock.advance(3000); },
               view(0, "0:00", false, false, false, true, false, kInfo, P)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExercisePlayerViewMapping, HasPreviousFollowsThePreviousAction) {
    PlayerRig rig;
    // With make and not start, the mapping is read from a player that was never set up.
    rig.make(P, 30, true);
    EXPECT_TRUE(ExercisePlayerElement::viewOf(*rig.player).hasPrevious());
    rig.player->setActions({});
    EXPECT_FALSE(ExercisePlayerElement::viewOf(*rig.player).hasPrevious());
}

// The element before set-up: each field's signal fires only when that field changes, and the
// cue texts are its rows.
TEST(ExercisePlayerElementProperties, EachSignalOnlyForItsOwnFieldAndTheCuesAsRows) {
    ExercisePlayerElement element;
    element.setHasPreviousItem(true); // the first view: every field from its empty value
    // The spies attach after the first view, so the signals it sent are not in their counts.
    QSignalSpy timer(&element, &ExercisePlayerElement::timerTextChanged);
    QSignalSpy previous(&element, &ExercisePlayerElement::hasPreviousChanged);
    QSignalSpy icon(&element, &ExercisePlayerElement::cueListIconChanged);
    EXPECT_EQ(element.timerText(), "0:00");
    element.setMedia(PlayerRig::media(45));
    EXPECT_EQ(element.timerText(), "0:45");
    EXPECT_EQ(timer.count(), 1);
    // hasPrevious was already true, so new media must not announce it.
    EXPECT_EQ(previous.count(), 0);
    element.setHasPreviousItem(false);
    EXPECT_FALSE(element.hasPrevious());
    EXPECT_EQ(previous.count(), 1);
    EXPECT_EQ(timer.count(), 1) << "the timer's text did not change";
    EXPECT_EQ(icon.count(), 0);

    auto* cues = element.cues();
    // Stops here if a row is missing, since both are read below; their texts come from
    // PlayerRig::media.
    ASSERT_EQ(cues->rowCount(), 2);
    // The role's number is the model's own choice, so it is looked up by the name a QML delegate
    // would use.
    const int textRole = cues->roleNames().key("text");
    EXPECT_EQ(cues->data(cues->index(0), textRole).toString(), "Feet shoulder-width apart");
    EXPECT_EQ(cues->data(cues->index(1), textRole).toString(), "Sit back into your hips");
}

} // namespace
