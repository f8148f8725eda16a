/*
 * Holds sample JSON texts as raw string constants, each a whole object that tests can parse as it
 * stands or edit first. The line breaks and indentation inside the literals fall between JSON
 * tokens, so a comparison has to be made on parsed values or on compactly written text, not on
 * these characters. Small objects recur inside larger ones with the same ids, such as exercise 21
 * and assessment 7. Some tests search these texts for exact fragments or overwrite members after
 * parsing, so spacing and values here can decide results elsewhere.
 */
#pragma once

// One complete wire object per record, every member present, in the writers' order, so that
// reading and writing one back must give the same text.

namespace kelu::test::fixtures {

// The same object is the single element of available_assessment_values in kAssessment, and its
// assessment_id of 7 is that assessment's id. The value is the text "1", not a number.
inline constexpr const char* kAvailableAssessmentValue = R"({"id": 11, "description": "Low",
    "assessment_id": 7, "value": "1", "assessment_value_image": "https://cdn.test/1.png"})";

// JsonDocumentTest replaces the first match of exact fragments such as "id": 7 and "label":
// "Squat", and one case needs "id": 7, "partner_id": 2 unbroken on one line. Reformatting those
// parts makes its search fail. The record's own id must also stay ahead of any other "id": 7,
// because only the first match is replaced.
inline constexpr const char* kAssessment = R"({"id": 7, "partner_id": 2, "label": "Squat",
    "assessment_thumbnail": "https://cdn.test/t.png", "assessment_video": "https://cdn.test/v.mp4",
    "assessment_type": "Video-Slider", "assessment_series_id": 3, "assessment_category_id": 4,
    "cues": ["Knees out", "Chest up"], "description": "Deep squat",
    "available_assessment_values": [{"id": 11, "description": "Low", "assessment_id": 7,
        "value": "1", "assessment_value_image": "https://cdn.test/1.png"}],
    "is_bilateral": true, "assessment_question": "How low?", "answering_directions": "Pick one",
    "sub_assessment_order": 2, "primary_assessment_id": 5})";

// Only the three ids are null, because they are the optional members that stay unset after
// reading. An optional text or the order would read null as "" or 0 and so could not be written
// back as null, which is why they are spelled out with those values.
inline constexpr const char* kAssessmentUnsetOptionals = R"({"id": 8, "partner_id": 2,
    "label": "Reach", "assessment_thumbnail": "", "assessment_video": "",
    "assessment_type": "Drop-down", "assessment_series_id": null, "assessment_category_id": null,
    "cues": [], "description": "", "available_assessment_values": [], "is_bilateral": false,
    "assessment_question": "", "answering_directions": "", "sub_assessment_order": 0,
    "primary_assessment_id": null})";

// This is the two-sided form: value is null while left_value and right_value carry text. The
// opposite form, with value alone, is read in RecordDefaultsTest. Note that user_id is text but
// kelu_user_id is a number.
inline constexpr const char* kUserAssessmentValue = R"({"id": 1, "user_id": "u-1",
    "kelu_user_id": 9, "partner_id": 2, "assessment_id": 7, "value": null, "left_value": "2",
    "right_value": "3"})";

// An absent order reads as 0, so the 1 here shows that the member was really carried through
// rather than defaulted.
inline constexpr const char* kAssessmentSerie = R"({"id": 3, "name": "Lower body", "order": 1,
    "description": "Hips and knees", "thumbnail_url": "https://cdn.test/s.png"})";

// The category has order 2 and the series inside it order 1, so mixing up the two levels changes
// the result.
inline constexpr const char* kAssessmentCategory = R"({"id": 4, "name": "Mobility", "order": 2,
    "assessment_series": [{"id": 3, "name": "Lower body", "order": 1,
        "description": "Hips and knees", "thumbnail_url": "https://cdn.test/s.png"}]})";

// Series 3 appears twice, once in the top-level list and once inside category 4. Both copies are
// complete objects, not references by id.
inline constexpr const char* kAssessmentsDimensions = R"({"assessment_series": [{"id": 3,
        "name": "Lower body", "order": 1, "description": "Hips and knees",
        "thumbnail_url": "https://cdn.test/s.png"}],
    "assessment_categories": [{"id": 4, "name": "Mobility", "order": 2,
        "assessment_series": [{"id": 3, "name": "Lower body", "order": 1,
            "description": "Hips and knees", "thumbnail_url": "https://cdn.test/s.png"}]}]})";

