// What optional members read as when they are absent or null, and the enumerations' wire texts.

#include "Fixtures.h"

#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_api/models/assessments/AssessmentCategory.h"
#include "kelu_api/models/assessments/UserAssessmentValue.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"
#include "kelu_api/models/relief/ReliefResponse.h"
#include "kelu_components/features/workout/data/WorkoutBlock.h"
#include "kelu_components/features/workout/data/WorkoutCategory.h"
#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include <gtest/gtest.h>
#include <ostream>

#include <tuple>

namespace kelu::assessments {
// Enumerators print as their numbers in test logs, not as raw bytes.
void PrintTo(AssessmentType type, std::ostream* os) {
    *os << "AssessmentType " << int(type);
}
} // namespace kelu::assessments

namespace kelu::relief {
// This must stay in the namespace of PageType, because the test library finds PrintTo through the
// namespace of its argument; in the unnamed namespace below it would not be used.
void PrintTo(PageType type, std::ostream* os) {
    *os << "PageType " << int(type);
}
} // namespace kelu::relief

namespace {

using nlohmann::json;
namespace fx = kelu::test::fixtures;
namespace a = kelu::assessments;
namespace p = kelu::prescriptions;
namespace r = kelu::relief;
namespace w = kelu::workout;

// An assessment with only its required members.
json minimalAssessment() {
    // The keys left out are the eight that NullReadsLikeAbsent sets to null. A new optional member
    // belongs in that list, not here, while a new required one must be added here or the tests
    // built on this text will throw.
    return json::parse(R"({"id": 7, "partner_id": 2, "label": "Squat",
        "assessment_type": "Drop-down", "cues": [], "description": "d",
        "available_assessment_values": [], "is_bilateral": false})");
}

// Defaults follow the member's type: texts become "", the order becomes 0, and the three ids stay
// unset, so a missing id can be told from an id of 0.
TEST(OptionalMembers, AssessmentWithoutThemReadsTheirDefaults) {
    const a::Assessment read = a::Assessment::fromJson(minimalAssessment());
    EXPECT_EQ(read.assessmentThumbnail(), "");
    EXPECT_EQ(read.assessmentVideo(), "");
    EXPECT_EQ(read.assessmentQuestion(), "");
    EXPECT_EQ(read.answeringDirections(), "");
    EXPECT_EQ(read.subAssessmentOrder(), 0);
    // This flag does not come from the JSON at all, so it is false after any read; UnknownMembers
    // sends it as true and expects no effect.
    EXPECT_FALSE(read.hasUserData());
    EXPECT_EQ(read.assessmentSeriesId(), std::nullopt);
    EXPECT_EQ(read.assessmentCategoryId(), std::nullopt);
    EXPECT_EQ(read.primaryAssessmentId(), std::nullopt);
}

// Null and absence mean the same for every optional member, so the records are equal.
TEST(OptionalMembers, NullReadsLikeAbsent) {
    // The value is taken as a copy, so the nulls never reach the caller's object. That matters
    // below, where the same object is read unchanged on the other side of the comparison.
    const auto withNulls = [](json value, std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            value[key] = nullptr;
        return value;
    };
    const json assessment = minimalAssessment();
    EXPECT_EQ(
        a::Assessment::fromJson(assessment),
        a::Assessment::fromJson(withNulls(
            assessment, {"assessment_thumbnail", "assessment_video", "assessment_series_id",
                         "assessment_category_id", "assessment_question", "answering_directions",
                         "sub_assessment_order", "primary_assessment_id"})));

    const json exercise = json::parse(R"({"id": 1, "name": "n", "is_bilateral": false,
        "exercise_cues": []})");
    // The defaults are checked by value before the comparison, since two reads that were wrong in
    // the same way would still be equal.
    const p::PrescribedExercise prescribed = p::PrescribedExercise::fromJson(exercise);
    EXPECT_EQ(prescribed.recommendedDuration(), 0);
    EXPECT_EQ(prescribed.exerciseVideo(), "");
    EXPECT_EQ(prescribed.exerciseAudioName(), "");
    EXPECT_EQ(prescribed, p::PrescribedExercise::fromJson(withNulls(
                              exercise, {"recommended_duration", "exercise_video", "exercise_image",
                                         "exercise_audio_cue", "exercise_audio_name"})));

    // Every member of ExerciseData is optional: {} and all-null read as the empty record.
    EXPECT_EQ(w::ExerciseData::fromJson(json::object()), w::ExerciseData());
    // Assigning null adds the key to the object, so this text has all eleven keys present with
    // null, while the one above has none.
    EXPECT_EQ(w::ExerciseData::fromJson(withNulls(
                  json::object(),
                  {"id", "name", "is_bilateral", "tags", "recommended_duration",
                   "exercise_video_url", "exercise_image_url", "exercise_equipment",
                   "exercise_cues", "exercise_audio_cue_url", "exercise_audio_name_url"})),
              w::ExerciseData());
}

