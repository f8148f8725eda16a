/*
 * Drives the assessment screens through their QML interface, by waiting for a text or a route,
 * tapping and dragging, and checks both what is shown and what the sandbox server has stored. The
 * fixture tests launch the module on the catalogue or straight on one assessment, and several end
 * by reading the user's answers back over HTTP. Two plain tests stand apart: one feeds the
 * catalogue page generated data through a provider override, the other calls the slider's value
 * model directly. Pages load asynchronously, so a check that something is absent follows a wait
 * that proves the page is there; made earlier, it would pass on a blank page.
 */
#include "SandboxModuleTest.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessment/VideoSliderValuesModel.h"
#include "kelu_components/features/assessment/domain/GetAssessmentProvider.h"
#include "kelu_components/features/assessment_series/routes/AssessmentSeriesRoutes.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"
#include "kelu_components/features/assessments/routes/AssessmentsRoutes.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>

using kelu::sandbox::SandboxServer;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;
using nlohmann::json;

namespace {

// The module is started with this key and user, and storedAnswers() asks the server with the same
// pair. If the two differed, the answers read back would not be those of the person being driven.
constexpr const char* kKey = "assess-key";
constexpr const char* kUser = "walker";

// The module on the in-process sandbox, driven like a person.
class AssessmentScreensTest : public SandboxModuleTest {
protected:
    AssessmentScreensTest()
        : SandboxModuleTest({.apiKey = kKey, .userId = kUser}) {}

    // Processes events for up to 8 seconds until the text is seen; false means it never came.
    // Callers wrap it in ASSERT when later steps need the page.
    bool waitFor(const QString& text) { return harness->waitForText(text, 8000); }
    // Polls until the text can no longer be found and gives false if it is still there after 5
    // seconds. Needed where a page or dialog takes a moment to go.
    bool waitGone(const QString& text) {
        return processEventsUntil([&] { return harness->findText(text) == nullptr; }, 5000);
    }
    // Looks once, without waiting. A false result only means something once a wait has shown that
    // the surrounding page is up.
    bool shows(const QString& text) { return harness->findText(text) != nullptr; }
    // The catalogue card of the entry titled `title`, when it is seen.
    QQuickItem* entryCard(const QString& title) {
        // Climbs from the title's text item through its visual parents to the card that holds it.
        // The result is null when the title is not found or has no such ancestor, so callers
        // assert on it before use.
        for (QQuickItem* item = harness->findText(title); item; item = item->parentItem())
            if (item->objectName() == QStringLiteral("assessmentListItemInfo"))
                return item;
        return nullptr;
    }
    // A shown text that contains `part` (rich texts such as the question carry markup).
    bool showsPart(const QString& part) {
        // Searches inside each visible text for the part, so "Left" is found within a longer
        // question with markup around it.
        for (const QString& text : harness->visibleTexts())
            if (text.contains(part))
                return true;
        return false;
    }
    // The user's stored answers, by assessment id.
    json storedAnswers() {
        // Asks the server directly with a client of its own, so the result shows what arrived
        // there and not what the module believes it sent.
        httplib::Client client(base.toStdString());
        const auto res = client.Get("/api/v1/assessment_values?user_id=" + std::string(kUser),
                                    {{"Authorization", std::string("Apikey ") + kKey}});
        // EXPECT records the failure but does not stop, so the function still needs a value to
        // return: an empty object. A test that expects no stored answers therefore fails on a
        // broken request too, although the object is empty.
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : std::string("no reply"));
        json byId = json::object();
        if (!res || res->status != 200)
            return byId;
        const json body = json::parse(res->body);
        // The numeric id becomes a text key, so callers write ["304"]. If one id came twice, the
        // later record would replace the earlier one.
        for (const json& value : body["result"])
            byId[std::to_string(value["assessment_id"].get<int>())] = value;
        return byId;
    }
    // Takes the usage report by ending the module's run, so it belongs after the last step on the
    // screens. Without a report the expectation fails and a null JSON value is returned.
    json report() {
        const auto text = exitAndTakeReport();
        EXPECT_TRUE(text.has_value());
        return text ? json::parse(text->toStdString()) : json();
    }
    // Presses the slider's handle, moves it by `dx` in a few steps and lets go.
    void dragHandle(qreal dx) {
        // ASSERT in a helper leaves only the helper, not the test that called it. If the handle is
        // missing, the failure is recorded and the test goes on to its next line.
        QQuickItem* handle = harness->findObject("customSliderHandle");
        ASSERT_TRUE(handle);
        // Mouse events need window coordinates, hence the mapping of the handle's centre from its
        // own system to the scene.
        const QPoint start = handle->mapToScene(handle->boundingRect().center()).toPoint();
        QTest::mousePress(&harness->window(), Qt::LeftButton, {}, start);
        // Each position is measured from the fixed start, not from the previous step: a dx of 100
        // gives offsets of 20, 40, 60, 80 and 100. Several moves make it a drag and not a jump.
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(&harness->window(), start + QPoint(int(dx * i / 5), 0));
        QTest::mouseRelease(&harness->window(), Qt::LeftButton, {}, start + QPoint(int(dx), 0));
    }
};

} // namespace

