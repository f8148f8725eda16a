/*
 * Sends requests to a running sandbox and checks status codes, the shape of answers and the
 * content behind them. The tests move from refusals, such as bad options, wrong keys and unknown
 * items, to the shape of good answers, and then to whether the content is varied enough for the
 * screens. Most requests use the fixture's helpers, which add the key and check the envelope. The
 * key test and the media fetches call a client directly, because there the key must be absent or
 * wrong.
 */
#include "SandboxFixture.h"

#include <functional>
#include <map>
#include <set>

namespace kelu::sandbox::test {
namespace {

// Adds nothing to the fixture; the separate name gives these tests a suite of their own in the
// report and for filters.
class SandboxEndpointsTest : public SandboxFixture {};

// A plain TEST, since both failures come from the constructor and no server has to run. The
// exception type tells the two apart: invalid_argument is a logic_error, so it can't pass for the
// runtime_error expected of the content directory.
TEST(SandboxServerOptions, RefusesAnEmptyKeyAndUnreadableContent) {
    EXPECT_THROW(SandboxServer(SandboxServer::Options{""}), std::invalid_argument);
    // The key is filled in here so that the content path is what the constructor objects to.
    EXPECT_THROW(SandboxServer(SandboxServer::Options{"k", "/nonexistent/content"}),
                 std::runtime_error);
}

// Crosses eight header cases with three paths, 24 requests in total, so that a path which skips
// the key check, or one that knows a single spelling of the header, shows up by name.
TEST_F(SandboxEndpointsTest, WrongOrMissingKeyIsRefusedUnderEitherHeaderSpelling) {
    struct Case {
        const char* name;
        httplib::Headers headers;
        int status;
    };
    // The accepted form is the scheme word, one space and the key; the refused cases leave out or
    // change some part of it.
    const std::string good = std::string("Apikey ") + kKey;
    // The suffix case catches a comparison that stops at the length of the real key, and the
    // empty-key case one that is content with the scheme alone.
    const std::vector<Case> cases = {
        {"no header", {}, 401},
        {"Authorization, wrong key", {{"Authorization", "Apikey wrong"}}, 401},
        {"authorization, wrong key", {{"authorization", "Apikey wrong"}}, 401},
        {"key without scheme", {{"Authorization", kKey}}, 401},
        {"empty key", {{"authorization", "Apikey "}}, 401},
        {"key with a suffix", {{"Authorization", good + "x"}}, 401},
        {"Authorization, right key", {{"Authorization", good}}, 200},
        {"authorization, right key", {{"authorization", good}}, 200},
    };
    // One path per client: the KeluApi one, the general client's, and the admin endpoint.
    const std::vector<std::pair<std::string, bool>> paths = {
        {"/api/v1/assessments", false},
        {"/api/v1/workout_templates/attributes", false},
        {"/__sandbox/reset", true}};
    for (const auto& [path, isPost] : paths) {
        for (const auto& c : cases) {
            // The client is called directly because the fixture's get and post would put the right
            // key on the request.
            auto res = isPost ? client->Post(path, c.headers, "", "application/json")
                              : client->Get(path, c.headers);
            // ASSERT ends the test here, since a Result without a response must not be
            // dereferenced below.
            ASSERT_TRUE(res) << path << " / " << c.name;
            EXPECT_EQ(res->status, c.status) << path << " / " << c.name;
            // A refusal still carries the JSON envelope, so a client can read its error_message in
            // the same way as from other answers.
            if (c.status == 401) {
                Json body = Json::parse(res->body);
                EXPECT_EQ(body["success"], false);
                EXPECT_EQ(body["error_message"], "Unauthorized");
            }
        }
    }
}

TEST_F(SandboxEndpointsTest, EveryEndpointAnswersWithTheEnvelopeAndTheRecordShape) {
    using Check = std::function<void(const Json&)>;
    auto arrayOf = [](std::vector<std::string> keys) -> Check {
        // The keys are captured by value because the check runs long after arrayOf has returned; a
        // reference to the parameter would dangle.
        return [keys](const Json& result) {
            // ASSERT returns from this lambda alone, which is why the lambda must return void. The
            // loop over the cases then goes on with the next one.
            ASSERT_TRUE(result.is_array());
            ASSERT_FALSE(result.empty());
            // The first element stands for the list, so the check for an empty array has to come
            // before this.
            for (const auto& key : keys) {
                EXPECT_TRUE(result[0].contains(key)) << key;
            }
        };
    };
    auto objectWith = [](std::vector<std::string> keys) -> Check {
        return [keys](const Json& result) {
            ASSERT_TRUE(result.is_object());
            for (const auto& key : keys) {
                EXPECT_TRUE(result.contains(key)) << key;
            }
        };
    };
    // The same id as in the post below, because arrayOf fails on an empty list and the values list
    // holds what this user has answered.
    const httplib::Params user = {{"user_id", "u-1"}};
    // Something to list in the values endpoint.
    postEnvelope("/api/v1/assessment_values",
                 Json::array({{{"user_id", "u-1"}, {"assessment_values", {{"302", "60+"}}}}}));

    struct Case {
        std::string path;
        httplib::Params params;
        Check check;
    };
    // The checks look at container types and key names, not at values, so content can be edited
    // freely as long as the ids used here, such as 101 and 1, still exist and the lists keep an
    // entry.
    const std::vector<Case> cases = {
        {"/api/v1/assessments",
         {},
         arrayOf({"id", "partner_id", "label", "assessment_type", "cues", "description",
                  "available_assessment_values", "is_bilateral"})},
        {"/api/v1/assessments/101", {}, objectWith({"id", "label", "assessment_type"})},
        {"/api/v1/assessments_dimensions",
         {},
         objectWith({"assessment_series", "assessment_categories"})},
        {"/api/v1/assessment_values", user,
         arrayOf({"id", "user_id", "kelu_user_id", "partner_id", "assessment_id", "value"})},
        {"/api/v1/body_segments/body_segment_exercises",
         {{"user_id", "u-1"}, {"exclude_all_equipment", "true"}},
         arrayOf({"body_segment_id", "status", "label", "prescribed_execises"})},
        {"/api/v1/partner_exercises/1",
         {},
         objectWith({"id", "name", "is_bilateral", "exercise_cues"})},
        {"/api/v1/exercises/equipment", {}, arrayOf({"id", "label"})},
        {"/api/v1/workout_templates/attributes",
         {},
         objectWith({"Modality", "Duration", "Area_of_body"})},
        {"/api/v1/workout_templates/list", user,
         arrayOf({"id", "name", "num_exercises", "modality", "duration"})},
        {"/api/v1/workout_templates/1/generate_workout", user,
         objectWith({"id", "workout_template_body", "partner_id", "created_at", "updated_at"})},
        {"/api/v1/workout_templates/generate_workout_from_attributes",
         {{"duration", "15"}, {"modality", "Mobility"}, {"user_id", "u-1"}},
         objectWith({"id", "workout_template_body"})},
        {"/api/v1/movement_health/score", user, objectWith({"movement_health_score"})},
        {"/api/v1/body_segments/user_body_flags", user,
         arrayOf({"body_segment_id", "status", "label"})},
    };
    for (const auto& c : cases) {
        // Puts the path into failures raised inside the check lambdas, which don't know which case
        // they run for.
        SCOPED_TRACE(c.path);
        auto res = get(c.path, c.params);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
        // The literal text {base} must not reach a client; the media links in the answers start
        // with the server's real base URL.
        EXPECT_EQ(res->body.find("{base}"), std::string::npos);
        Json envelope = envelopeOf(res, c.path);
        EXPECT_EQ(envelope["success"], true);
        // The member must be there on success too, but its value is left open.
        EXPECT_TRUE(envelope.contains("error_message"));
        c.check(envelope["result"]);
    }
    // Kept out of the table because it is a POST with a JSON body, while the table's cases go
    // through get. Node 0 asks for the first page of the flow, which here is node 11.
    Json relief = postEnvelope("/api/v1/relief/1/next_page",
                               {{"current_node", 0}, {"assessment_values", Json::object()}});
    EXPECT_EQ(relief["result"],
              Json({{"node_id", 11}, {"page", {{"type", "Assessment"}, {"id", 301}}}}));
}

TEST_F(SandboxEndpointsTest, UnknownItemsAndMissingUserAreFailures) {
    struct Case {
        std::string path;
        httplib::Params params;
        int status;
    };
    // An unknown id or path gives 404, a missing or empty user_id gives 400. The case for template
    // 999 sends a user so that the 404 can't be hidden by a 400. The Power case has no user; with
    // one, the same query is a 200 answer whose success is false, as the workout test below shows.
    const std::vector<Case> cases = {
        {"/api/v1/assessments/999", {}, 404},
        {"/api/v1/partner_exercises/999", {}, 404},
        {"/api/v1/workout_templates/999/generate_workout", {{"user_id", "u"}}, 404},
        {"/api/v1/no_such_endpoint", {}, 404},
        {"/api/v1/assessment_values", {}, 400},
        {"/api/v1/movement_health/score", {{"user_id", ""}}, 400},
        {"/api/v1/workout_templates/list", {}, 400},
        {"/api/v1/workout_templates/generate_workout_from_attributes",
         {{"modality", "Power"}},
         400},
    };
    for (const auto& c : cases) {
        auto res = get(c.path, c.params);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path;
        Json body = Json::parse(res->body, nullptr, false);
        EXPECT_EQ(body["success"], false) << c.path << ": " << res->body;
    }
}

// Every media URL in the content must name a committed file and be served with its type; the
// content must offer every screen what it shows.
TEST_F(SandboxEndpointsTest, ContentCoversEveryScreenAndItsMediaExists) {
    // The lists are fetched once; the checks look for variety in them, and all but flags are
    // walked again at the end for media links. Each variable holds a copy of the result, so it
    // outlives the temporary envelope.
    Json assessments = getEnvelope("/api/v1/assessments")["result"];
    Json dimensions = getEnvelope("/api/v1/assessments_dimensions")["result"];
    Json templates = getEnvelope("/api/v1/workout_templates/list", {{"user_id", "u"}})["result"];
    Json flags = getEnvelope("/api/v1/body_segments/user_body_flags", {{"user_id", "u"}})["result"];
    Json segments = getEnvelope("/api/v1/body_segments/body_segment_exercises",
                                {{"user_id", "u"}, {"exclude_all_equipment", "true"}})["result"];

    // Notes what occurs anywhere in the list and judges after the loop, as a single entry can't
    // show every kind.
    std::set<std::string> types;
    bool bilateral = false, choiceWithVideo = false, choiceWithoutVideo = false;
    for (const auto& a : assessments) {
        types.insert(a["assessment_type"].get<std::string>());
        bilateral = bilateral || a["is_bilateral"].get<bool>();
        // A question without the assessment_video key counts as one without a video. A null there
        // would throw, because value() falls back on its default just for a missing key.
        if (a["assessment_type"] == "Multiple Choice") {
            (a.value("assessment_video", "").empty() ? choiceWithoutVideo : choiceWithVideo) = true;
        }
        if (a["assessment_type"] == "Discrete slider") {
            for (const auto& v : a["available_assessment_values"]) {
                EXPECT_FALSE(v.value("assessment_value_image", "").empty()) << a["label"];
            }
        }
    }
    // Equality works both ways: a kind that vanishes from the content fails, and so does a new
    // kind that this set doesn't name.
    EXPECT_EQ(types, (std::set<std::string>{"Drop-down", "Multiple Choice", "Discrete slider",
                                            "Video-Slider"}));
    EXPECT_TRUE(bilateral);
    EXPECT_TRUE(choiceWithVideo);
    EXPECT_TRUE(choiceWithoutVideo);

    bool withSeries = false, withoutSeries = false;
    for (const auto& category : dimensions["assessment_categories"]) {
        (category["assessment_series"].empty() ? withoutSeries : withSeries) = true;
    }
    EXPECT_TRUE(withSeries);
    EXPECT_TRUE(withoutSeries);

    std::set<std::string> colours;
    for (const auto& flag : flags) {
        colours.insert(flag["status"].get<std::string>());
    }
    EXPECT_GE(flags.size(), 5u);
    // User u has posted no answers, so the default flags alone must show the three colours.
    EXPECT_EQ(colours, (std::set<std::string>{"GREEN", "YELLOW", "RED"}));
    int segmentsWithSeveral = 0;
    for (const auto& segment : segments) {
        // The comparison adds 0 or 1, so this counts the segments with two or more exercises.
        segmentsWithSeveral += segment["prescribed_execises"].size() >= 2;
    }
    EXPECT_GE(segmentsWithSeveral, 2);

    bool tagged = false, pictured = false, unpictured = false;
    // The loop variable is const, so the tags and link_to_image keys must exist in each template.
    // A template without a picture holds something other than a string there, such as null.
    for (const auto& t : templates) {
        tagged = tagged || !t["tags"].empty();
        (t["link_to_image"].is_string() ? pictured : unpictured) = true;
    }
    EXPECT_TRUE(tagged && pictured && unpictured);
    Json workout = getEnvelope("/api/v1/workout_templates/3/generate_workout",
                               {{"user_id", "u"}})["result"]["workout_template_body"];
    // With a single block the next line would still fail cleanly: indexing a non-const array past
    // its end appends null, which isn't 3.
    EXPECT_GE(workout["workout_blocks"].size(), 2u);
    EXPECT_EQ(workout["workout_blocks"][1]["number_of_repetitions"], 3);

    // Collect every URL the service hands out and fetch it.
    std::set<std::string> urls;
    // A std::function, because the lambda has to call itself by name. It keeps strings that start
    // with the server's own media address and cuts off the base, so base + "/media/squat.mp4" is
    // stored as /media/squat.mp4. The set drops repeats, and strings of other kinds are passed
    // over.
    std::function<void(const Json&)> collect = [&](const Json& json) {
        if (json.is_string() && json.get<std::string>().starts_with(base + "/media/")) {
            urls.insert(json.get<std::string>().substr(base.size()));
        } else if (json.is_structured()) {
            // Iterating a JSON object yields its values, so one loop serves arrays and objects
            // alike.
            for (const auto& child : json) {
                collect(child);
            }
        }
    };
    for (const Json* json : {&assessments, &dimensions, &templates, &segments, &workout}) {
        collect(*json);
    }
    // Exercises are fetched one by one, and getEnvelope insists on status 200, so a gap in the ids
    // 1 to 12 fails here.
    for (int id = 1; id <= 12; ++id) {
        collect(getEnvelope("/api/v1/partner_exercises/" + std::to_string(id))["result"]);
    }
    // Guards against an empty sweep: if the prefix test in collect stopped matching, the loop
    // below would fetch nothing and pass.
    EXPECT_GE(urls.size(), 40u);
    // Sends no key, since media are served without one.
    httplib::Client media(base);
    for (const auto& path : urls) {
        auto res = media.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
        const std::string type = res->get_header_value("Content-Type");
        // Paths that are neither .mp4 nor .png are taken for audio, so a new kind of media file
        // needs a branch of its own here.
        if (path.ends_with(".mp4")) {
            EXPECT_EQ(type, "video/mp4") << path;
        } else if (path.ends_with(".png")) {
            EXPECT_EQ(type, "image/png") << path;
        } else {
            EXPECT_EQ(type, "audio/mpeg") << path;
        }
    }
}

// The workout pages need: lengths, areas and focuses to choose from, enough equipment, templates
// to group, and workouts whose blocks repeat, share a name and hold a four-set exercise; some
// answers find no workout.
TEST_F(SandboxEndpointsTest, WorkoutContentCoversTheBuilderThePreMadePageAndTheSession) {
    Json attributes = getEnvelope("/api/v1/workout_templates/attributes")["result"];
    EXPECT_GE(attributes["Duration"].size(), 3u);
    EXPECT_GE(attributes["Area_of_body"].size(), 3u);
    EXPECT_GE(attributes["Modality"].size(), 3u);
    EXPECT_GE(getEnvelope("/api/v1/exercises/equipment")["result"].size(), 5u);

    Json recommended = getEnvelope("/api/v1/workout_templates/list",
                                   {{"user_id", "u"}, {"tags", "recommended"}})["result"];
    EXPECT_GE(recommended.size(), 1u);
    std::map<std::string, int> tagCounts;
    const Json all = getEnvelope("/api/v1/workout_templates/list", {{"user_id", "u"}})["result"];
    for (const auto& t : all) {
        for (const auto& tag : t["tags"]) {
            ++tagCounts[tag.get<std::string>()];
        }
    }
    // Indexing the map yields 0 for a tag that was not seen, so a missing tag fails the comparison
    // in the normal way.
    EXPECT_GE(tagCounts["mobility"], 2) << "a category can hold several templates";
    EXPECT_GE(tagCounts["quick"], 2);

    std::set<std::int64_t> repetitions;
    bool sameNameInARow = false, fourSets = false;
    // These are the six ids that the list endpoint returns; a template added to the content is not
    // looked at until the bound is raised.
    for (int id = 1; id <= 6; ++id) {
        Json body =
            getEnvelope("/api/v1/workout_templates/" + std::to_string(id) + "/generate_workout",
                        {{"user_id", "u"}})["result"]["workout_template_body"];
        // Declared inside the loop over workouts so that the last block of one is not compared
        // with the first block of the next.
        std::string previous;
        for (const auto& block : body["workout_blocks"]) {
            repetitions.insert(block["number_of_repetitions"].get<std::int64_t>());
            // The comparison must come before previous is overwritten, or each block would match
            // itself.
            sameNameInARow = sameNameInARow || block["block_name"] == previous;
            previous = block["block_name"].get<std::string>();
            for (const auto& exercise : block["exercises"]) {
                fourSets = fourSets || exercise["sets"] == 4;
            }
        }
    }
    EXPECT_TRUE(repetitions.contains(2) && repetitions.contains(3));
    EXPECT_TRUE(sameNameInARow);
    EXPECT_TRUE(fourSets);

    // Returns the whole envelope rather than the result, so that callers can also test success.
    auto generated = [&](std::vector<std::pair<std::string, std::string>> query) {
        httplib::Params params(query.begin(), query.end());
        return getEnvelope("/api/v1/workout_templates/generate_workout_from_attributes", params);
    };
    Json mobility = generated({{"duration", "15"}, {"modality", "Mobility"}, {"user_id", "u"}});
    // Equipment is sent with its id both in the brackets and as the value. Id 3 is the Resistance
    // Band that the upper-body template needs; without it this query falls back on another
    // strength workout.
    Json strength = generated({{"duration", "45"},
                               {"area_of_body", "Upper Body"},
                               {"modality", "Strength"},
                               {"user_id", "u"},
                               {"available_equipment[3]", "3"}});
    EXPECT_EQ(mobility["success"], true);
    EXPECT_EQ(strength["success"], true);
    EXPECT_NE(mobility["result"]["workout_template_body"]["workout_name"],
              strength["result"]["workout_template_body"]["workout_name"])
        << "the answers choose the workout";
    // Finding no workout is still a 200 answer, which getEnvelope requires; the failure is told by
    // success alone.
    EXPECT_EQ(generated({{"modality", "Power"}, {"user_id", "u"}})["success"], false);
}

} // namespace
} // namespace kelu::sandbox::test