// Absent and null are mixed on purpose across these records: the order is missing in the series
// but null in the category, and both read as 0.
TEST(OptionalMembers, SmallRecordsReadTheirDefaults) {
    const auto value = a::AvailableAssessmentValue::fromJson(
        json::parse(R"({"id": 1, "description": "d", "assessment_id": 2, "value": "v"})"));
    EXPECT_EQ(value.assessmentValueImage(), "");

    const auto serie = a::AssessmentSerie::fromJson(
        json::parse(R"({"id": 1, "name": "n", "description": "d", "thumbnail_url": "t"})"));
    EXPECT_EQ(serie.order(), 0);
    const auto category = a::AssessmentCategory::fromJson(
        json::parse(R"({"id": 1, "name": "n", "order": null, "assessment_series": []})"));
    EXPECT_EQ(category.order(), 0);

    const auto answer = a::UserAssessmentValue::fromJson(json::parse(
        R"({"id": 1, "user_id": "u", "kelu_user_id": 2, "partner_id": 3, "assessment_id": 4,
            "value": "5"})"));
    EXPECT_EQ(answer.value(), "5");
    EXPECT_EQ(answer.leftValue(), std::nullopt);
    EXPECT_EQ(answer.rightValue(), std::nullopt);

    // A missing exercises key gives an empty list rather than an error, although the block's name
    // and repetitions are sent.
    const auto block = w::WorkoutBlock::fromJson(
        json::parse(R"({"block_name": "Warm-up", "number_of_repetitions": 1})"));
    EXPECT_TRUE(block.workoutExercises().empty());
    EXPECT_EQ(block.blockDescription(), "");

    // Here link_to_image is sent as null and the other optional members are absent; both kinds end
    // as "" or an empty list.
    const auto mini = w::WorkoutTemplate::fromJson(json::parse(
        R"({"id": 1, "name": "n", "num_exercises": 2, "link_to_image": null,
            "modality": "m", "duration": 10})"));
    EXPECT_EQ(mini.linkToImage(), "");
    EXPECT_EQ(mini.areaOfBody(), "");
    EXPECT_TRUE(mini.equipmentNeeded().empty());
    EXPECT_TRUE(mini.tags().empty());
    EXPECT_EQ(mini.description(), "");

    const auto category2 = w::WorkoutCategory::fromJson(json::parse(R"({"name": "Quick"})"));
    EXPECT_TRUE(category2.tags().empty());
    EXPECT_TRUE(category2.workoutTemplates().empty());
}

// The same object passes through three states: name sent, name null, key erased. Unlike the
// optional texts that fall back to "", this one stays unset, so an exercise without a block name
// differs from one whose name is empty.
TEST(OptionalMembers, BlockNameOfAnExerciseStaysUnsetUnlessSent) {
    json value = json::parse(fx::kWorkoutExercise);
    EXPECT_EQ(w::WorkoutExercise::fromJson(value).blockName(), "Main");
    value["block_name"] = nullptr;
    EXPECT_EQ(w::WorkoutExercise::fromJson(value).blockName(), std::nullopt);
    value.erase("block_name");
    EXPECT_EQ(w::WorkoutExercise::fromJson(value).blockName(), std::nullopt);
}

// Neither member implies the other. An empty object is a valid answer with both unset, and each
// may come alone; the case with both set is kReliefResponse.
TEST(OptionalMembers, ReliefResponseNodeAndPageAreIndependent) {
    const r::Page page(r::Page::Fields{.type = r::PageType::assessment, .id = 7});

    const auto ended = r::ReliefResponse::fromJson(json::object());
    EXPECT_EQ(ended.nodeId(), std::nullopt);
    EXPECT_EQ(ended.page(), std::nullopt);

    const auto pageOnly = r::ReliefResponse::fromJson(
        json::parse(R"({"node_id": null, "page": {"type": "Assessment", "id": 7}})"));
    EXPECT_EQ(pageOnly.nodeId(), std::nullopt);
    EXPECT_EQ(pageOnly.page(), page);

    const auto nodeOnly = r::ReliefResponse::fromJson(json::parse(R"({"node_id": 3})"));
    EXPECT_EQ(nodeOnly.nodeId(), 3);
    EXPECT_EQ(nodeOnly.page(), std::nullopt);
}

TEST(UnknownMembers, AreIgnored) {
    json value = json::parse(fx::kAssessment);
    const a::Assessment plain = a::Assessment::fromJson(value);
    // The doubled braces make an object, {"anything":1}, because the inner list is a pair that
    // starts with a text. An unknown member is thus skipped even when its value is nested.
    value["created_by"] = {{"anything", 1}};
    value["has_user_data"] = true; // not a wire member: the repository decides
    EXPECT_EQ(a::Assessment::fromJson(value), plain);
}

class AssessmentTypeText
    : public testing::TestWithParam<std::tuple<std::string, a::AssessmentType>> {};

