// Strict reading: every row breaks one member of a complete fixture and names the exact failure.

#include "Fixtures.h"

#include "kelu_api/JsonDocument.h"
#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/ReadBounds.h"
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

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
namespace fx = kelu::test::fixtures;
namespace a = kelu::assessments;
namespace p = kelu::prescriptions;
namespace r = kelu::relief;
namespace w = kelu::workout;

using Reader = void (*)(const json&);
using Mutation = std::function<void(json&)>;

template<class Record>
void read(const json& value) {
    (void)Record::fromJson(value);
}

Mutation remove(std::string pointer) {
    return [pointer](json& value) {
        const json::json_pointer at(pointer);
        value[at.parent_pointer()].erase(at.back());
    };
}

Mutation set(std::string pointer, json replacement) {
    return
        [pointer, replacement](json& value) { value[json::json_pointer(pointer)] = replacement; };
}

Mutation rename(std::string from, std::string to) {
    return [from, to](json& value) {
        value[to] = value[from];
        value.erase(from);
    };
}

struct RejectCase {
    const char* name;
    Reader read;
    const char* fixture;
    Mutation mutate;
    const char* message;
};

void PrintTo(const RejectCase& row, std::ostream* out) {
    *out << row.name;
}

class RecordRejection : public testing::TestWithParam<RejectCase> {};

TEST_P(RecordRejection, RejectsTheWholeRecordNamingTheMember) {
    const RejectCase& row = GetParam();
    json value = json::parse(row.fixture);
    ASSERT_NO_THROW(row.read(value)) << "the fixture itself must be valid";
    row.mutate(value);
    try {
        row.read(value);
        FAIL() << "accepted " << value.dump();
    } catch (const kelu::InvalidRecordError& error) {
        EXPECT_STREQ(error.what(), row.message);
    }
}

// The same row read the way an answer is: its text parsed, the record read in place.
template<class Record>
void readParsed(const json& value) {
    const std::string text = value.dump();
    const std::optional<kelu::JsonDocument> document = kelu::JsonDocument::parse(text);
    ASSERT_TRUE(document) << text;
    (void)Record::fromJson(document->root());
}

template<class... Records>
std::map<Reader, Reader> parsedReaders() {
    return {{&read<Records>, &readParsed<Records>}...};
}

// The parsed-text reader of a row's record; null when it is missing from the list.
Reader parsedReaderOf(Reader read) {
    static const std::map<Reader, Reader> parsed =
        parsedReaders<a::Assessment, a::AssessmentSerie, a::AssessmentsDimensions,
                      a::UserAssessmentValue, p::BodySegmentExercise, p::PrescribedExercise,
                      r::Page, r::ReliefResponse, w::Equipment, w::ExerciseCue, w::ExerciseData,
                      w::TemplateAttributes, w::Workout, w::WorkoutBlock, w::WorkoutCategory,
                      w::WorkoutExercise, w::WorkoutQuestion, w::WorkoutTemplate,
                      w::WorkoutTemplateBody>();
    const auto reader = parsed.find(read);
    return reader == parsed.end() ? nullptr : reader->second;
}

TEST_P(RecordRejection, RejectsTheParsedTextWithTheSameFailure) {
    const RejectCase& row = GetParam();
    const Reader reader = parsedReaderOf(row.read);
    ASSERT_NE(reader, nullptr) << "a row's record is missing from the list above";
    json value = json::parse(row.fixture);
    ASSERT_NO_THROW(reader(value)) << "the fixture itself must be valid";
    row.mutate(value);
    try {
        reader(value);
        FAIL() << "accepted " << value.dump();
    } catch (const kelu::InvalidRecordError& error) {
        EXPECT_STREQ(error.what(), row.message);
    }
}

const json kHugeUnsigned = json::parse("9223372036854775808");

constexpr std::size_t kTextBound = kelu::ReadBounds::kMaxTextBytes;
constexpr std::size_t kListBound = kelu::ReadBounds::kMaxListElements;