TEST_F(AssessmentScreensTest, FromTheCatalogueThroughTheCompletionDialogToTheNextAndBack) {
    launch("assessments");
    ASSERT_TRUE(waitFor("0/19 complete"));
    EXPECT_TRUE(shows("Assessments"));
    EXPECT_TRUE(shows("Lower Body")); // title case of "lower body"
    EXPECT_TRUE(shows("Quick Checks"));

    // A person scrolls down to the entry.
    QQuickItem* list = harness->findObject("assessmentsList");
    ASSERT_TRUE(list);
    // Rows far outside the view are not created, so the title cannot be found until the list has
    // been scrolled near it.
    list->setProperty("contentY", 500);
    ASSERT_TRUE(waitFor("Ankle Mobility"));
    QQuickItem* card = entryCard("Ankle Mobility");
    ASSERT_TRUE(card);
    EXPECT_FALSE(harness->isShown("assessmentCompleteTick", card));
    ASSERT_TRUE(harness->tap("Ankle Mobility"));
    ASSERT_TRUE(waitForRoutes({"assessments", "assessment"}));
    ASSERT_TRUE(waitFor("ANKLE MOBILITY"));
    EXPECT_FALSE(shows("Confirm")); // nothing chosen yet

    ASSERT_TRUE(harness->tap("Knee passes the toes"));
    ASSERT_TRUE(waitFor("Confirm"));
    // While the answer is sent the spinner stands in for the button.
    sandbox->setFault("/api/v1/assessment_values", SandboxServer::Fault::delay(1500));
    ASSERT_TRUE(harness->tap("Confirm"));
    // This check needs the delay set above: with an immediate reply the spinner could be gone
    // before it was looked for.
    EXPECT_TRUE(harness->waitShown("assessmentSubmitting"));
    EXPECT_FALSE(harness->isShown("assessmentConfirmButton"));
    // The spinner has been seen, so the delay is lifted here. storedAnswers() reads from the same
    // path and would otherwise be held up as well.
    sandbox->clearFaults();
    ASSERT_TRUE(waitFor("Complete"));
    EXPECT_FALSE(harness->isShown("assessmentSubmitting"));
    // The server stores the option's value, "full", and not the label that was tapped.
    EXPECT_EQ(storedAnswers()["304"]["value"], "full");

    // The catalogue is fetched again after the submission; the next entry of the category.
    ASSERT_TRUE(waitFor("Continue"));
    ASSERT_TRUE(harness->tap("Continue"));
    ASSERT_TRUE(waitFor("CALF RAISE"));
    // Still two routes: the next assessment took the place of the finished one, so a single back
    // step below reaches the catalogue.
    EXPECT_EQ(harness->routeNames(), (QStringList{"assessments", "assessment"}));
    EXPECT_TRUE(waitGone("ANKLE MOBILITY")); // replaced, not covered

    ASSERT_TRUE(harness->tapObject("customBackButton"));
    ASSERT_TRUE(waitForRoutes({"assessments"}));
    // 304 is listed in both categories without series.
    ASSERT_TRUE(waitFor("2/19 complete"));
    harness->findObject("assessmentsList")->setProperty("contentY", 500);
    ASSERT_TRUE(waitFor("Ankle Mobility"));
    // The card is looked up afresh, since the list may have made new rows while it was reloaded
    // and scrolled; the earlier pointer must not be relied on.
    card = entryCard("Ankle Mobility");
    ASSERT_TRUE(card);
    EXPECT_TRUE(harness->isShown("assessmentCompleteTick", card));

    const json usage = report();
    // Two were started, Ankle Mobility and then Calf Raise through "Continue", but only the first
    // was submitted.
    EXPECT_EQ(usage["assessmentsStarted"], 2);
    EXPECT_EQ(usage["assessmentsSubmitted"], 1);
}

