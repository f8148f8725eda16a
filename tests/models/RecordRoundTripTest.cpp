// Writers give back the wire form member by member in table order; reading it again gives an
// equal record with an equal hash; copyWith replaces exactly the fields it is given.

#include "Fixtures.h"

#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_api/models/assessments/AssessmentsDimensions.h"
#include "kelu_api/models/assessments/UserAssessmentValue.h"
#include "kelu_api/models/prescriptions/BodySegmentExercise.h"
#include "kelu_api/models/relief/ReliefResponse.h"
#include "kelu_components/features/workout/data/TemplateAttributes.h"
#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/features/workout/data/WorkoutCategory.h"
#include "kelu_components/features/workout/data/WorkoutQuestion.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
namespace fx = kelu::test::fixtures;
namespace a = kelu::assessments;
namespace p = kelu::prescriptions;
namespace r = kelu::relief;
namespace w = kelu::workout;

// Holds one round trip's result without its record type, so every instantiation of roundTrip has
// the same signature and fits one table.
struct Outcome {
    std::string written;
    bool equalAfterRoundTrip = false;
    bool equalHashes = false;
};

// Reads the fixture into a record, writes it and reads the written form again. Comparing the two
// records cannot show a member that both reads drop; the written text, which the test checks
// against the fixture, does show it.
template<class Record>
Outcome roundTrip(const char* fixture) {
    const Record first = Record::fromJson(json::parse(fixture));
    // ordered_json keeps members in the order they were added, so the dump shows the writer's own
    // order; plain json would sort the keys and hide it.
    const ordered_json written = first.toJson();
    // Converting to json sorts the keys, so the second read cannot lean on the writer's order.
    const Record second = Record::fromJson(json(written));
    return {written.dump(), first == second,
            std::hash<Record>{}(first) == std::hash<Record>{}(second)};
}

// One row of the table. The name becomes the last part of the test's name, so it must be unique
// and hold only letters and digits.
struct RoundTripCase {
    const char* name;
    Outcome (*run)(const char*);
    const char* fixture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoundTripCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const RoundTripCase& row, std::ostream* out) {
    *out << row.name;
}

class RecordRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RecordRoundTrip, WritesTheWireFormInOrderAndReadsBackEqual) {
    const RoundTripCase& row = GetParam();
    const Outcome outcome = row.run(row.fixture);
    // Parsing and dumping the fixture removes its layout but keeps its key order, so the fixture
    // must list members in the order the writer adds them.
    EXPECT_EQ(outcome.written, ordered_json::parse(row.fixture).dump());
    EXPECT_TRUE(outcome.equalAfterRoundTrip);
    EXPECT_TRUE(outcome.equalHashes);
}