// The member at `pointer` made `count` copies of its first element long.
Mutation repeatFirst(std::string pointer, std::size_t count) {
    return [pointer, count](json& value) {
        json& list = value[json::json_pointer(pointer)];
        list = json(std::vector<json>(count, list.at(0)));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RecordRejection,
    testing::Values(
        // Required members: missing, null, another type, a real number for an integer.
        RejectCase{"id_missing", read<a::Assessment>, fx::kAssessment, remove("/id"),
                   "id: expected integer, missing"},
        RejectCase{"id_null", read<a::Assessment>, fx::kAssessment, set("/id", nullptr),
                   "id: expected integer, got null"},
        RejectCase{"id_as_text", read<a::Assessment>, fx::kAssessment, set("/id", "7"),
                   "id: expected integer, got string"},
        RejectCase{"id_as_real", read<a::Assessment>, fx::kAssessment, set("/id", 7.0),
                   "id: expected integer, got real number"},
        RejectCase{"id_beyond_64_bits", read<a::Assessment>, fx::kAssessment,
                   set("/id", kHugeUnsigned),
                   "id: expected integer, got integer out of 64-bit range"},
        RejectCase{"label_as_number", read<a::Assessment>, fx::kAssessment, set("/label", 5),
                   "label: expected string, got integer"},
        RejectCase{"is_bilateral_as_text", read<a::Assessment>, fx::kAssessment,
                   set("/is_bilateral", "true"), "is_bilateral: expected boolean, got string"},
        RejectCase{"cues_missing", read<a::Assessment>, fx::kAssessment, remove("/cues"),
                   "cues: expected array, missing"},
        RejectCase{"cue_as_number", read<a::Assessment>, fx::kAssessment, set("/cues/1", 3),
                   "cues[1]: expected string, got integer"},
        RejectCase{"not_an_object", read<a::Assessment>, fx::kAssessment,
                   [](json& value) { value = json::array(); }, "expected object, got array"},
        // Enumerations are matched exactly.
        RejectCase{"type_without_hyphen", read<a::Assessment>, fx::kAssessment,
                   set("/assessment_type", "Dropdown"), "assessment_type: unknown value"},
        RejectCase{"type_null", read<a::Assessment>, fx::kAssessment,
                   set("/assessment_type", nullptr), "assessment_type: expected string, got null"},
        RejectCase{"page_type_lowercase", read<r::Page>, fx::kPage, set("/type", "prescription"),
                   "type: unknown value"},
        // Optional members may be absent or null, but a present value must have its type.
        RejectCase{"optional_text_as_number", read<a::Assessment>, fx::kAssessment,
                   set("/assessment_thumbnail", 5),
                   "assessment_thumbnail: expected string, got integer"},
        RejectCase{"optional_integer_as_text", read<a::Assessment>, fx::kAssessment,
                   set("/assessment_series_id", "3"),
                   "assessment_series_id: expected integer, got string"},
        RejectCase{"defaulted_integer_as_real", read<a::Assessment>, fx::kAssessment,
                   set("/sub_assessment_order", 1.5),
                   "sub_assessment_order: expected integer, got real number"},
        RejectCase{"user_value_as_number", read<a::UserAssessmentValue>, fx::kUserAssessmentValue,
                   set("/left_value", 2), "left_value: expected string, got integer"},
        RejectCase{"relief_node_as_real", read<r::ReliefResponse>, fx::kReliefResponse,
                   set("/node_id", 1.5), "node_id: expected integer, got real number"},
        RejectCase{"relief_page_broken", read<r::ReliefResponse>, fx::kReliefResponse,
                   set("/page/type", "Quiz"), "page.type: unknown value"},
        RejectCase{"template_image_as_number", read<w::WorkoutTemplate>, fx::kWorkoutTemplate,
                   set("/link_to_image", 1), "link_to_image: expected string, got integer"},
        RejectCase{"exercise_data_id_as_real", read<w::ExerciseData>, fx::kExerciseData,
                   set("/id", 21.0), "id: expected integer, got real number"},
        RejectCase{"exercise_data_tags_as_text", read<w::ExerciseData>, fx::kExerciseData,
                   set("/tags", "core"), "tags: expected array, got string"},
        // Nested records and list elements report the full path.
        RejectCase{"nested_value_null", read<a::Assessment>, fx::kAssessment,
                   set("/available_assessment_values/0/value", nullptr),
                   "available_assessment_values[0].value: expected string, got null"},
        RejectCase{"nested_value_not_object", read<a::Assessment>, fx::kAssessment,
                   set("/available_assessment_values/0", 1),
                   "available_assessment_values[0]: expected object, got integer"},
        RejectCase{"serie_thumbnail_missing", read<a::AssessmentSerie>, fx::kAssessmentSerie,
                   remove("/thumbnail_url"), "thumbnail_url: expected string, missing"},
        RejectCase{"category_serie_broken", read<a::AssessmentsDimensions>,
                   fx::kAssessmentsDimensions,
                   set("/assessment_categories/0/assessment_series/0/id", 1.0),
                   "assessment_categories[0].assessment_series[0].id: expected integer, got "
                   "real number"},
        RejectCase{"dimensions_categories_missing", read<a::AssessmentsDimensions>,
                   fx::kAssessmentsDimensions, remove("/assessment_categories"),
                   "assessment_categories: expected array, missing"},
        RejectCase{"prescription_cue_broken", read<p::PrescribedExercise>, fx::kPrescribedExercise,
                   remove("/exercise_cues/0/exercise_id"),
                   "exercise_cues[0].exercise_id: expected integer, missing"},
        RejectCase{"prescription_is_bilateral_null", read<p::PrescribedExercise>,
                   fx::kPrescribedExercise, set("/is_bilateral", nullptr),
                   "is_bilateral: expected boolean, got null"},
        RejectCase{"workout_deep_member", read<w::Workout>, fx::kWorkout,
                   set("/workout_template_body/workout_blocks/0/exercises/0/exercise_data/name", 5),
                   "workout_template_body.workout_blocks[0].exercises[0].exercise_data.name: "
                   "expected string, got integer"},
        RejectCase{"equipment_in_exercise_data", read<w::ExerciseData>, fx::kExerciseData,
                   remove("/exercise_equipment/0/label"),
                   "exercise_equipment[0].label: expected string, missing"},
        RejectCase{"category_template_broken", read<w::WorkoutCategory>, fx::kWorkoutCategory,
                   remove("/workout_templates/0/modality"),
                   "workout_templates[0].modality: expected string, missing"},
        // The service's spelling is the only one accepted.
        RejectCase{"correct_english_spelling", read<p::BodySegmentExercise>,
                   fx::kBodySegmentExercise, rename("prescribed_execises", "prescribed_exercises"),
                   "prescribed_execises: expected array, missing"},
        // Capitalised keys only.
        RejectCase{"attributes_lowercase_key", read<w::TemplateAttributes>, fx::kTemplateAttributes,
                   rename("Modality", "modality"), "Modality: expected array, missing"},
        RejectCase{"attributes_duration_as_real", read<w::TemplateAttributes>,
                   fx::kTemplateAttributes, set("/Duration/0", 30.0),
                   "Duration[0]: expected integer, got real number"},
        RejectCase{"template_equipment_as_text", read<w::WorkoutTemplate>, fx::kWorkoutTemplate,
                   set("/equipment_needed/1", "2"),
                   "equipment_needed[1]: expected integer, got string"},
        // Date-times.
        RejectCase{"created_at_not_a_date", read<w::Workout>, fx::kWorkout,
                   set("/created_at", "yesterday"), "created_at: expected ISO 8601 date-time"},
        RejectCase{"created_at_date_only", read<w::ExerciseCue>, fx::kWorkoutCue,
                   set("/created_at", "2024-03-05"), "created_at: expected ISO 8601 date-time"},
        RejectCase{"updated_at_impossible_day", read<w::ExerciseCue>, fx::kWorkoutCue,
                   set("/updated_at", "2024-02-30T10:00:00Z"),
                   "updated_at: expected ISO 8601 date-time"},
        RejectCase{"updated_at_as_number", read<w::Workout>, fx::kWorkout,
                   set("/updated_at", 1709626150),
                   "updated_at: expected ISO 8601 date-time, got integer"},
        // exercise_id: number or text, but never null, missing or anything else.
        RejectCase{"exercise_id_null", read<w::WorkoutExercise>, fx::kWorkoutExercise,
                   set("/exercise_id", nullptr),
                   "exercise_id: expected integer or decimal text, got null"},
        RejectCase{"exercise_id_missing", read<w::WorkoutExercise>, fx::kWorkoutExercise,
                   remove("/exercise_id"),
                   "exercise_id: expected integer or decimal text, missing"},
        RejectCase{"exercise_id_boolean", read<w::WorkoutExercise>, fx::kWorkoutExercise,
                   set("/exercise_id", true),
                   "exercise_id: expected integer or decimal text, got boolean"},
        RejectCase{"exercise_data_missing", read<w::WorkoutExercise>, fx::kWorkoutExercise,
                   remove("/exercise_data"), "exercise_data: expected object, missing"},
        RejectCase{"exercise_data_not_object", read<w::WorkoutExercise>, fx::kWorkoutExercise,
                   set("/exercise_data", "Plank"), "exercise_data: expected object, got string"},
        RejectCase{"block_name_as_number", read<w::WorkoutExercise>, fx::kWorkoutExercise,
                   set("/block_name", 3), "block_name: expected string, got integer"},
        RejectCase{"reps_as_real", read<w::WorkoutExercise>, fx::kWorkoutExercise,
                   set("/reps", 10.0), "reps: expected integer, got real number"},
        RejectCase{"block_exercise_broken", read<w::WorkoutBlock>, fx::kWorkoutBlock,
                   remove("/exercises/0/is_timed"),
                   "exercises[0].is_timed: expected boolean, missing"},
        RejectCase{"block_name_missing", read<w::WorkoutBlock>, fx::kWorkoutBlock,
                   remove("/block_name"), "block_name: expected string, missing"},
        RejectCase{"body_blocks_missing", read<w::WorkoutTemplateBody>, fx::kWorkoutTemplateBody,
                   remove("/workout_blocks"), "workout_blocks: expected array, missing"},
        RejectCase{"equipment_label_null", read<w::Equipment>, fx::kEquipment,
                   set("/label", nullptr), "label: expected string, got null"},
        RejectCase{"category_name_null", read<w::WorkoutCategory>, fx::kWorkoutCategory,
                   set("/name", nullptr), "name: expected string, got null"},
        RejectCase{"question_answer_broken", read<w::WorkoutQuestion>, fx::kWorkoutQuestion,
                   remove("/answers/0/selected"), "answers[0].selected: expected boolean, missing"},
        // Texts and lists past their bound, wherever they are read.
        RejectCase{"required_text_past_its_bound", read<p::PrescribedExercise>,
                   fx::kPrescribedExercise, set("/name", std::string(kTextBound + 1, 'n')),
                   "name: text longer than 65536 bytes"},
        RejectCase{"defaulted_text_past_its_bound", read<w::ExerciseData>, fx::kExerciseData,
                   set("/name", std::string(kTextBound + 1, 'n')),
                   "name: text longer than 65536 bytes"},
        RejectCase{"deep_text_past_its_bound", read<w::Workout>, fx::kWorkout,
                   set("/workout_template_body/workout_blocks/0/exercises/0/exercise_data/name",
                       std::string(kTextBound + 1, 'n')),
                   "workout_template_body.workout_blocks[0].exercises[0].exercise_data.name: "
                   "text longer than 65536 bytes"},
        RejectCase{"text_in_a_list_past_its_bound", read<a::Assessment>, fx::kAssessment,
                   set("/cues/1", std::string(kTextBound + 1, 'c')),
                   "cues[1]: text longer than 65536 bytes"},
        RejectCase{"text_list_past_its_bound", read<w::ExerciseData>, fx::kExerciseData,
                   repeatFirst("/tags", kListBound + 1), "tags: list longer than 5000 elements"},
        RejectCase{"integer_list_past_its_bound", read<w::TemplateAttributes>,
                   fx::kTemplateAttributes, repeatFirst("/Duration", kListBound + 1),
                   "Duration: list longer than 5000 elements"},
        RejectCase{"record_list_past_its_bound", read<w::ExerciseData>, fx::kExerciseData,
                   repeatFirst("/exercise_equipment", kListBound + 1),
                   "exercise_equipment: list longer than 5000 elements"},
        RejectCase{"nested_record_list_past_its_bound", read<w::WorkoutTemplateBody>,
                   fx::kWorkoutTemplateBody, repeatFirst("/workout_blocks", kListBound + 1),
                   "workout_blocks: list longer than 5000 elements"}),
    [](const testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.name); });

