// What the question screen, the answer form, its controls and the series page show for the
// records: tables over the mappings, on view-models made without a QML engine.
#include "kelu_components/features/assessment/AssessmentContentModel.h"
#include "kelu_components/features/assessment/AssessmentFormModel.h"
#include "kelu_components/features/assessment/DiscreteSliderValuesModel.h"
#include "kelu_components/features/assessment/DropDownValuesModel.h"
#include "kelu_components/features/assessment/MultipleChoiceValuesModel.h"
#include "kelu_components/features/assessment/NextAssessmentModel.h"
#include "kelu_components/features/assessment_series/AssessmentSeriesViewModel.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kelu;
namespace AnswerControl = kelu::assessment::AnswerControl;
using kelu::assessment::AssessmentContentModel;
using kelu::assessment::AssessmentFormModel;
using kelu::assessment::AssessmentInputState;
using kelu::assessment::FormSubmissionStatus;
using kelu::assessment_series::AssessmentSeriesState;
using kelu::assessment_series::AssessmentSeriesViewModel;
using kelu::assessments::Assessment;
using kelu::assessments::AssessmentType;
using kelu::assessments::AvailableAssessmentValue;

namespace {

// 4294967297 is far below 2^53, so a double holds it exactly and the static_cast<double>
// comparisons further down lose nothing. The cast to int64 has to come before the shift, because
// shifting a 32-bit int by 32 places is undefined.
constexpr std::int64_t kWide = (std::int64_t(1) << 32) + 1; // 1 when cut to 32 bits

// The description comes before the answer and both are plain strings, so swapped arguments still
// compile. The answer is what the controls report and select by; the description is only shown.
AvailableAssessmentValue value(std::int64_t id, const char* description, const char* answer,
                               const char* image = "") {
    return AvailableAssessmentValue(
        {.id = id, .description = description, .value = answer, .assessmentValueImage = image});
}

// The defaults let a case name just the fields it is about. Designated initialisers must follow
// the declaration order, so moving a field here breaks calls such as {.question, .directions,
// .video}. A case that sets no values gets a dropdown with an empty list.
struct AssessmentGiven {
    std::int64_t id = 7;
    const char* label = "Calf Raise";
    const char* question = "";
    const char* directions = "";
    const char* video = "";
    bool bilateral = false;
    AssessmentType type = AssessmentType::dropdown;
    std::vector<AvailableAssessmentValue> values = {};
};

// The two cues are the same for every record built here, which is why the mapping test can compare
// them with one fixed list in all its cases.
Assessment assessmentOf(const AssessmentGiven& given) {
    return Assessment({.id = given.id,
                       .label = given.label,
                       .assessmentVideo = given.video,
                       .assessmentType = given.type,
                       .cues = {"Stand tall.", "Rise slowly."},
                       .availableAssessmentValues = given.values,
                       .isBilateral = given.bilateral,
                       .assessmentQuestion = given.question,
                       .answeringDirections = given.directions});
}

// A module instance for the view-models that need one.
struct Module {
    // The context is built from the messenger's end and the platform, so both must be declared
    // before it. Members are destroyed in reverse order, so the context also goes before the
    // things it was given.
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
};

// The tests spell these two colours out again as the lower-case hex strings #1b2a4a and #8a3040
// inside the expected font tags. Change a colour here and those strings must change with it.
const QColor kNavy(0x1b, 0x2a, 0x4a);
const QColor kAccent(0x8a, 0x30, 0x40);

} // namespace

