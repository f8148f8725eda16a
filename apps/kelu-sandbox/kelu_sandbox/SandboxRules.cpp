/*
 * Computes the sandbox's answers from the loaded content and the arguments of the call, keeping
 * nothing between calls. Grading builds upwards: one answer becomes a severity, the severities of
 * a segment become its status, and the prescriptions, body flags and score start from that status,
 * so for equal answers they agree. The relief and workout methods read the content directly and
 * work on copies of its records, which leaves the shared content unchanged. Ids that lead to no
 * exercise, assessment or piece of equipment are skipped, while a required member that is absent
 * makes at() throw to the caller.
 */
#include "kelu_sandbox/SandboxRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace kelu::sandbox {

namespace {

using Json = SandboxRules::Json;

// The text must be a number from its first character to its last: from_chars stops at what it
// cannot read, so "12s" leaves ptr short of the end and gives none, as do " 12", "+12" and a
// number too large for 64 bits. "-3" does parse, which is why the callers test the sign.
std::optional<std::int64_t> parseWhole(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A record without "assessment_type" counts as a choice assessment, and both callers then read its
// "available_assessment_values" with at(), so that member has to exist.
bool isVideoSlider(const Json& assessment) {
    return assessment.value("assessment_type", "") == "Video-Slider";
}

// A status other than GREEN and YELLOW scores like RED. This includes a "default_status" spelled
// differently, because segmentStatus() passes that text on as it stands.
int statusPoints(const std::string& status) {
    if (status == "GREEN") {
        return 100;
    }
    if (status == "YELLOW") {
        return 60;
    }
    return 20;
}

// With both end iterators given, std::equal also compares the lengths, so a mere prefix does not
// match. The casts are needed because std::tolower is undefined for negative values, which a plain
// char can hold.
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// Grades the three possible sides with one lambda and keeps the highest grade. Sides that are
// absent or cannot be graded are passed over: a left side of 0.25 beside an unknown right one
// still gives 0.25. The result is empty when no side could be graded.
std::optional<double> SandboxRules::severity(const Json& assessment,
                                             const AnswerStore::Answer& answer) const {
    auto grade = [&](const std::optional<std::string>& value) -> std::optional<double> {
        if (!value) {
            return std::nullopt;
        }
        if (isVideoSlider(assessment)) {
            auto seconds = parseWhole(*value);
            if (!seconds || *seconds < 0) {
                return std::nullopt;
            }
            // With 4 seconds as the full scale, 1 second gives 0.25, 3 seconds give 0.75, and 4 or
            // more give 1.
            return std::min(1.0, static_cast<double>(*seconds) / kVideoSliderFullSeconds);
        }
        const auto& values = assessment.at("available_assessment_values");
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i].value("value", "") == *value) {
                // Among five values the third has i = 2 and gives 2 / 4 = 0.5. A list with a
                // single value would divide 0 by 0, so that value counts as 0.
                return values.size() < 2
                           ? 0.0
                           : static_cast<double>(i) / static_cast<double>(values.size() - 1);
            }
        }
        return std::nullopt;
    };
    std::optional<double> worst;
    for (const auto* side : {&answer.value, &answer.leftValue, &answer.rightValue}) {
        if (auto graded = grade(*side)) {
            // Grades are never negative, so starting from 0 cannot hide one. The assignment also
            // happens for a grade of 0, which keeps "graded as fine" apart from "not graded".
            worst = std::max(worst.value_or(0.0), *graded);
        }
    }
    return worst;
}

// Uses the same two branches as severity(), and the two must stay in step: a value let in here
// that severity() could not grade would silently drop out of the segment's mean.
bool SandboxRules::acceptsValue(const Json& assessment, const std::string& value) const {
    if (isVideoSlider(assessment)) {
        auto seconds = parseWhole(value);
        return seconds && *seconds >= 0;
    }
    const auto& values = assessment.at("available_assessment_values");
    return std::any_of(values.begin(), values.end(),
                       [&](const Json& offered) { return offered.value("value", "") == value; });
}

