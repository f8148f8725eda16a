/*
 * Checks that the workout and the prescription keep their audio settings in two separate cells of
 * a state container, both starting with every field on. Each test builds its own container, so a
 * flip made in one test can't reach another. Flips go through a cell's notifier and are read back
 * from the cell or from the notifier's state(), while listeners on the container count the
 * changes.
 */
#include "kelu_components/features/exercise_player/domain/AudioSettingsController.h"
#include "kelu_components/features/exercise_player/domain/PrescriptionAudioSettingsController.h"
#include "kelu_components/state/State.h"

#include <gtest/gtest.h>

using namespace kelu;

namespace {

TEST(AudioSettings, BothCellsStartWithEverythingOn) {
    state::Container container;
    EXPECT_EQ(container.read(audioSettingsControllerProvider.cell()), AudioSettings{});
    EXPECT_EQ(container.read(prescriptionAudioSettingsControllerProvider.cell()),
              (AudioSettings{true, true, true}));
}

TEST(AudioSettings, EachFlipChangesOneFieldAndTwiceRestoresIt) {
    state::Container container;
    auto& c = container.notifier(audioSettingsControllerProvider.notifier());
    c.setAudioName();
    EXPECT_EQ(c.state(), (AudioSettings{false, true, true}));
    c.setTimingCues();
    EXPECT_EQ(c.state(), (AudioSettings{false, false, true}));
    c.setFormTips();
    EXPECT_EQ(c.state(), (AudioSettings{false, false, false}));
    // The second round of flips gives the default back only if the setters toggle; setters that
    // just turned a field off would pass the checks above and fail here.
    c.setAudioName();
    c.setTimingCues();
    c.setFormTips();
    EXPECT_EQ(c.state(), AudioSettings{});
}

TEST(AudioSettings, WorkoutAndPrescriptionChoicesAreIndependent) {
    state::Container container;
    container.notifier(audioSettingsControllerProvider.notifier()).setTimingCues();
    EXPECT_FALSE(container.read(audioSettingsControllerProvider.cell()).timingCues);
    EXPECT_TRUE(container.read(prescriptionAudioSettingsControllerProvider.cell()).timingCues);
    container.notifier(prescriptionAudioSettingsControllerProvider.notifier()).setFormTips();
    EXPECT_TRUE(container.read(audioSettingsControllerProvider.cell()).formTips);
    EXPECT_FALSE(container.read(prescriptionAudioSettingsControllerProvider.cell()).formTips);
}

TEST(AudioSettings, ChoicesOutliveTheirWatchers) {
    state::Container container;
    {
        // A sheet watches the cell, flips a field and goes away.
        auto sub = container.listen<AudioSettings>(
            prescriptionAudioSettingsControllerProvider.cell(), [](const AudioSettings&) {});
        container.notifier(prescriptionAudioSettingsControllerProvider.notifier()).setAudioName();
    }
    // The listener ended with the block. exists() comes before read() because a read on a
    // container without the cell gives defaults, as in the first test.
    EXPECT_TRUE(container.exists(prescriptionAudioSettingsControllerProvider.cell()));
    EXPECT_FALSE(container.read(prescriptionAudioSettingsControllerProvider.cell()).audioName);
}

TEST(AudioSettings, EveryFlipNotifiesAFieldWatcherOnlyForItsField) {
    state::Container container;
    int timingRuns = 0;
    int anyRuns = 0;
    auto any = container.listen<AudioSettings>(audioSettingsControllerProvider.cell(),
                                               [&](const AudioSettings&) { ++anyRuns; });
    // Watches just the selected bool, so a change to another field leaves this provider alone.
    const state::Provider<bool> timingOnly("timingOnly", [&](state::Ref& ref) {
        ++timingRuns;
        return ref.watch(state::select(audioSettingsControllerProvider.cell(),
                                       [](const AudioSettings& s) { return s.timingCues; }));
    });
    auto sub = container.listen<bool>(timingOnly, [](bool) {});
    // Listening has already run the provider, so the checks count from here.
    const int before = timingRuns;
    auto& c = container.notifier(audioSettingsControllerProvider.notifier());
    c.setAudioName();
    c.setFormTips();
    EXPECT_EQ(timingRuns, before);
    c.setTimingCues();
    EXPECT_EQ(timingRuns, before + 1);
    // Name, tips and timing make three flips; starting to listen adds no call.
    EXPECT_EQ(anyRuns, 3);
}

} // namespace