// Each case builds a state from a record, the answers so far, the current answer and the sending
// status, then maps it with the static viewOf, so no module instance is needed. In the bilateral
// cases the length of the answers list tells the side: none or one means Left, two means Right. So
// {"10-19", ""} is already on the right side with nothing chosen there yet.
TEST(AssessmentContentViewMapping, TheSideDecidesTheTextsAndTheAnswerTheButton) {
    struct Case {
        const char* name;
        AssessmentGiven given;
        // One entry for each side reached. The answer field below repeats the last entry, or is
        // empty when the list is, so a new case should keep the two in step.
        std::vector<std::string> answers;
        std::string answer;
        FormSubmissionStatus status;
        // Expected.
        const char* button;
        // Empty for a one-sided record. The loop reads its first character to decide whether an
        // accent-coloured span is expected at all.
        const char* side;
        const char* formKey;
        // Follows whether the current answer is filled and is independent of the spinner: while
        // sending, both this and inProgress are expected to be true.
        bool showButton;
        bool inProgress;
        // The question is compared after its tags are stripped but with its entities left in,
        // while the directions are compared as raw text. That is why the markup case expects
        // &lt;b&gt; in one and <b> in the other.
        const char* question;
        const char* directions;
    };
    const char* navy = "<font color=\"#1b2a4a\">";
    const Case cases[] = {
        {"one-sided, nothing chosen: no button, the label stands in for an empty question",
         {.label = "Plank Hold", .question = ""},
         {},
         "",
         FormSubmissionStatus::initial,
         "Confirm",
         "",
         "assesment",
         false,
         false,
         "Plank Hold",
         ""},
        {"one-sided, chosen: the button",
         {.question = "How long?", .video = "http://x/v.mp4", .bilateral = false},
         {"30"},
         "30",
         FormSubmissionStatus::initial,
         "Confirm",
         "",
         "assesment",
         true,
         false,
         "How long?",
         ""},
        {"with a video the directions are the answering directions",
         {.question = "How far?", .directions = "Watch first.", .video = "http://x/v.mp4"},
         {},
         "",
         FormSubmissionStatus::initial,
         "Confirm",
         "",
         "assesment",
         false,
         false,
         "How far?",
         "Watch first."},
        {"without a video the directions are the question",
         {.question = "How far?", .directions = "Watch first."},
         {},
         "",
         FormSubmissionStatus::initial,
         "Confirm",
         "",
         "assesment",
         false,
         false,
         "How far?",
         "How far?"},
        {"bilateral, nothing chosen: left",
         {.question = "How many?", .bilateral = true},
         {},
         "",
         FormSubmissionStatus::initial,
         "Confirm Side",
         "Left",
         "assesment-left",
         false,
         false,
         "How many? Left Side",
         "How many?"},
        {"bilateral, left chosen: confirm the side",
         {.question = "How many?", .bilateral = true},
         {"10-19"},
         "10-19",
         FormSubmissionStatus::initial,
         "Confirm Side",
         "Left",
         "assesment-left",
         true,
         false,
         "How many? Left Side",
         "How many?"},
        {"bilateral, after the side step: right, no button",
         {.question = "How many?", .bilateral = true},
         {"10-19", ""},
         "",
         FormSubmissionStatus::initial,
         "Confirm Values",
         "Right",
         "assesment-right",
         false,
         false,
         "How many? Right Side",
         "How many?"},
        {"sending: the spinner",
         {.question = "How many?", .bilateral = true},
         {"10-19", "20+"},
         "20+",
         FormSubmissionStatus::inProgress,
         "Confirm Values",
         "Right",
         "assesment-right",
         true,
         true,
         "How many? Right Side",
         "How many?"},
        {"a failure brings the button back",
         {.question = "How long?"},
         {"30"},
         "30",
         FormSubmissionStatus::failure,
         "Confirm",
         "",
         "assesment",
         true,
         false,
         "How long?",
         "How long?"},
        {"markup in the question is shown as text",
         {.question = "Is <b> & ok?"},
         {},
         "",
         FormSubmissionStatus::initial,
         "Confirm",
         "",
         "assesment",
         false,
         false,
         "Is &lt;b&gt; &amp; ok?",
         "Is <b> & ok?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Assessment a = assessmentOf(c.given);
        const AssessmentInputState state(a, c.answers, c.answer, c.status);
        const auto view = AssessmentContentModel::viewOf(state, kNavy, kAccent);
        EXPECT_EQ(view.buttonText(), c.button);
        EXPECT_EQ(view.sideWord(), c.side);
        EXPECT_EQ(view.formKey(), c.formKey);
        EXPECT_EQ(view.showButton(), c.showButton);
        EXPECT_EQ(view.inProgress(), c.inProgress);
        EXPECT_EQ(view.directions(), c.directions);
        // The question without its colours, and every span in one of the two colours.
        QString plain = view.question();
        // Removes whatever stands between angle brackets, which takes away the font tags. Markup
        // that came from the question survives only if it was escaped: "Is <b> & ok?" stays
        // visible as entities, while an unescaped <b> would vanish here and the comparison below
        // would fail.
        plain.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
        EXPECT_EQ(plain, c.question);
        EXPECT_TRUE(view.question().startsWith(navy)) << view.question().toStdString();
        // The space before the side word belongs inside the accent span. With the tags gone, "How
        // many?", " Left" and " Side" join to "How many? Left Side", so moving that space out of
        // the span would pass the plain comparison but fail this one.
        if (*c.side) {
            EXPECT_TRUE(view.question().contains(
                QStringLiteral("<font color=\"#8a3040\"> %1</font>").arg(c.side)))
                << view.question().toStdString();
        }
        EXPECT_EQ(view.label(), QString::fromUtf8(c.given.label));
        EXPECT_EQ(view.capitalLabel(), QString::fromUtf8(c.given.label).toUpper());
        EXPECT_EQ(view.cues(), (QStringList{"Stand tall.", "Rise slowly."}));
    }
}

// Ids reach QML as doubles, since its numbers are doubles. A conversion through a 32-bit int on
// the way would turn this id into 1 and fail here, where a small id would pass unnoticed.
TEST(AssessmentContentViewMapping, AWideIdIsKeptWhole) {
    const AssessmentInputState state(assessmentOf({.id = kWide}));
    EXPECT_EQ(AssessmentContentModel::viewOf(state, kNavy, kAccent).assessmentId(),
              static_cast<double>(kWide));
    EXPECT_EQ(assessment::NextAssessmentModel::viewOf(kWide).nextId(), static_cast<double>(kWide));
    EXPECT_TRUE(assessment::NextAssessmentModel::viewOf(kWide).hasNext());
    EXPECT_FALSE(assessment::NextAssessmentModel::viewOf(std::nullopt).hasNext());
}

// The type picks the control, but a type that offers listed answers falls back to NoAnswers when
// the list is empty. One value is enough to avoid that. The video address is expected in the view
// whichever control is chosen.
TEST(AssessmentFormMapping, TheTypeAndTheValuesChooseTheControl) {
    const std::vector<AvailableAssessmentValue> some = {value(1, "A", "a")};
    struct Case {
        AssessmentType type;
        bool withValues;
        AnswerControl::Value control;
    };
    const Case cases[] = {
        {AssessmentType::dropdown, true, AnswerControl::DropDown},
        {AssessmentType::multipleChoice, true, AnswerControl::MultipleChoice},
        {AssessmentType::discreteSlider, true, AnswerControl::DiscreteSlider},
        {AssessmentType::videoSlider, true, AnswerControl::VideoSlider},
        {AssessmentType::videoSlider, false, AnswerControl::VideoSlider}, // needs no values
        {AssessmentType::dropdown, false, AnswerControl::NoAnswers},
        {AssessmentType::multipleChoice, false, AnswerControl::NoAnswers},
        {AssessmentType::discreteSlider, false, AnswerControl::NoAnswers},
    };
    for (const Case& c : cases) {
        // Gives each pair of type and flag its own number in the trace: a type whose enum value is
        // 1 shows as 2 without values and as 3 with them.
        SCOPED_TRACE(static_cast<int>(c.type) * 2 + c.withValues);
        // The empty arm has to spell out the vector type, because bare braces cannot be an operand
        // of the conditional operator.
        const auto view = AssessmentFormModel::viewOf(assessmentOf(
            {.video = "http://x/v.mp4",
             .type = c.type,
             .values = c.withValues ? some : std::vector<AvailableAssessmentValue>{}}));
        EXPECT_EQ(view.control(), c.control);
        EXPECT_EQ(view.videoUrl(), "http://x/v.mp4");
    }
}

// A row as "id description answer image [selected]".
std::string shown(const assessment::AnswerValueRow& row) {
    // The separators are written even when a field is empty. A row without an image therefore ends
    // in a space, "2 Short short ", and has two spaces before the mark when selected, "3 Same full
    // [selected]". Expected strings must keep those spaces.
    return std::to_string(row.valueId()) + " " + row.description().toStdString() + " " +
           row.answer().toStdString() + " " + row.image().toStdString() +
           (row.selected() ? " [selected]" : "");
}

// Keeps the order of the rows, so comparing the result with a list checks order and count as well
// as content.
std::vector<std::string> shown(const std::vector<assessment::AnswerValueRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(shown(row));
    return out;
}

// The first and third values share the answer "full" but differ in id and description. Both must
// stay as rows of their own, so rows may not be merged by answer.
TEST(AnswerValuesMapping, EveryValueIsARowInTheServicesOrder) {
    const Assessment a =
        assessmentOf({.values = {value(kWide, "Knee past toes", "full", "i/1"),
                                 value(2, "Short", "short"), value(3, "Same", "full")}});
    EXPECT_EQ(shown(assessment::AnswerValuesModel::rowsOf(a)),
              (std::vector<std::string>{std::to_string(kWide) + " Knee past toes full i/1",
                                        "2 Short short ", "3 Same full "}));
    // The optional second argument decides which rows are selected. This one looks at the answer
    // alone, so both rows with "full" are marked; without it, as above, no row is.
    EXPECT_EQ(
        shown(assessment::AnswerValuesModel::rowsOf(
            a, [](int, const QString& answer) { return answer == "full"; })),
        (std::vector<std::string>{std::to_string(kWide) + " Knee past toes full i/1 [selected]",
                                  "2 Short short ", "3 Same full  [selected]"}));
}

TEST(DropDownValues, OpeningAnotherPanelSelectsAndReportsItTheSelectedOneTakesNoTap) {
    struct Step {
        int index;
        bool expanded;
        const char* reported; // null: nothing
        int selected;
    };
    // The steps run on one model and build on each other. Opening panel 1 selects it and reports
    // "short"; opening it again reports nothing because it is already selected. The indexes 3 and
    // -1 lie outside the three values and must leave the selection at 0.
    const Step steps[] = {
        {0, false, nullptr, -1},                        // a closing panel reports nothing
        {1, true, "short", 1},   {1, true, nullptr, 1}, // the selected one again: nothing
        {0, true, "full", 0},    {3, true, nullptr, 0}, // no such panel
        {-1, true, nullptr, 0},
    };
    Module module;
    assessment::DropDownValuesModel model({.context = &module.context});
    model.setAssessment(
        assessmentOf({.values = {value(1, "Full", "full"), value(2, "Short", "short"),
                                 value(3, "None", "none")}}));
    model.start();
    // Attached after the record is set and the model started, so a signal sent during setup would
    // not be counted. The spy is cleared before each step for the same reason: the size then
    // belongs to that step alone.
    QSignalSpy reports(&model, &assessment::DropDownValuesModel::valueChanged);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.index) + (step.expanded ? " opened" : " closed"));
        reports.clear();
        model.panelChanged(step.index, step.expanded);
        // An ASSERT, since reading the first report below would run past the end of an empty list.
        ASSERT_EQ(reports.size(), step.reported ? 1 : 0);
        if (step.reported) {
            EXPECT_EQ(reports.at(0).at(0).toString(), step.reported);
        }
        EXPECT_EQ(model.selectedIndex(), step.selected);
        // The index and the rows' own flags must agree. With -1 no row may be marked, and after a
        // change the earlier row must have lost its mark.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(model.values()->rows()[i].selected(), i == step.selected) << i;
    }
}