// An assessment enters the mean when it is answered, present in the content and gradable. The
// others are left out rather than counted as 0, so an open assessment neither improves nor worsens
// the segment.
std::string SandboxRules::segmentStatus(const Json& segment, const Answers& answers) const {
    double total = 0;
    int graded = 0;
    for (const auto& id : segment.at("assessment_ids")) {
        auto answer = answers.find(id.get<std::int64_t>());
        const Json* assessment = m_content.assessment(id.get<std::int64_t>());
        if (answer == answers.end() || assessment == nullptr) {
            continue;
        }
        if (auto value = severity(*assessment, answer->second)) {
            total += *value;
            ++graded;
        }
    }
    // Returning here also keeps the division below from being 0 / 0.
    if (graded == 0) {
        return segment.at("default_status").get<std::string>();
    }
    double mean = total / graded;
    // Both limits belong to the worse status. Severities 0 and 0.5 have the mean 0.25 and give
    // GREEN, 0 and 1 give 0.5 and YELLOW, 0.5 and 1 give 0.75 and RED.
    if (mean < 1.0 / 3.0) {
        return "GREEN";
    }
    return mean < 2.0 / 3.0 ? "YELLOW" : "RED";
}

namespace {

// Members of an exercise record that only the workout endpoints send.
bool workoutOnly(const std::string& key) {
    return key == "tags" || key == "equipment_ids";
}

} // namespace

// The result keeps the member order of the content, because ordered_json stores members as
// inserted. bodySegmentExercisesText() filters with the same workoutOnly(), so an exercise looks
// alike from both endpoints.
Json SandboxRules::prescribedExercise(const Json& exercise) const {
    Json result = Json::object();
    for (const auto& [key, value] : exercise.items()) {
        if (!workoutOnly(key)) {
            result[key] = value;
        }
    }
    return result;
}

// Written straight from the content, the same text as the records' dump: built as a JSON value
// first, a long list copied every exercise, wrote it and freed it again, and the stand-in took
// longer to answer than the module to read the answer.
std::string SandboxRules::bodySegmentExercisesText(const Answers& answers,
                                                   bool excludeEquipment) const {
    std::string out = "[";
    for (const auto& segment : m_content.bodySegments()) {
        const std::string status = segmentStatus(segment, answers);
        // The text starts with the bracket alone, so a length above 1 means a segment has been
        // written and a comma is due.
        if (out.size() > 1) {
            out += ',';
        }
        // Values go through dump(), which adds the quotes and escapes special characters. Joining
        // a label in directly would break the JSON as soon as it held a quote.
        out += R"({"body_segment_id":)" + segment.at("body_segment_id").dump() + R"(,"status":)" +
               Json(status).dump() + R"(,"label":)" + segment.at("label").dump() +
               R"(,"prescribed_execises":[)";
        bool first = true;
        if (status != "GREEN") {
            for (const auto& id : segment.at("exercise_ids")) {
                const Json* exercise = m_content.exercise(id.get<std::int64_t>());
                if (exercise == nullptr) {
                    continue;
                }
                const auto equipment = exercise->find("equipment_ids");
                // A missing "equipment_ids" and an empty list both mean that no equipment is
                // needed, so such an exercise stays in.
                if (excludeEquipment && equipment != exercise->end() && !equipment->empty()) {
                    continue;
                }
                // The comma goes out together with the opening brace, after the checks that may
                // skip the exercise, so a skipped one leaves no stray comma. firstMember does the
                // same for the members below.
                out += first ? "{" : ",{";
                first = false;
                bool firstMember = true;
                for (const auto& [key, value] : exercise->items()) {
                    if (workoutOnly(key)) {
                        continue;
                    }
                    if (!firstMember) {
                        out += ',';
                    }
                    firstMember = false;
                    out += Json(key).dump() + ':' + value.dump();
                }
                out += '}';
            }
        }
        out += "]}";
    }
    out += ']';
    return out;
}

Json SandboxRules::bodyFlags(const Answers& answers) const {
    Json result = Json::array();
    for (const auto& segment : m_content.bodySegments()) {
        result.push_back({{"body_segment_id", segment.at("body_segment_id")},
                          {"status", segmentStatus(segment, answers)},
                          {"label", segment.at("label")}});
    }
    return result;
}

Json SandboxRules::healthScore(const Answers& answers) const {
    const auto& segments = m_content.bodySegments();
    // An empty list has no mean. Without this return the division below would be 0 / 0.
    if (segments.empty()) {
        return {{"movement_health_score", nullptr}};
    }
    double points = 0;
    for (const auto& segment : segments) {
        points += statusPoints(segmentStatus(segment, answers));
    }
    // std::lround rounds to the nearest whole number: GREEN, GREEN and YELLOW give 260 / 3 =
    // 86.67, sent as 87. The score lies between 20 and 100.
    auto score =
        static_cast<std::int64_t>(std::lround(points / static_cast<double>(segments.size())));
    return {{"movement_health_score", score}};
}

