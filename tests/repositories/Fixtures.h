/*
 * Builds the JSON that canned servers answer with, from single records up to lists and nested
 * groups, with envelope() turning the finished value into response text. The functions share no
 * state, so a case can combine them freely. Names and labels are derived from the id, which lets a
 * test predict "Exercise 21" from 21 alone.
 */
#pragma once

// Small wire objects for the repository tests: only the members that matter to a case are
// parameters, the rest are fixed.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::test::repo {

using nlohmann::json;

// Stays an aggregate so that cases can write {.id = 3} and name just the fields they need.
// Designated initialisers must follow the declaration order.
struct AssessmentShape {
    std::int64_t id = 0;
    std::optional<std::int64_t> seriesId{};
    std::string thumbnail{};
    std::optional<std::int64_t> categoryId{};
};

inline json assessment(const AssessmentShape& shape) {
    // The single available value gets ten times the assessment's id: assessment 7 offers value 70.
    json a = {{"id", shape.id},
              {"partner_id", 2},
              {"label", "Assessment " + std::to_string(shape.id)},
              {"assessment_type", "Drop-down"},
              {"cues", json::array()},
              {"description", "About " + std::to_string(shape.id)},
              {"available_assessment_values", json::array({{{"id", shape.id * 10},
                                                            {"description", "Low"},
                                                            {"assessment_id", shape.id},
                                                            {"value", "1"}}})},
              {"is_bilateral", false}};
    if (!shape.thumbnail.empty())
        a["assessment_thumbnail"] = shape.thumbnail;
    // Absence has two spellings here: a missing series is sent as an explicit null, while a
    // missing category or an empty thumbnail leaves its key out.
    a["assessment_series_id"] = shape.seriesId ? json(*shape.seriesId) : json(nullptr);
    if (shape.categoryId)
        a["assessment_category_id"] = *shape.categoryId;
    return a;
}

inline json assessments(const std::vector<AssessmentShape>& shapes) {
    // Starting from an explicit array makes an empty input give [] where a default json would give
    // null.
    json list = json::array();
    for (const AssessmentShape& shape : shapes)
        list.push_back(assessment(shape));
    return list;
}

inline json userValue(std::int64_t id, std::int64_t assessmentId) {
    return {{"id", id},
            {"user_id", "u-1"},
            {"kelu_user_id", 9},
            {"partner_id", 2},
            {"assessment_id", assessmentId},
            {"value", "1"}};
}

// Record ids count up from 100 in input order, so {5, 6} gives record 100 for assessment 5 and
// record 101 for assessment 6.
inline json userValues(const std::vector<std::int64_t>& assessmentIds) {
    json list = json::array();
    std::int64_t id = 100;
    for (std::int64_t assessmentId : assessmentIds)
        list.push_back(userValue(id++, assessmentId));
    return list;
}

inline json serie(std::int64_t id, std::int64_t order = 0) {
    return {{"id", id},
            {"name", "Series " + std::to_string(id)},
            {"order", order},
            {"description", "Series about " + std::to_string(id)},
            {"thumbnail_url", "https://cdn.test/s" + std::to_string(id) + ".png"}};
}

inline json category(std::int64_t id, const std::string& name, std::int64_t order,
                     json series = json::array()) {
    return {{"id", id}, {"name", name}, {"order", order}, {"assessment_series", std::move(series)}};
}

// Both keys are present in the result; without top-level series the first one holds an empty
// array.
inline json dimensions(json categories, json topLevelSeries = json::array()) {
    return {{"assessment_series", std::move(topLevelSeries)},
            {"assessment_categories", std::move(categories)}};
}

inline json exercise(std::int64_t id) {
    return {{"id", id},
            {"name", "Exercise " + std::to_string(id)},
            {"is_bilateral", false},
            {"recommended_duration", 30},
            {"exercise_cues", json::array()}};
}

// An empty id list still gives a complete segment, with an empty exercise array. Cases use this
// for a segment that prescribes nothing.
inline json segment(std::int64_t id, const std::vector<std::int64_t>& exerciseIds) {
    json list = json::array();
    for (std::int64_t exerciseId : exerciseIds)
        list.push_back(exercise(exerciseId));
    return {{"body_segment_id", id},
            {"status", "flagged"},
            {"label", "Segment " + std::to_string(id)},
            {"prescribed_execises", std::move(list)}};
}

// {"result": value} as the service sends it.
inline std::string envelope(const json& value) {
    // The inner braces hold a string followed by a value, which nlohmann reads as a key and its
    // value, so this makes an object and not an array.
    return json{{"result", value}}.dump();
}

} // namespace kelu::test::repo