// A long catalogue costs what is on screen: of 2,000 entries in 200 categories only the rows
// near the view are made, and far down the list the last category has its heading and its
// last entry.
TEST(LongCatalogue, MakesOnlyTheRowsNearTheScreen) {
    using kelu::assessments_repository::AssessmentCategory;
    using kelu::assessments_repository::AssessmentInfo;
    std::vector<AssessmentCategory> categories;
    for (int c = 0; c < 200; ++c) {
        std::vector<AssessmentInfo> infos;
        // Ids count from 0 and names from 1: the last entry, c = 199 and e = 9, has id 1999 and
        // the name "Entry 2000".
        for (int e = 0; e < 10; ++e)
            infos.push_back(AssessmentInfo({.id = c * 10 + e,
                                            .name = "Entry " + std::to_string(c * 10 + e + 1),
                                            .description = "About it",
                                            .assessmentId = c * 10 + e}));
        categories.push_back(AssessmentCategory(
            {.id = c, .name = "group " + std::to_string(c + 1), .assessmentInfos = infos}));
    }
    kelu::test::ModuleHarness h;
    // The override must be in place before the page opens, so that the page finds finished data
    // under the provider from the start. The vector is moved in and is not to be used afterwards.
    h.container().overrideWithValue(
        kelu::assessment_catalogue::assessmentsProvider.cell(),
        kelu::state::AsyncValue<std::vector<AssessmentCategory>>::data(std::move(categories)));
    ASSERT_TRUE(h.openFromDirectory(kelu::AssessmentsRoutes::assessmentsPage()));
    ASSERT_TRUE(h.waitForText("0/2000 complete", 10000));
    h.settle();
    QQuickItem* list = h.findObject("assessmentsList");
    ASSERT_NE(list, nullptr);
    // One row for each entry: the 200 headings are not rows of their own, which is why index 1990
    // below is the first entry of the last category.
    EXPECT_EQ(list->property("count").toInt(), 2000);
    // The entry cards in the list's content (the rows' parent item), made and not yet dropped.
    const auto made = [&] {
        // Counts children of the content item that contain an entry card. Other children, which
        // hold no card, add 0.
        int cards = 0;
        for (const QQuickItem* row :
             list->property("contentItem").value<QQuickItem*>()->childItems())
            cards += !row->findChildren<QQuickItem*>("assessmentListItemInfo").isEmpty();
        return cards;
    };
    // The lower bound guards the upper one: if the cards were no longer found under this object
    // name, the count would be 0 and "fewer than 40" would hold without proving anything.
    EXPECT_GT(made(), 3);
    EXPECT_LT(made(), 40);

    // The last category from its first row: the heading over its first entry.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 1990), Q_ARG(int, 0));
    // Index 1990 is 199 * 10, the first entry of the category generated as "group 200"; its
    // heading is shown in title case. Mode 0 puts that row at the top of the view.
    EXPECT_TRUE(h.waitForText("Group 200", 5000));
    EXPECT_TRUE(h.waitForText("Entry 1991", 5000));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    EXPECT_TRUE(h.waitForText("Entry 2000", 5000));
    // Checked again after the jumps: rows made for the start of the list must have been dropped
    // and not merely added to.
    EXPECT_LT(made(), 40);
}