// `currentNode` is the node the client is leaving, and the next one is found by its place in the
// list, not by counting ids up. With nodes 10, 20 and 30, current node 0 leads to 10, 10 leads to
// 20, and 30 leads to the end.
SandboxRules::ReliefStep
SandboxRules::nextReliefPage(std::int64_t reliefId, std::int64_t currentNode,
                             const std::map<std::string, std::string>& values) const {
    auto flow = m_content.relief().find(std::to_string(reliefId));
    if (flow == m_content.relief().end()) {
        return {404, nullptr, "Relief not found"};
    }
    const auto& nodes = flow->at("nodes");
    std::size_t next = 0;
    // Because 0 means the start and is not looked up, a node in the content needs an id other than
    // 0 for a client to move on from it.
    if (currentNode != 0) {
        auto at = std::find_if(nodes.begin(), nodes.end(), [&](const Json& node) {
            return node.at("node_id").get<std::int64_t>() == currentNode;
        });
        if (at == nodes.end()) {
            return {400, nullptr, "Unknown node " + std::to_string(currentNode)};
        }
        next = static_cast<std::size_t>(std::distance(nodes.begin(), at)) + 1;
    }
    // Reached after the last node, and also at the start of a flow without nodes. The end is a
    // normal 200 answer with both members null, not an error.
    if (next >= nodes.size()) {
        return {200, {{"node_id", nullptr}, {"page", nullptr}}, {}};
    }
    const auto& node = nodes[next];
    // A copy, since the id may be replaced below and the content serves other requests too.
    Json page = node.at("page");
    if (auto choice = node.find("by_answer"); choice != node.end()) {
        auto answer = values.find(std::to_string(choice->at("assessment_id").get<std::int64_t>()));
        if (answer != values.end()) {
            const auto& ids = choice->at("ids");
            // If the assessment was not answered, or the node lists no id for the answer given,
            // the page keeps the id it has in the content.
            if (auto id = ids.find(answer->second); id != ids.end()) {
                page["id"] = *id;
            }
        }
    }
    return {200, {{"node_id", node.at("node_id")}, {"page", page}}, {}};
}

// An entry is listed when it carries at least one of the asked tags, compared with case. An empty
// `tags` turns the filter off.
Json SandboxRules::templates(const std::vector<std::string>& tags) const {
    Json result = Json::array();
    for (const auto& entry : m_content.workoutTemplates()) {
        if (!tags.empty()) {
            const auto own = entry.value("tags", Json::array());
            bool tagged = std::any_of(own.begin(), own.end(), [&](const Json& tag) {
                return std::find(tags.begin(), tags.end(), tag.get<std::string>()) != tags.end();
            });
            if (!tagged) {
                continue;
            }
        }
        // The plan is erased from the copy; workout() still reads it from the content.
        Json listed = entry;
        listed.erase("workout");
        result.push_back(std::move(listed));
    }
    return result;
}

// Builds the form of an exercise that workouts carry: equipment ids become whole equipment
// records, and media members get their "_url" names. Optional members fall back to an empty value
// or 0, while "id", "name", "is_bilateral" and "exercise_cues" must be present.
Json SandboxRules::exerciseData(const Json& exercise) const {
    Json equipment = Json::array();
    for (const auto& id : exercise.value("equipment_ids", Json::array())) {
        for (const auto& piece : m_content.equipment()) {
            if (piece.at("id") == id) {
                equipment.push_back(piece);
            }
        }
    }
    Json cues = Json::array();
    for (const auto& cue : exercise.at("exercise_cues")) {
        Json dated = cue;
        // Both dates are one constant, overwriting what the cue may hold, so the same exercise
        // gives the same data on each run.
        dated["created_at"] = kContentDate;
        dated["updated_at"] = kContentDate;
        cues.push_back(std::move(dated));
    }
    return {{"id", exercise.at("id")},
            {"name", exercise.at("name")},
            {"is_bilateral", exercise.at("is_bilateral")},
            {"tags", exercise.value("tags", Json::array())},
            {"recommended_duration", exercise.value("recommended_duration", Json(0))},
            {"exercise_video_url", exercise.value("exercise_video", "")},
            {"exercise_image_url", exercise.value("exercise_image", "")},
            {"exercise_equipment", equipment},
            {"exercise_cues", cues},
            {"exercise_audio_cue_url", exercise.value("exercise_audio_cue", "")},
            {"exercise_audio_name_url", exercise.value("exercise_audio_name", "")}};
}