// Checking the enumerator as well as the written text matters: a round trip alone would still pass
// if two types had their texts exchanged in both directions.
TEST_P(AssessmentTypeText, ReadsAndWritesItsWireText) {
    const auto& [text, type] = GetParam();
    json value = json::parse(fx::kAssessment);
    // Only this member of the full fixture is replaced, so a failed read points to the type text
    // and not to a missing member.
    value["assessment_type"] = text;
    const a::Assessment read = a::Assessment::fromJson(value);
    EXPECT_EQ(read.assessmentType(), type);
    EXPECT_EQ(read.toJson()["assessment_type"], text);
}

// Spelling is irregular and part of the wire format: "Multiple Choice" has two capitals, "Discrete
// slider" one. The rows are kept by hand, so a new type is not covered until it gets its own row.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, AssessmentTypeText,
    testing::Values(std::tuple(std::string("Drop-down"), a::AssessmentType::dropdown),
                    std::tuple(std::string("Video-Slider"), a::AssessmentType::videoSlider),
                    std::tuple(std::string("Multiple Choice"), a::AssessmentType::multipleChoice),
                    std::tuple(std::string("Discrete slider"), a::AssessmentType::discreteSlider)));

class PageTypeText : public testing::TestWithParam<std::tuple<std::string, r::PageType>> {};

TEST_P(PageTypeText, ReadsAndWritesItsWireText) {
    const auto& [text, type] = GetParam();
    // Each inner pair starts with a text, so this braced list becomes a JSON object with the two
    // keys, not an array of arrays.
    const r::Page read = r::Page::fromJson({{"type", text}, {"id", 1}});
    EXPECT_EQ(read.type(), type);
    EXPECT_EQ(read.toJson()["type"], text);
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, PageTypeText,
    testing::Values(std::tuple(std::string("Assessment"), r::PageType::assessment),
                    std::tuple(std::string("Prescription"), r::PageType::prescription),
                    std::tuple(std::string("Infographic"), r::PageType::infographic)));

// Texts are matched exactly, including case and hyphen: "drop-down" and "Dropdown" are both
// unknown although "Drop-down" is known. The lookup reports this with an empty optional instead of
// throwing.
TEST(EnumTexts, OtherSpellingsAreUnknown) {
    EXPECT_EQ(a::assessmentTypeFromText("Dropdown"), std::nullopt);
    EXPECT_EQ(a::assessmentTypeFromText("drop-down"), std::nullopt);
    EXPECT_EQ(a::assessmentTypeFromText("Discrete Slider"), std::nullopt);
    EXPECT_EQ(r::pageTypeFromText("infographic"), std::nullopt);
    EXPECT_EQ(r::pageTypeFromText(""), std::nullopt);
}

// exercise_id arrives as a number or as text and always leaves as text.
class ExerciseIdForms : public testing::TestWithParam<std::tuple<json, std::int64_t>> {};

// What is written comes from the integer that was read, not from the text received. So 17.9 is
// stored as 17 and leaves as "17", and "abc" is stored as 0 and leaves as "0".
TEST_P(ExerciseIdForms, ReadsTheIntegerAndWritesDecimalText) {
    const auto& [wire, expected] = GetParam();
    json value = json::parse(fx::kWorkoutExercise);
    value["exercise_id"] = wire;
    const w::WorkoutExercise read = w::WorkoutExercise::fromJson(value);
    EXPECT_EQ(read.exerciseId(), expected);
    EXPECT_EQ(read.toJson()["exercise_id"], std::to_string(expected));
}

// The json wrapper keeps the number 17 and the text "17" apart as parameters, which is the
// difference under test.
INSTANTIATE_TEST_SUITE_P(Forms, ExerciseIdForms,
                         testing::Values(std::tuple(json(17), 17), std::tuple(json(17.9), 17),
                                         std::tuple(json("17"), 17), std::tuple(json("abc"), 0),
                                         std::tuple(json(42), 42)));

// Labels come back in the order the cues were sent. A default-constructed record gives an empty
// list.
TEST(ExerciseData, CueLabelsInOrder) {
    const auto data = w::ExerciseData::fromJson(json::parse(fx::kExerciseData));
    EXPECT_EQ(data.getExerciseCues(), (std::vector<std::string>{"Brace", "Hold"}));
    EXPECT_TRUE(w::ExerciseData().getExerciseCues().empty());
}

// List fields are handed out read-only.
static_assert(std::is_const_v<std::remove_reference_t<decltype(w::ExerciseData().tags())>>);
// The reference is removed first because a reference type itself never counts as const; without
// that step the check would fail even for a const list. The expression in decltype is not
// evaluated, so no record is built, and a getter that returned a mutable list would stop the
// build.
static_assert(
    std::is_const_v<std::remove_reference_t<decltype(w::WorkoutBlock().workoutExercises())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(a::Assessment().cues())>>);

} // namespace
