// What the prescription screen shows around its player and where its actions lead: the mapping
// as a table, and the view-model made without a QML engine over a given list.
#include "kelu_components/features/prescription/PrescriptionContentViewModel.h"
#include "ListedPrescriptions.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/services/ModuleContext.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

using namespace kelu;
using kelu::prescriptions::BodySegmentExercise;
using kelu::prescriptions::PrescribedExercise;
using kelu::prescriptions::PrescriptionContentView;
using kelu::prescriptions::PrescriptionContentViewModel;
using kelu::prescriptions::PrescriptionPreview;
using kelu::prescriptions::PreviousPrescription;

namespace {

// Needs more than 32 bits: a step that narrowed it would give 1 in place of 4294967297, and the
// expected routes and ids would no longer match.
constexpr qint64 kWide = test::kWideId;
using test::segment;

PrescribedExercise exercise(qint64 id, const char* name, const char* video = "") {
    return PrescribedExercise({.id = id, .name = name, .exerciseVideo = video});
}

// The view as one line: "previous" when a double tap leads anywhere, then the preview.
std::string line(const PrescriptionContentView& view) {
    std::string out = view.hasPrevious() ? "previous" : "no previous";
    // A closed preview should carry no name, address or timer text. Leftovers add " (with
    // values)", so a plain "no preview @-1" in an expected line also proves that the three are
    // empty.
    if (!view.previewOpen())
        return out + ", no preview @" + std::to_string(view.previewIndex()) +
               (view.previewName().isEmpty() && view.previewVideoUrl().isEmpty() &&
                        view.previewTimerText().isEmpty()
                    ? ""
                    : " (with values)");
    return out + ", preview @" + std::to_string(view.previewIndex()) + " " +
           view.previewName().toStdString() + " " + view.previewVideoUrl().toStdString() + " " +
           view.previewTimerText().toStdString();
}

TEST(PrescriptionContentMapping, PreviousNeedsBothFieldsAndThePreviewShowsOnlyWhileOpen) {
    ManualClock clock;
    // The clock is not moved in this test, so the preview still shows its full five seconds,
    // "0:05".
    PrescriptionPreview open(clock, 3, exercise(42, "Cat Cow", "http://x/cat.mp4"), {});
    struct Case {
        const char* name;
        PreviousPrescription previous;
        const PrescriptionPreview* preview;
        std::string shown;
    };
    // The row "both" uses position 0 on purpose: the first position is a valid one, so the mapping
    // must ask whether an index is present, not whether it is nonzero.
    const Case cases[] = {
        {"nothing before, no preview", PreviousPrescription(), nullptr,
         "no previous, no preview @-1"},
        {"a position without its exercise", PreviousPrescription({.previousIndex = 1}), nullptr,
         "no previous, no preview @-1"},
        {"an exercise without its position",
         PreviousPrescription({.previousPrescribedExercise = exercise(7, "Bridge")}), nullptr,
         "no previous, no preview @-1"},
        {"both",
         PreviousPrescription(
             {.previousIndex = 0, .previousPrescribedExercise = exercise(7, "Bridge")}),
         nullptr, "previous, no preview @-1"},
        {"the open preview", PreviousPrescription(), &open,
         "no previous, preview @3 Cat Cow http://x/cat.mp4 0:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(line(PrescriptionContentView::of(c.previous, c.preview)), c.shown);
    }
}

nlohmann::json listed(qint64 id, const char* name) {
    return test::listedExercise(id, name, "", std::string("http://x/") + name + ".mp4");
}

// The page a Screen starts on. Its address is the mark by which replacedBy tells that no other
// route has taken its place.
PageRoute firstRoute() {
    PageRoute first;
    first.name = QStringLiteral("prescription");
    first.page = QUrl(QStringLiteral("qrc:/first.qml"));
    return first;
}

// A screen at a position of a list of four over two segments (the third with a wide id).
struct Screen {
    // The positions run on across the segments: 0 is Bridge (11), 1 Squat (12), 2 Wide (kWide) and
    // 3 Cat (13). The list is put in place and the id, index and custom action are set before
    // start, so the model starts with all of them known.
    void open(qint64 id, int index, bool customAction = false) {
        context.container().overrideWithValue(
            prescriptions::prescriptionsProvider.cell(),
            state::AsyncValue<std::vector<BodySegmentExercise>>::data(
                {segment("Hips", {listed(11, "Bridge"), listed(12, "Squat")}),
                 segment("Back", {listed(kWide, "Wide"), listed(13, "Cat")})}));
        model.setPrescribedExerciseId(id);
        model.setIndex(index);
        model.setHasCustomAction(customAction);
        model.start();
    }
    // The route that replaced this page, as "id @index"; empty when none did.
    std::string replacedBy() const {
        // A replacement leaves exactly one route, with another page. A route pushed on top would
        // make two and is reported as empty, just like no move at all.
        if (navigator.routes().size() != 1 || navigator.routes().back().page == firstRoute().page)
            return "";
        // Read as a 64-bit number so that the wide id is not cut here, in the check itself.
        const QVariantMap& arguments = navigator.routes().back().arguments;
        return std::to_string(arguments.value("prescribedExerciseId").toLongLong()) + " @" +
               std::to_string(arguments.value("index").toInt());
    }

    // The order of these members matters: the context is built from the messenger, the platform
    // and the clock, and the model is given pointers to the context and the navigator. Members are
    // destroyed in reverse, so the model goes before what it points to.
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ManualClock clock;
    // The context gets the manual clock, so the count-down moves only when a test advances it.
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, &clock}};
    Navigator navigator{firstRoute()};
    PrescriptionContentViewModel model{{.context = &context, .navigator = &navigator}};
};

