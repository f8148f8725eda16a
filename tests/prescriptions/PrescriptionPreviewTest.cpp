// The "get ready" preview on the manual clock.
#include "kelu_components/features/prescription/domain/PrescriptionPreview.h"
#include "kelu_components/platform/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kelu::ManualClock;
using kelu::prescriptions::PrescribedExercise;
using kelu::prescriptions::PrescriptionPreview;

namespace {

// Builds a preview of exercise 42 at position 2 whose two actions write to the log with the
// clock's time, so a test can check which action ran, when and how often.
class Preview : public ::testing::Test {
protected:
    Preview() {
        preview = std::make_unique<PrescriptionPreview>(
            clock, 2, PrescribedExercise({.id = 42, .name = "Cat Cow"}),
            PrescriptionPreview::Actions{
                [this](std::int64_t index, std::int64_t id) {
                    log.push_back("next " + std::to_string(index) + " " + std::to_string(id) +
                                  " at " + std::to_string(clock.nowMs()));
                },
                [this] { log.push_back("close at " + std::to_string(clock.nowMs())); }});
    }

    // The clock and the log stand before the preview so that they are destroyed after it: the
    // preview is handed the clock, and its actions use both.
    ManualClock clock;
    std::vector<std::string> log;
    std::unique_ptr<PrescriptionPreview> preview;
};

TEST_F(Preview, CountsFiveToZeroThenMovesOnByItselfAtFiveSeconds) {
    EXPECT_EQ(preview->timerText(), "0:05"); // before the first frame's start
    // Starting already takes the text from 0:05 to 0:04. Four more seconds reach 0:00, which stays
    // up for its own full second, so nothing fires at 4999 and the move comes at 5000.
    preview->start();
    std::vector<std::string> shown{preview->timerText().toStdString()};
    for (int s = 1; s <= 4; ++s) {
        clock.advance(1000);
        shown.push_back(preview->timerText().toStdString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0:04", "0:03", "0:02", "0:01", "0:00"}));
    clock.advance(999);
    EXPECT_TRUE(log.empty());
    clock.advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"next 2 42 at 5000"});
    EXPECT_TRUE(preview->isFinished());
    // A further minute shows that the move is not repeated.
    clock.advance(60000);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Preview, TheNextArrowMovesOnAtOnceAndOnlyOnce) {
    preview->start();
    clock.advance(1500);
    preview->tapNext();
    EXPECT_EQ(log, std::vector<std::string>{"next 2 42 at 1500"});
    preview->tapNext();
    clock.advance(10000); // the stopped count-down does not move on again
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Preview, TheBackArrowOnlyClosesAndTheCountDownNeverFires) {
    preview->start();
    clock.advance(3000);
    preview->tapBack();
    EXPECT_EQ(log, std::vector<std::string>{"close at 3000"});
    clock.advance(10000);
    // After closing, a tap on next is ignored too, and the clock holds no call for the count-down.
    preview->tapNext();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(Preview, GoingAwayDisposesTheCountDown) {
    preview->start();
    clock.advance(2000);
    // Destroying the preview has to take its call off the clock; one left behind would run at 5000
    // on an object that is gone.
    preview.reset();
    clock.advance(10000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clock.pendingCount(), 0);
}

} // namespace