TEST_F(AssessmentScreensTest, ABilateralAssessmentAsksLeftThenRightAndSendsBothSides) {
    // The second argument is a bare JSON member without braces. Starting on the question page
    // leaves no catalogue beneath it, which decides what the completion dialog offers further
    // down.
    launch("assessment", R"("assessmentId":305)");
    ASSERT_TRUE(waitFor("CALF RAISE"));
    // The question may be shown a moment after the title.
    EXPECT_TRUE(processEventsUntil([&] { return showsPart("Left"); }, 8000));

    ASSERT_TRUE(harness->tap("Fewer than 10 raises"));
    // The second tap must replace the first choice; the stored left value "20+" confirms it at the
    // end.
    ASSERT_TRUE(harness->tap("20 or more raises")); // the left value changed before confirming
    ASSERT_TRUE(waitFor("Confirm Side"));
    EXPECT_TRUE(waitFor("Collapse")) << "the chosen panel stays open with its check";
    ASSERT_TRUE(harness->tap("Confirm Side"));
    ASSERT_TRUE(processEventsUntil([&] { return showsPart("Right"); }, 3000));
    EXPECT_FALSE(shows("Confirm Side"));
    EXPECT_FALSE(shows("Confirm Values"));
    // A fresh control: nothing chosen on the right side shows the left choice.
    // (The open, selected panel's check is named "Collapse".)
    EXPECT_FALSE(harness->findText("Collapse"));

    ASSERT_TRUE(harness->tap("10 to 19 raises"));
    ASSERT_TRUE(waitFor("Confirm Values"));
    ASSERT_TRUE(harness->tap("Confirm Values"));
    ASSERT_TRUE(waitFor("See All Assessments"));
    // Both sides arrive in one record under the assessment's id, as left_value and right_value.
    const json stored = storedAnswers()["305"];
    EXPECT_EQ(stored["left_value"], "20+");
    EXPECT_EQ(stored["right_value"], "10-19");
    // Started on the assessment: no catalogue, so no next assessment.
    EXPECT_FALSE(shows("Continue"));

    // No catalogue below: it takes the question page's place.
    ASSERT_TRUE(harness->tap("See All Assessments"));
    ASSERT_TRUE(waitForRoutes({"assessments"}));
    ASSERT_TRUE(waitFor("2/19 complete")); // listed in both categories without series
}

TEST_F(AssessmentScreensTest, TheInformationSheetOfAnAssessmentWithoutAVideoShowsThePlaceholder) {
    launch("assessment", R"("assessmentId":302)"); // Plank Hold has no video
    ASSERT_TRUE(waitFor("PLANK HOLD"));
    // The sheet opens 700 ms after the page is first drawn, which may come after this point:
    // the clock moves on until it has opened.
    ASSERT_TRUE(processEventsUntil([&] {
        // The condition has a side effect: every poll moves the module clock on by 700 ms. One
        // advance made before the first frame would be lost, because the sheet's delay had not yet
        // begun.
        harness->advance(700);
        return shows("No video found for this exercise");
    }));
    ASSERT_TRUE(waitFor("No video found for this exercise"));
    EXPECT_EQ(harness->findObject("assessmentInfoVideo"), nullptr) << "no empty video box";
    QQuickItem* placeholder = harness->findObject("emptyVideo");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->width(), 300);
    EXPECT_EQ(placeholder->height(), 300);
}