TEST(PrescriptionContent, TheEndOffersTheNextAndAtTheLastTheFirstAndPreviousGoesBackOne) {
    struct Case {
        const char* name;
        qint64 id;
        int index;
        std::string atTheEnd;      // the view once the end action ran
        std::string previousOpens; // what a double tap on previous opens
    };
    // From index 2 the next is 3 and the previous 1, which lies in the other segment. From 3, the
    // last of four, the next wraps round to 0, but from 0 there is no wrap back to 3. The timer
    // reads 0:04 without any advance of the clock, as the end action has already taken the first
    // step down from 0:05.
    const Case cases[] = {
        {"the first: no previous", 11, 0, "no previous, preview @1 Squat http://x/Squat.mp4 0:04",
         ""},
        {"over a segment's edge", kWide, 2, "previous, preview @3 Cat http://x/Cat.mp4 0:04",
         "12 @1"},
        {"the last offers the first; the wide id before it comes back whole", 13, 3,
         "previous, preview @0 Bridge http://x/Bridge.mp4 0:04", std::to_string(kWide) + " @2"},
        {"no position: nothing either way", 12, -1, "no previous, no preview @-1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        screen.open(c.id, c.index);
        screen.model.end();
        EXPECT_EQ(line(screen.model.view()), c.atTheEnd);
        // Leaves the preview that the end action opened, so that the move back starts from the
        // player. In the row without a position no preview is open, and neither call may change
        // the route.
        screen.model.previewBack();
        screen.model.goToPrevious();
        // No events are processed before this check, so goToPrevious has to replace the page at
        // once, unlike the move at the end of the count-down.
        EXPECT_EQ(screen.replacedBy(), c.previousOpens);
    }
}

TEST(PrescriptionContent, ACustomActionRunsInsteadOfThePreviewAndThereIsNoPrevious) {
    Screen screen;
    // At index 2 the table above finds both a previous and a next exercise, so it is the custom
    // action that takes them away here.
    screen.open(13, 2, /*customAction=*/true);
    // Attached before the end action, as a spy records only the signals sent after it was made.
    QSignalSpy custom(&screen.model, &PrescriptionContentViewModel::customAction);
    screen.model.end();
    EXPECT_EQ(custom.count(), 1);
    EXPECT_EQ(line(screen.model.view()), "no previous, no preview @-1");
    // Called although the view offers no previous: the action itself must do nothing, not just be
    // hidden.
    screen.model.goToPrevious();
    EXPECT_EQ(screen.replacedBy(), "");
}

TEST(PrescriptionContent, ThePreviewCountsDownAndMovesOnByItselfToTheNextInPlaceOfThisPage) {
    Screen screen;
    screen.open(13, 3);
    screen.model.end();
    // Made after the end action, so the change to 0:04 is not counted and one second gives exactly
    // one signal, for 0:03.
    QSignalSpy timer(&screen.model, &PrescriptionContentViewModel::previewTimerTextChanged);
    QSignalSpy previous(&screen.model, &PrescriptionContentViewModel::hasPreviousChanged);
    screen.clock.advance(1000);
    EXPECT_EQ(screen.model.previewTimerText(), "0:03"); // 5 for an instant at the start, then 4
    EXPECT_EQ(timer.count(), 1);
    EXPECT_EQ(previous.count(), 0) << "only the changed field tells";
    // Brings the total to 4999 ms, one short of the five seconds. Events are processed before the
    // check so that a move queued too early would show.
    screen.clock.advance(3999);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.model.previewOpen());
    screen.clock.advance(1);
    QCoreApplication::processEvents(); // the move runs after the count-down returns
    EXPECT_FALSE(screen.model.previewOpen());
    // Index 3 is the last, so the move goes round to the first exercise, id 11 at 0.
    EXPECT_EQ(screen.replacedBy(), "11 @0");
}

} // namespace