// Expands the plan stored in a template into a full workout. The id and the time come from the
// caller, so this method itself stays deterministic.
Json SandboxRules::workout(const Json& workoutTemplate, std::int64_t workoutId,
                           const std::string& createdAt) const {
    const Json& plan = workoutTemplate.at("workout");
    Json blocks = Json::array();
    for (const auto& block : plan.at("workout_blocks")) {
        Json exercises = Json::array();
        for (const auto& entry : block.at("exercises")) {
            const Json* exercise = m_content.exercise(entry.at("exercise_id").get<std::int64_t>());
            // The unknown exercise is dropped but its block is kept, even if no exercises remain
            // in it.
            if (exercise == nullptr) {
                continue;
            }
            // Starting from the plan's entry carries its other members over unchanged.
            Json item = entry;
            // The service writes exercise ids as text; the reader takes either form.
            item["exercise_id"] = std::to_string(entry.at("exercise_id").get<std::int64_t>());
            item["exercise_data"] = exerciseData(*exercise);
            item["block_name"] = block.at("block_name");
            exercises.push_back(std::move(item));
        }
        blocks.push_back({{"exercises", exercises},
                          {"block_name", block.at("block_name")},
                          {"number_of_repetitions", block.at("number_of_repetitions")},
                          {"block_description", block.value("block_description", "")}});
    }
    Json labels = Json::array();
    for (const auto& id : workoutTemplate.value("equipment_needed", Json::array())) {
        for (const auto& piece : m_content.equipment()) {
            if (piece.at("id") == id) {
                labels.push_back(piece.at("label"));
            }
        }
    }
    // The plan's own name and description win over the template's. The template still needs a
    // "name" even when the plan has one, because the fallback argument is evaluated before value()
    // runs.
    Json body = {
        {"workout_name", plan.value("workout_name", workoutTemplate.at("name").get<std::string>())},
        {"workout_blocks", blocks},
        {"workout_duration", workoutTemplate.at("duration")},
        {"workout_modality", workoutTemplate.at("modality")},
        {"workout_description",
         plan.value("workout_description", workoutTemplate.value("description", ""))},
        {"workout_area_of_body", workoutTemplate.value("area_of_body", "")},
        {"required_equipment_labels", labels}};
    return {{"id", workoutId},
            {"workout_template_body", body},
            {"partner_id", workoutTemplate.value("partner_id", Json(7))},
            {"created_at", createdAt},
            {"updated_at", createdAt}};
}

// Modality and equipment are filters, while body area and duration only rank what is left, so an
// area that no template covers still gives a workout. The returned pointer leads into the content
// and is valid no longer than the content; nullptr means nothing passed the filters.
const Json* SandboxRules::matchTemplate(const std::optional<std::string>& modality,
                                        const std::optional<std::string>& areaOfBody,
                                        std::optional<std::int64_t> duration,
                                        const std::set<std::int64_t>& equipment) const {
    const Json* best = nullptr;
    std::pair<int, std::int64_t> bestRank{std::numeric_limits<int>::max(), 0};
    for (const auto& entry : m_content.workoutTemplates()) {
        if (modality && !equalsIgnoringCase(entry.at("modality").get<std::string>(), *modality)) {
            continue;
        }
        // all_of is true for an empty list, so a template that needs no equipment passes whatever
        // the user has.
        const auto needed = entry.value("equipment_needed", Json::array());
        bool equipped = std::all_of(needed.begin(), needed.end(), [&](const Json& id) {
            return equipment.contains(id.get<std::int64_t>());
        });
        if (!equipped) {
            continue;
        }
        // A wish that was not given costs nothing. With neither area nor duration, all ranks are
        // {0, 0} and the first template that passed the filters wins.
        int areaMiss =
            areaOfBody && !equalsIgnoringCase(entry.value("area_of_body", ""), *areaOfBody);
        std::int64_t distance =
            duration ? std::abs(entry.at("duration").get<std::int64_t>() - *duration) : 0;
        // Pairs compare their first member first, so the area outweighs the duration. Asked for 30
        // minutes, a template of 50 minutes with the right area ranks {0, 20} and beats one of 30
        // minutes with the wrong area at {1, 0}. The strict comparison keeps the earlier entry on
        // a tie.
        std::pair<int, std::int64_t> rank{areaMiss, distance};
        if (best == nullptr || rank < bestRank) {
            best = &entry;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace kelu::sandbox