// The same members at their bounds are read.
TEST(RecordBounds, TextsAndListsAtTheirBoundAreRead) {
    struct Row {
        const char* name;
        Reader read;
        const char* fixture;
        Mutation mutate;
    };
    const std::vector<Row> rows = {
        {"a text", read<p::PrescribedExercise>, fx::kPrescribedExercise,
         set("/name", std::string(kTextBound, 'n'))},
        {"a text in a list", read<a::Assessment>, fx::kAssessment,
         set("/cues/1", std::string(kTextBound, 'c'))},
        {"a text list", read<w::ExerciseData>, fx::kExerciseData, repeatFirst("/tags", kListBound)},
        {"an integer list", read<w::TemplateAttributes>, fx::kTemplateAttributes,
         repeatFirst("/Duration", kListBound)},
        {"a record list", read<w::ExerciseData>, fx::kExerciseData,
         repeatFirst("/exercise_equipment", kListBound)},
    };
    for (const Row& row : rows) {
        json value = json::parse(row.fixture);
        row.mutate(value);
        EXPECT_NO_THROW(row.read(value)) << row.name;
        const Reader parsed = parsedReaderOf(row.read);
        ASSERT_NE(parsed, nullptr) << row.name;
        EXPECT_NO_THROW(parsed(value)) << row.name << " (parsed)";
    }
}

} // namespace