// This has the same id and exercise_id as kWorkoutCue but no created_at or updated_at, so the two
// cue texts are not interchangeable.
inline constexpr const char* kPrescriptionCue = R"({"id": 5, "exercise_id": 21,
    "label": "Breathe out"})";

// The media keys here have no _url ending, unlike those in kExerciseData. All the optional members
// hold values other than their defaults, so one that gets lost shows up.
inline constexpr const char* kPrescribedExercise = R"({"id": 21, "name": "Hip flexor stretch",
    "is_bilateral": true, "recommended_duration": 30, "exercise_video": "https://cdn.test/e.mp4",
    "exercise_image": "https://cdn.test/e.png", "exercise_audio_cue": "https://cdn.test/c.mp3",
    "exercise_audio_name": "https://cdn.test/n.mp3",
    "exercise_cues": [{"id": 5, "exercise_id": 21, "label": "Breathe out"}]})";

// The list key is prescribed_execises, letter for letter; any other spelling would be a different
// member. The exercise inside has duration 0, empty texts and no cues, which covers the default
// values that kPrescribedExercise leaves out.
inline constexpr const char* kBodySegmentExercise = R"({"body_segment_id": 6, "status": "flagged",
    "label": "Hips", "prescribed_execises": [{"id": 21, "name": "Hip flexor stretch",
        "is_bilateral": false, "recommended_duration": 0, "exercise_video": "",
        "exercise_image": "", "exercise_audio_cue": "", "exercise_audio_name": "",
        "exercise_cues": []}]})";

// The type text is matched with its capital letter: pageTypeFromText does not know "infographic"
// in lower case, for instance.
inline constexpr const char* kPage = R"({"type": "Prescription", "id": 21})";

// Both members are set here. The cases with only one of them, or neither, are built in
// RecordDefaultsTest.
inline constexpr const char* kReliefResponse = R"({"node_id": 12,
    "page": {"type": "Assessment", "id": 7}})";

inline constexpr const char* kEquipment = R"({"id": 1, "label": "Mat"})";

// Both times have three millisecond digits and a Z, the form formatIsoDateTime writes. A shorter
// "2024-03-06T00:00:00Z" would parse to the same instant but be formatted with .000, so the text
// would differ. The two dates differ so that swapping them is noticed.
inline constexpr const char* kWorkoutCue = R"({"id": 5, "exercise_id": 21, "label": "Brace",
    "created_at": "2024-03-05T08:09:10.123Z", "updated_at": "2024-03-06T00:00:00.000Z"})";

// The two cues are in a meaningful order: a test expects their labels back as "Brace", then
// "Hold".
inline constexpr const char* kExerciseData = R"({"id": 21, "name": "Plank", "is_bilateral": false,
    "tags": ["core"], "recommended_duration": 45, "exercise_video_url": "https://cdn.test/p.mp4",
    "exercise_image_url": "https://cdn.test/p.png", "exercise_equipment": [{"id": 1,
        "label": "Mat"}],
    "exercise_cues": [{"id": 5, "exercise_id": 21, "label": "Brace",
        "created_at": "2024-03-05T08:09:10.123Z", "updated_at": "2024-03-06T00:00:00.000Z"},
        {"id": 6, "exercise_id": 21, "label": "Hold",
        "created_at": "2024-03-05T08:09:10.123Z", "updated_at": "2024-03-06T00:00:00.000Z"}],
    "exercise_audio_cue_url": "https://cdn.test/pc.mp3",
    "exercise_audio_name_url": "https://cdn.test/pn.mp3"})";

// The exercise_id is the text "21" because the writer always emits text; the number 21 would also
// be read, but would come back quoted. The id inside exercise_data stays a number. A test also
// relies on block_name being "Main" before it nulls and then erases it.
inline constexpr const char* kWorkoutExercise = R"({"reps": 10, "rest": 15, "sets": 3,
    "duration": 40, "is_amrap": false, "is_timed": true, "exercise_id": "21",
    "exercise_type": "strength", "exercise_data": {"id": 21, "name": "Plank",
        "is_bilateral": false, "tags": [], "recommended_duration": 0, "exercise_video_url": "",
        "exercise_image_url": "", "exercise_equipment": [], "exercise_cues": [],
        "exercise_audio_cue_url": "", "exercise_audio_name_url": ""},
    "block_name": "Main"})";