TEST_F(AssessmentScreensTest, TheInformationSheetOpensByItselfOnTheModuleClock) {
    launch("assessment", R"("assessmentId":301)");
    ASSERT_TRUE(waitFor("HIP FLEXOR TEST"));
    // A window that is not exposed draws nothing, so the wait for a frame below could not end.
    ASSERT_TRUE(processEventsUntil([&] { return harness->window().isExposed(); }));
    bool drawn = false;
    // The sheet's delay counts from the first drawn page. The test requests a frame and waits for
    // the swap, so that the 699 and 1 ms steps below start from a known point.
    const auto frame = QObject::connect(&harness->window(), &QQuickWindow::frameSwapped,
                                        [&drawn] { drawn = true; });
    harness->window().update();
    ASSERT_TRUE(processEventsUntil([&] { return drawn; })) << "a frame is drawn";
    // The lambda holds a reference to the local flag, so the connection is cut before the flag
    // goes out of scope.
    QObject::disconnect(frame);
    EXPECT_FALSE(shows("Hug one knee to your chest."));
    // Pins the delay to exactly 700 ms: at 699 the sheet must still be closed, and one more
    // millisecond opens it.
    harness->advance(699);
    EXPECT_FALSE(shows("Hug one knee to your chest."));
    harness->advance(1);
    ASSERT_TRUE(waitFor("Hug one knee to your chest."));

    // The video and the cue box take their smaller measures below 670 high.
    struct Row {
        // Window height in, then the side of the square video and the height of the cue box
        // expected for it.
        int height;
        qreal video;
        qreal cues;
    };
    // 670 still gets the large measures and 669 is the first height with the small ones, so a
    // comparison that is off by one fails here.
    for (const Row& row : {Row{844, 300, 250}, Row{670, 300, 250}, Row{669, 200, 200}}) {
        harness->window().resize(390, row.height);
        EXPECT_TRUE(processEventsUntil(
            [&] {
                QQuickItem* video = harness->findObject("assessmentInfoVideo");
                QQuickItem* cues = harness->findObject("assessmentInfoCues");
                return video && cues && video->width() == row.video &&
                       video->height() == row.video && cues->height() == row.cues;
            },
            3000))
            << row.height;
    }
}

TEST_F(AssessmentScreensTest, ASeriesWalkedForwardAndBackIsSentInOneRequest) {
    launch("assessments");
    ASSERT_TRUE(waitFor("0/19 complete"));
    // A series appears in the catalogue as one entry and opens its own page, where the questions
    // are counted as "1/2" and "2/2".
    ASSERT_TRUE(harness->tap("Upper Body Screen"));
    ASSERT_TRUE(waitForRoutes({"assessments", "assessment-series"}));
    ASSERT_TRUE(waitFor("QUESTION 1/2"));
    EXPECT_FALSE(shows("Continue"));

    ASSERT_TRUE(harness->tap("Fingers about a hand apart"));
    ASSERT_TRUE(harness->tap("Continue"));
    ASSERT_TRUE(waitFor("QUESTION 2/2"));
    // "Complete" takes an answer to the question in view; the answer to question 1 alone does not
    // bring it up.
    EXPECT_FALSE(shows("Complete"));
    ASSERT_TRUE(harness->tap("About halfway"));
    ASSERT_TRUE(waitFor("Complete"));

    // Back discards the answer of question 2; question 1 keeps its own.
    ASSERT_TRUE(harness->tapObject("assessmentSeriesBack"));
    ASSERT_TRUE(waitFor("QUESTION 1/2"));
    ASSERT_TRUE(waitFor("Continue"));
    // The button can be tapped without choosing again, which shows that question 1 kept its
    // answer.
    ASSERT_TRUE(harness->tap("Continue"));
    ASSERT_TRUE(waitFor("QUESTION 2/2"));
    EXPECT_FALSE(shows("Complete"));

    // The platform's back steps back a question too, as the arrow does, and not off the page.
    ASSERT_TRUE(harness->back());
    ASSERT_TRUE(waitFor("QUESTION 1/2"));
    EXPECT_TRUE(waitForRoutes({"assessments", "assessment-series"}));
    ASSERT_TRUE(harness->tap("Continue"));
    ASSERT_TRUE(waitFor("QUESTION 2/2"));

    // Differs from the "About halfway" picked on the first visit, so the stored "minimal" proves
    // that the last choice is the one sent.
    ASSERT_TRUE(harness->tap("Barely turns"));
    ASSERT_TRUE(harness->tap("Complete"));
    ASSERT_TRUE(waitFor("See All Assessments"));
    const json stored = storedAnswers();
    EXPECT_EQ(stored["201"]["value"], "gap");
    EXPECT_EQ(stored["202"]["value"], "minimal");

    ASSERT_TRUE(harness->tap("See All Assessments"));
    ASSERT_TRUE(waitForRoutes({"assessments"}));
    // The finished series adds 1 to the count although two assessments were answered, and the
    // usage report likewise counts it as one start and one submission.
    ASSERT_TRUE(waitFor("1/19 complete"));
    const json usage = report();
    EXPECT_EQ(usage["assessmentsStarted"], 1);
    EXPECT_EQ(usage["assessmentsSubmitted"], 1);
}