// A record type is covered only by having a row here, and may have several. ReliefResponseEnded
// has both members null and must come back as {"node_id":null,"page":null}, so the writer puts
// null there and does not leave the key out.
INSTANTIATE_TEST_SUITE_P(
    AllRecords, RecordRoundTrip,
    testing::Values(
        RoundTripCase{"AvailableAssessmentValue", roundTrip<a::AvailableAssessmentValue>,
                      fx::kAvailableAssessmentValue},
        RoundTripCase{"Assessment", roundTrip<a::Assessment>, fx::kAssessment},
        RoundTripCase{"AssessmentUnsetOptionals", roundTrip<a::Assessment>,
                      fx::kAssessmentUnsetOptionals},
        RoundTripCase{"UserAssessmentValue", roundTrip<a::UserAssessmentValue>,
                      fx::kUserAssessmentValue},
        RoundTripCase{"AssessmentSerie", roundTrip<a::AssessmentSerie>, fx::kAssessmentSerie},
        RoundTripCase{"AssessmentCategory", roundTrip<a::AssessmentCategory>,
                      fx::kAssessmentCategory},
        RoundTripCase{"AssessmentsDimensions", roundTrip<a::AssessmentsDimensions>,
                      fx::kAssessmentsDimensions},
        RoundTripCase{"PrescriptionExerciseCue", roundTrip<p::ExerciseCue>, fx::kPrescriptionCue},
        RoundTripCase{"PrescribedExercise", roundTrip<p::PrescribedExercise>,
                      fx::kPrescribedExercise},
        RoundTripCase{"BodySegmentExercise", roundTrip<p::BodySegmentExercise>,
                      fx::kBodySegmentExercise},
        RoundTripCase{"Page", roundTrip<r::Page>, fx::kPage},
        RoundTripCase{"ReliefResponse", roundTrip<r::ReliefResponse>, fx::kReliefResponse},
        RoundTripCase{"ReliefResponseEnded", roundTrip<r::ReliefResponse>,
                      R"({"node_id": null, "page": null})"},
        RoundTripCase{"Equipment", roundTrip<w::Equipment>, fx::kEquipment},
        RoundTripCase{"WorkoutExerciseCue", roundTrip<w::ExerciseCue>, fx::kWorkoutCue},
        RoundTripCase{"ExerciseData", roundTrip<w::ExerciseData>, fx::kExerciseData},
        RoundTripCase{"WorkoutExercise", roundTrip<w::WorkoutExercise>, fx::kWorkoutExercise},
        RoundTripCase{"WorkoutBlock", roundTrip<w::WorkoutBlock>, fx::kWorkoutBlock},
        RoundTripCase{"WorkoutTemplateBody", roundTrip<w::WorkoutTemplateBody>,
                      fx::kWorkoutTemplateBody},
        RoundTripCase{"Workout", roundTrip<w::Workout>, fx::kWorkout},
        RoundTripCase{"TemplateAttributes", roundTrip<w::TemplateAttributes>,
                      fx::kTemplateAttributes},
        RoundTripCase{"WorkoutTemplate", roundTrip<w::WorkoutTemplate>, fx::kWorkoutTemplate},
        RoundTripCase{"WorkoutCategory", roundTrip<w::WorkoutCategory>, fx::kWorkoutCategory},
        RoundTripCase{"QuestionAnswer", roundTrip<w::QuestionAnswer>, fx::kQuestionAnswer},
        RoundTripCase{"WorkoutQuestion", roundTrip<w::WorkoutQuestion>, fx::kWorkoutQuestion}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// hasUserData can be set through copyWith but is not part of the wire form, so writing and reading
// back loses it: true before, false after.
TEST(Writers, AssessmentLeavesOutHasUserData) {
    const auto marked =
        a::Assessment::fromJson(json::parse(fx::kAssessment)).copyWith({.hasUserData = true});
    const ordered_json written = marked.toJson();
    EXPECT_FALSE(written.contains("has_user_data"));
    EXPECT_FALSE(a::Assessment::fromJson(json(written)).hasUserData());
}

TEST(Writers, DateTimesAreWrittenInUtc) {
    json value = json::parse(fx::kWorkoutCue);
    // 10:09:10.5 at +02:00 is 08:09:10.5 in UTC; the writer pads the fraction to three digits,
    // giving .500.
    value["created_at"] = "2024-03-05T10:09:10.5+02:00";
    value["updated_at"] = "2024-03-05T08:09:10"; // no offset: taken as UTC
    const ordered_json written = w::ExerciseCue::fromJson(value).toJson();
    EXPECT_EQ(written["created_at"], "2024-03-05T08:09:10.500Z");
    EXPECT_EQ(written["updated_at"], "2024-03-05T08:09:10.000Z");
}

// Each change is undone by a second copyWith and compared with the starting record. Equality then
// shows that no other field moved, provided the fixture starts with the restored value: no user
// data, block name Main, selected true.
TEST(CopyWith, ReplacesOnlyTheNamedField) {
    const auto original = a::Assessment::fromJson(json::parse(fx::kAssessment));
    const auto marked = original.copyWith({.hasUserData = true});
    EXPECT_TRUE(marked.hasUserData());
    EXPECT_NE(marked, original);
    EXPECT_EQ(marked.copyWith({.hasUserData = false}), original);
    EXPECT_EQ(original.copyWith({}), original);

    const auto exercise = w::WorkoutExercise::fromJson(json::parse(fx::kWorkoutExercise));
    const auto renamed = exercise.copyWith({.blockName = "Warm-up"});
    EXPECT_EQ(renamed.blockName(), "Warm-up");
    EXPECT_EQ(renamed.copyWith({.blockName = "Main"}), exercise);

    const auto answer = w::QuestionAnswer::fromJson(json::parse(fx::kQuestionAnswer));
    const auto unselected = answer.copyWith({.selected = false});
    EXPECT_FALSE(unselected.selected());
    EXPECT_EQ(unselected.description(), answer.description());
    EXPECT_EQ(unselected.copyWith({.selected = true}), answer);
}

// A change to an optional field has three cases: a value sets it, an empty optional of the field's
// own type clears it, and a bare std::nullopt counts as no change.
TEST(CopyWith, SetsAndClearsOptionalFields) {
    const auto original = a::Assessment::fromJson(json::parse(fx::kAssessment));
    EXPECT_EQ(original.copyWith({.assessmentSeriesId = 9}).assessmentSeriesId(), 9);
    // The full type has to be spelled out to clear the field; std::nullopt here would leave the
    // fixture's 3 in place.
    EXPECT_EQ(original.copyWith({.assessmentSeriesId = std::optional<std::int64_t>{}})
                  .assessmentSeriesId(),
              std::nullopt);
    // Leaving the change out keeps the value.
    EXPECT_EQ(original.copyWith({.assessmentSeriesId = std::nullopt}).assessmentSeriesId(), 3);

    const auto response = r::ReliefResponse::fromJson(json::parse(fx::kReliefResponse));
    EXPECT_EQ(response.copyWith({.page = std::optional<r::Page>{}}).page(), std::nullopt);
}

TEST(Equality, EveryFieldCountsAndEqualRecordsHashEqually) {
    const auto workout = w::Workout::fromJson(json::parse(fx::kWorkout));
    const auto later = workout.copyWith({.updatedAt = workout.updatedAt().addMSecs(1)});
    EXPECT_NE(workout, later);

    // The same instant written in another zone is the same record.
    json shifted = json::parse(fx::kWorkout);
    // 09:09:10 at +01:00 is 08:09:10 in UTC, the instant the fixture gives. The hash must go by
    // the instant as equality does, or equal records could be missed in a hashed container.
    shifted["created_at"] = "2024-03-05T09:09:10+01:00";
    const auto sameInstant = w::Workout::fromJson(shifted);
    EXPECT_EQ(sameInstant, workout);
    EXPECT_EQ(std::hash<w::Workout>{}(sameInstant), std::hash<w::Workout>{}(workout));

    // A nested difference deep in the lists makes the records differ.
    json deeper = json::parse(fx::kWorkout);
    deeper["workout_template_body"]["workout_blocks"][0]["exercises"][0]["reps"] = 11;
    EXPECT_NE(w::Workout::fromJson(deeper), workout);

    // Records work as keys of hashed containers (state-cell families).
    const auto assessment = a::Assessment::fromJson(json::parse(fx::kAssessment));
    // Three records go in and two stay: the first and third are equal, while the second differs by
    // hasUserData, which counts for equality although it is not written.
    const std::unordered_set<a::Assessment> keys{
        assessment, assessment.copyWith({.hasUserData = true}),
        a::Assessment::fromJson(json::parse(fx::kAssessment))};
    EXPECT_EQ(keys.size(), 2u);
}

} // namespace