// The exercise's block_name is null although the block around it is named "Main". The two are
// separate members, and the unset one has to be written as null again.
inline constexpr const char* kWorkoutBlock = R"({"exercises": [{"reps": 10, "rest": 15,
        "sets": 3, "duration": 40, "is_amrap": false, "is_timed": true, "exercise_id": "21",
        "exercise_type": "strength", "exercise_data": {"id": 21, "name": "Plank",
            "is_bilateral": false, "tags": [], "recommended_duration": 0,
            "exercise_video_url": "", "exercise_image_url": "", "exercise_equipment": [],
            "exercise_cues": [], "exercise_audio_cue_url": "", "exercise_audio_name_url": ""},
        "block_name": null}],
    "block_name": "Main", "number_of_repetitions": 2, "block_description": "Twice through"})";

// Equipment is listed here by label text, while kWorkoutTemplate lists it by number. The block has
// an empty exercise list, written out as [].
inline constexpr const char* kWorkoutTemplateBody = R"({"workout_name": "Core", "workout_blocks":
    [{"exercises": [], "block_name": "Warm-up", "number_of_repetitions": 1,
        "block_description": ""}],
    "workout_duration": 20, "workout_modality": "Strength", "workout_description": "Short",
    "workout_area_of_body": "Core", "required_equipment_labels": ["Mat"]})";

// This is the most deeply nested text: from the outer object down to the empty lists in
// exercise_data there are 8 levels, well inside the 64 that JsonDocument allows.
inline constexpr const char* kWorkout = R"({"id": 99, "workout_template_body": {
        "workout_name": "Core", "workout_blocks": [{"exercises": [{"reps": 10, "rest": 15,
            "sets": 3, "duration": 40, "is_amrap": false, "is_timed": true, "exercise_id": "21",
            "exercise_type": "strength", "exercise_data": {"id": 21, "name": "Plank",
                "is_bilateral": false, "tags": [], "recommended_duration": 0,
                "exercise_video_url": "", "exercise_image_url": "", "exercise_equipment": [],
                "exercise_cues": [], "exercise_audio_cue_url": "",
                "exercise_audio_name_url": ""},
            "block_name": null}], "block_name": "Main", "number_of_repetitions": 2,
            "block_description": ""}],
        "workout_duration": 20, "workout_modality": "Strength", "workout_description": "Short",
        "workout_area_of_body": "Core", "required_equipment_labels": []},
    "partner_id": 2, "created_at": "2024-03-05T08:09:10.000Z",
    "updated_at": "2024-03-05T08:09:10.000Z"})";

// These keys start with a capital letter, unlike the lower-case keys of the other objects.
// Duration lists numbers, the other two lists texts.
inline constexpr const char* kTemplateAttributes = R"({"Modality": ["Strength", "Yoga"],
    "Duration": [10, 20], "Area_of_body": ["Core"]})";

inline constexpr const char* kWorkoutTemplate = R"({"id": 12, "name": "Morning mini",
    "num_exercises": 5, "link_to_image": "https://cdn.test/m.png", "modality": "Yoga",
    "duration": 10, "area_of_body": "Full body", "equipment_needed": [1, 2],
    "tags": ["recommended"], "description": "Wake up"})";

// The template inside has id 12 like kWorkoutTemplate, but its optional texts and lists are empty,
// so the two constants cover the set and the default case.
inline constexpr const char* kWorkoutCategory = R"({"name": "Quick", "tags": ["short"],
    "workout_templates": [{"id": 12, "name": "Morning mini", "num_exercises": 5,
        "link_to_image": "", "modality": "Yoga", "duration": 10, "area_of_body": "",
        "equipment_needed": [], "tags": [], "description": ""}]})";

// An id of 0 is an ordinary value here and must not be taken for a missing one.
inline constexpr const char* kQuestionAnswer = R"({"id": 0, "question_id": 1,
    "description": "Mat", "value": "1", "selected": true})";

// The answers_selected text is a member of its own and agrees with the description of the one
// answer marked selected. A change to that answer should keep the two in step.
inline constexpr const char* kWorkoutQuestion = R"({"id": 1, "question": "What do you have?",
    "answers": [{"id": 0, "question_id": 1, "description": "Mat", "value": "1",
        "selected": true}],
    "expanded": false, "multiple_choice": true, "type": "Equipment",
    "icon": "assets/icons/equipment.svg", "answers_selected": "Mat"})";

} // namespace kelu::test::fixtures