TEST_F(AssessmentScreensTest, TheLeaveDialogStaysClosesOrLeaves) {
    launch("assessments");
    ASSERT_TRUE(waitFor("0/19 complete"));
    ASSERT_TRUE(harness->tap("Posture Check"));
    ASSERT_TRUE(waitFor("QUESTION 1/1"));
    ASSERT_TRUE(harness->tap("Ear a little ahead"));
    ASSERT_TRUE(waitFor("Complete")); // a series of one completes on its first question

    // An empty `how` stands for the dialog's own close button, which is tapped by object name
    // because it has no text to look for.
    struct Exit {
        const char* how;
        bool leaves;
    };
    // The leaving case has to come last: the other two need the series page still open for the
    // next round.
    for (const Exit& exit :
         {Exit{"Stay and Finish", false}, Exit{"", false}, Exit{"Leave Anyway", true}}) {
        SCOPED_TRACE(exit.how);
        ASSERT_TRUE(harness->tapObject("assessmentSeriesClose"));
        ASSERT_TRUE(waitFor("Leave without finishing?"));
        EXPECT_TRUE(shows("If you leave now, your responses won't be saved."));
        if (*exit.how)
            ASSERT_TRUE(harness->tap(exit.how));
        else
            ASSERT_TRUE(harness->tapObject("keluDialogClose"));
        ASSERT_TRUE(waitGone("Leave without finishing?"));
        ASSERT_TRUE(waitForRoutes(exit.leaves ? QStringList{"assessments"}
                                              : QStringList{"assessments", "assessment-series"}));
    }
    // An answer had been chosen before leaving, so an empty store shows that it was dropped and
    // not sent on the way out.
    EXPECT_TRUE(storedAnswers().empty());
}

// Nothing has been answered here. Back on question 1 pops the page at once, while the close button
// in the test above brings up the dialog.
TEST_F(AssessmentScreensTest, BackOnTheFirstQuestionLeavesTheSeriesWithoutAsking) {
    launch("assessments");
    ASSERT_TRUE(waitFor("0/19 complete"));
    ASSERT_TRUE(harness->tap("Lower Body Screen"));
    ASSERT_TRUE(waitFor("QUESTION 1/3"));
    ASSERT_TRUE(harness->tapObject("assessmentSeriesBack"));
    ASSERT_TRUE(waitForRoutes({"assessments"}));
    EXPECT_FALSE(shows("Leave without finishing?"));
}

TEST_F(AssessmentScreensTest, TheDiscreteSliderChangesItsPictureAndAnswersWhenADragEnds) {
    launch("assessment", R"("assessmentId":307)");
    ASSERT_TRUE(waitFor("ARM RAISE"));
    QQuickItem* image = nullptr;
    // The title can appear before the answer control, so the picture is polled for and its pointer
    // kept for the checks after the drag.
    ASSERT_TRUE(processEventsUntil([&] {
        image = harness->findObject("discreteSliderImage");
        return image != nullptr;
    }));
    EXPECT_TRUE(image->property("imageUrl").toString().endsWith("/media/arm-1.png"));
    QQuickItem* slider = harness->findObject("customSlider");
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->property("min").toInt(), 1);
    EXPECT_EQ(slider->property("max").toInt(), 3);
    EXPECT_FALSE(shows("Confirm"));

    // Moving by the whole width overshoots the track, and the value stops at the maximum of 3.
    // Picture and answer must both follow: arm-3.png is shown and "shoulder" is stored.
    dragHandle(slider->width()); // past the end: the last step
    ASSERT_TRUE(processEventsUntil(
        [&] { return image->property("imageUrl").toString().endsWith("/media/arm-3.png"); }));
    ASSERT_TRUE(waitFor("Confirm"));
    ASSERT_TRUE(harness->tap("Confirm"));
    ASSERT_TRUE(waitFor("See All Assessments"));
    EXPECT_EQ(storedAnswers()["307"]["value"], "shoulder");
}