TEST(MultipleChoiceValues, AStartingValueShowsSelectedWithoutAReportAndAPressReports) {
    Module module;
    assessment::MultipleChoiceValuesModel model({.context = &module.context});
    model.setAssessment(
        assessmentOf({.values = {value(1, "Flat", "flat"), value(2, "Lifts", "lift")}}));
    model.start();
    EXPECT_EQ(model.columns(), 1) << "no video: one column";
    EXPECT_EQ(model.videoUrl(), "");
    QSignalSpy reports(&model, &assessment::MultipleChoiceValuesModel::valueChanged);
    // Matches on the answer "lift", not on the description "Lifts". It moves the mark without a
    // signal, while press takes the position of a tile, moves the mark and emits that tile's
    // answer.
    model.setSelectedValue("lift");
    EXPECT_EQ(reports.size(), 0);
    EXPECT_EQ(shown(model.values()->rows()),
              (std::vector<std::string>{"1 Flat flat ", "2 Lifts lift  [selected]"}));
    model.press(0);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0).at(0).toString(), "flat");
    EXPECT_EQ(shown(model.values()->rows()),
              (std::vector<std::string>{"1 Flat flat  [selected]", "2 Lifts lift "}));
    model.press(5);
    EXPECT_EQ(reports.size(), 1) << "no such tile";

    // The static viewOf is enough for the layout: a video address gives two columns, an empty one
    // gives a single column.
    const auto withVideo =
        assessment::MultipleChoiceValuesModel::viewOf(assessmentOf({.video = "http://x/w.mp4"}));
    EXPECT_EQ(withVideo.columns(), 2);
    EXPECT_EQ(withVideo.videoUrl(), "http://x/w.mp4");
}