// The end of a drag answers in whole non-negative seconds; anything else answers nothing.
TEST(VideoSliderValues, ADragEndAnswersWholeNonNegativeSecondsOnly) {
    struct Case {
        const char* name;
        QVariant position;
        const char* answer; // null: no answer
    };
    // The fraction cases need the sign checked before truncation: 2.7 becomes 2, but -0.5 would
    // become 0 and pass as a valid answer. NaN and infinity are doubles with no whole-second
    // value, and text counts only if it reads as a number.
    const Case cases[] = {
        {"whole", 3, "3"},
        {"fraction, truncated", 2.7, "2"},
        {"zero", 0, "0"},
        {"number as text", QStringLiteral("5"), "5"},
        {"negative", -1, nullptr},
        {"negative fraction", -0.5, nullptr},
        {"not a number", std::nan(""), nullptr},
        {"infinite", std::numeric_limits<double>::infinity(), nullptr},
        {"text", QStringLiteral("far"), nullptr},
        {"nothing", QVariant(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so position starts at 0 and no answer carries over from the
        // case before.
        kelu::assessment::VideoSliderValuesModel model;
        QSignalSpy answers(&model, &kelu::assessment::VideoSliderValuesModel::valueChanged);
        model.dragCompleted(c.position);
        if (c.answer) {
            // ASSERT here, because the next line reads the first signal and there must be one.
            ASSERT_EQ(answers.size(), 1);
            EXPECT_EQ(answers.at(0).at(0).toString(), c.answer);
            EXPECT_EQ(model.position(), QString(c.answer).toInt());
        } else {
            // The signal count is what tells a refused position from a valid 0, since position()
            // is 0 in both cases.
            EXPECT_EQ(answers.size(), 0);
            EXPECT_EQ(model.position(), 0);
        }
    }
}

TEST_F(AssessmentScreensTest, AVideoOfTwelvePointNineSecondsGivesASliderUpToTwelve) {
    launch("assessment", R"("assessmentId":308)");
    ASSERT_TRUE(waitFor("FORWARD FOLD"));
    QQuickItem* slider = nullptr;
    // The slider's maximum comes from the video's length, so it is ready only once the video has
    // loaded; hence the long limit of 20 seconds.
    ASSERT_TRUE(processEventsUntil(
        [&] {
            slider = harness->findObject("customSlider");
            return slider && slider->isVisible();
        },
        20000));
    EXPECT_EQ(slider->property("min").toInt(), 0);
    // The length of 12.9 seconds is cut down, not rounded: 13 would offer a second beyond the end
    // of the video.
    EXPECT_EQ(slider->property("max").toInt(), 12);
    EXPECT_FALSE(shows("Confirm"));
    // Before any drag the video shows its first frame, not an empty box.
    QQuickItem* video = harness->findObject("videoSliderVideo");
    ASSERT_NE(video, nullptr);
    auto* output = video->findChild<QQuickItem*>("videoOutput");
    ASSERT_NE(output, nullptr);
    // The output's source rectangle stays empty until a frame has reached it, so a non-empty one
    // shows that there is a picture.
    EXPECT_TRUE(processEventsUntil(
        [&] { return !output->property("sourceRect").toRectF().isEmpty(); }, 10000));

    // Half the width on a scale of 0 to 12 lands near 6. The range of 4 to 8 leaves room for the
    // handle's size and for pixel rounding.
    dragHandle(slider->width() / 2);
    ASSERT_TRUE(waitFor("Confirm"));
    ASSERT_TRUE(harness->tap("Confirm"));
    ASSERT_TRUE(waitFor("See All Assessments"));
    const std::string seconds = storedAnswers()["308"]["value"];
    EXPECT_GE(std::stoi(seconds), 4);
    EXPECT_LE(std::stoi(seconds), 8);
}

TEST_F(AssessmentScreensTest, ACustomActionTakesTheAnswersAndNothingIsSent) {
    launch("assessments");
    ASSERT_TRUE(waitFor("0/19 complete"));
    auto& container = harness->container();
    // The subscription is held until the test ends, so the provider stays in use while its value
    // loads and is read.
    const auto keep = container.listenAny(kelu::assessment::getAssessmentProvider(305), [] {});
    ASSERT_TRUE(processEventsUntil(
        [&] { return container.read(kelu::assessment::getAssessmentProvider(305)).hasData(); }));
    // Taken only after hasData() was true, since an empty optional must not be dereferenced. The
    // assessment is copied out and handed to the fixture page as a property.
    const auto assessment =
        *container.read(kelu::assessment::getAssessmentProvider(305)).valueOrNull();
    navigator()->pushPage(
        QUrl::fromLocalFile(QStringLiteral(KELU_TEST_DIR) + "/CustomActionFixture.qml"),
        {{"assessment", QVariant::fromValue(assessment)}});
    ASSERT_TRUE(waitFor("CALF RAISE"));
    ASSERT_TRUE(harness->tap("10 to 19 raises"));
    ASSERT_TRUE(waitFor("Confirm Side"));
    ASSERT_TRUE(harness->tap("Confirm Side"));

    QQuickItem* fixture = harness->findObject("customActionFixture");
    ASSERT_TRUE(fixture);
    ASSERT_TRUE(processEventsUntil([&] { return fixture->property("calls").toInt() == 1; }));
    // The callback gets a map from assessment id to a single value. Although 305 has two sides,
    // the first confirmation already delivers it, with no left or right part.
    EXPECT_EQ(fixture->property("received").toMap(), (QVariantMap{{"305", "10-19"}}));
    // No side step, no submission, no completion dialog.
    EXPECT_TRUE(shows("Confirm Side"));
    EXPECT_TRUE(showsPart("Left"));
    EXPECT_FALSE(shows("See All Assessments"));
    EXPECT_TRUE(storedAnswers().empty());
}

TEST_F(AssessmentScreensTest, AFailedFetchOfTheAssessmentShowsTheErrorScreen) {
    // The fault is set before launch, so that the page's first fetch already meets the 503.
    sandbox->setFault("/api/v1/assessments/302", SandboxServer::Fault::withStatus(503));
    launch("assessment", R"("assessmentId":302)");
    ASSERT_TRUE(waitFor("Something went wrong."));
    EXPECT_FALSE(shows("PLANK HOLD"));
    ASSERT_TRUE(harness->tap("GO BACK"));
    EXPECT_TRUE(processEventsUntil([&] { return !harness->isOpen(); }, 5000))
        << "the question page was the module's first page";
}

TEST_F(AssessmentScreensTest, ASeriesMissingFromTheCatalogueShowsTheErrorScreen) {
    launch("assessments");
    ASSERT_TRUE(waitFor("0/19 complete"));
    // Pushed once the catalogue has loaded, so the error comes from id 999 not being in it and not
    // from data still on its way.
    navigator()->push(kelu::AssessmentSeriesRoutes::assessmentSeriesPage(999));
    ASSERT_TRUE(waitFor("Something went wrong."));
    EXPECT_FALSE(showsPart("QUESTION"));
    ASSERT_TRUE(harness->tap("GO BACK"));
    // Here the catalogue lies beneath, so "GO BACK" returns to it; in the test above there was no
    // page below and the module closed.
    EXPECT_TRUE(waitForRoutes({"assessments"}));
}