// Positions count from 1 and the values from 0, so position 3 is the third value, "shoulder", and
// max equals the number of values. The slider shows step 1 at the start, yet nothing is reported
// until a drag ends, even if it ends on 1.
TEST(DiscreteSliderValues, PositionsOneToNAreTheValuesInOrderAndOnlyADragEndReports) {
    Module module;
    assessment::DiscreteSliderValuesModel model({.context = &module.context});
    model.setAssessment(assessmentOf(
        {.values = {value(1, "Low", "hip", "m/arm-1.png"), value(2, "Mid", "chest", "m/arm-2.png"),
                    value(3, "High", "shoulder", "m/arm-3.png")}}));
    model.start();
    EXPECT_EQ(model.min(), 1);
    EXPECT_EQ(model.max(), 3);
    EXPECT_EQ(model.currentSliderValue(), 1);
    EXPECT_EQ(model.currentImage(), "m/arm-1.png") << "the first picture before any drag";
    QSignalSpy reports(&model, &assessment::DiscreteSliderValuesModel::valueChanged);
    struct Case {
        // A QVariant, so that a case can pass a fraction, a NaN or no value at all as well as a
        // whole number.
        QVariant position;
        const char* reported; // null: nothing
        int step;
    };
    // The cases share one model and their order matters. 2.4 settles on step 2, and the rejected
    // positions after it (0, 4, an invalid variant and NaN) must report nothing and leave step 2
    // and its picture in place.
    const Case cases[] = {
        {3, "shoulder", 3},         {1, "hip", 1}, // back on 1 reports the first value
        {2.4, "chest", 2},          {0, nullptr, 2}, {4, nullptr, 2}, {QVariant(), nullptr, 2},
        {std::nan(""), nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.toString().toStdString());
        reports.clear();
        model.dragCompleted(c.position);
        ASSERT_EQ(reports.size(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(reports.at(0).at(0).toString(), c.reported);
        }
        EXPECT_EQ(model.currentSliderValue(), c.step);
        EXPECT_EQ(model.currentImage(), QStringLiteral("m/arm-%1.png").arg(c.step));
    }
}

namespace {

// Number is the position as shown, counted from 1. The answer is the current question's, and empty
// means not answered yet.
AssessmentSeriesState seriesState(int number, int total, std::string answer,
                                  FormSubmissionStatus status = FormSubmissionStatus::initial,
                                  std::int64_t currentId = 201,
                                  const char* label = "Neck Rotation") {
    AssessmentSeriesState::Fields fields;
    fields.assessmentInfo = assessments_repository::AssessmentInfo(
        {.id = 9, .name = "Upper Body Screen", .thumbnailUrl = "http://x/t.png"});
    // Only the id and the label are filled in, so the question text expected from the view has to
    // come from the label.
    fields.currentAssessment = Assessment({.id = currentId, .label = label});
    fields.totalQuestions = total;
    fields.currentNumberQuestion = number;
    fields.currentAnswerQuestion = answer;
    fields.status = status;
    return AssessmentSeriesState(std::move(fields));
}

} // namespace

// The button says Complete when the number equals the total, otherwise Continue, and it is shown
// once there is an answer. A series of one, 1/1, is both first and last: it completes, and the
// back rule still treats it as the first question.
TEST(AssessmentSeriesViewMapping, TheCounterTheButtonAndTheBackRuleFollowThePosition) {
    struct Case {
        const char* name;
        AssessmentSeriesState state;
        const char* counter;
        const char* button;
        bool showButton;
        bool inProgress;
        bool onFirst;
        const char* selected;
    };
    const Case cases[] = {
        {"first of two, unanswered", seriesState(1, 2, ""), "QUESTION 1/2", "Continue", false,
         false, true, ""},
        {"first of two, answered", seriesState(1, 2, "gap"), "QUESTION 1/2", "Continue", true,
         false, true, "gap"},
        {"last, answered", seriesState(2, 2, "minimal"), "QUESTION 2/2", "Complete", true, false,
         false, "minimal"},
        {"a series of one completes at once", seriesState(1, 1, "ear"), "QUESTION 1/1", "Complete",
         true, false, true, "ear"},
        {"sending", seriesState(3, 3, "x", FormSubmissionStatus::inProgress), "QUESTION 3/3",
         "Complete", true, true, false, "x"},
        {"a failure brings the button back", seriesState(3, 3, "x", FormSubmissionStatus::failure),
         "QUESTION 3/3", "Complete", true, false, false, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is passed by pointer because a null pointer stands for having no series, as
        // the next test uses.
        const auto view = AssessmentSeriesViewModel::viewOf(&c.state);
        EXPECT_EQ(view.questionCounter(), c.counter);
        EXPECT_EQ(view.buttonText(), c.button);
        EXPECT_EQ(view.showButton(), c.showButton);
        EXPECT_EQ(view.inProgress(), c.inProgress);
        EXPECT_EQ(view.onFirstQuestion(), c.onFirst);
        EXPECT_EQ(view.selectedValue(), c.selected);
        EXPECT_EQ(view.question(), "Neck Rotation");
        // The key is the current assessment's id as text, so it differs between questions with
        // different ids.
        EXPECT_EQ(view.formKey(), "201");
        EXPECT_EQ(view.serieName(), "Upper Body Screen");
        EXPECT_EQ(view.serieThumbnailUrl(), "http://x/t.png");
        EXPECT_EQ(view.currentAssessment().value<Assessment>().id(), 201);
    }
}

// Cut to 32 bits, this id would give the key "1", which could collide with another question's
// form. The label carries markup to show that it is escaped before it reaches the screen.
TEST(AssessmentSeriesViewMapping, AWideIdKeysItsOwnFormAndTheLabelIsText) {
    const auto state = seriesState(1, 2, "", FormSubmissionStatus::initial, kWide, "Neck <i>&</i>");
    const auto view = AssessmentSeriesViewModel::viewOf(&state);
    EXPECT_EQ(view.formKey().toStdString(), std::to_string(kWide));
    EXPECT_EQ(view.question(), "Neck &lt;i&gt;&amp;&lt;/i&gt;");
    // Without a series: nothing shown, and back leaves.
    const auto none = AssessmentSeriesViewModel::viewOf(nullptr);
    // A null state counts as being on the first question, so going back leaves the page instead of
    // looking for an earlier question. The assessment is then an invalid variant, not an empty
    // record.
    EXPECT_TRUE(none.onFirstQuestion());
    EXPECT_FALSE(none.showButton());
    EXPECT_EQ(none.questionCounter(), "");
    EXPECT_FALSE(none.currentAssessment().isValid());
}
