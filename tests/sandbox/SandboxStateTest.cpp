/*
 * Checks what the sandbox remembers and works out for a user: posted answers, the flags, score and
 * exercises that follow from them, the relief flows and the choice of a workout. Tests post
 * answers built with submit and read the effects back through helpers that turn envelopes into
 * values easy to compare. Answers are kept by user id, so different names in a test show that
 * users stay apart. The relief flows work differently: the caller sends its current node and its
 * answers with each request.
 */
#include "SandboxFixture.h"

#include <map>

namespace kelu::sandbox::test {
namespace {

class SandboxStateTest : public SandboxFixture {
protected:
    // Builds a submission for one user, an array with a single object. The values map an
    // assessment id, written as text, to a string or to a pair of left_value and right_value.
    Json submit(const std::string& userId, const Json& values) {
        return Json::array({{{"user_id", userId}, {"assessment_values", values}}});
    }

    Json valuesOf(const std::string& userId) {
        return getEnvelope("/api/v1/assessment_values", {{"user_id", userId}})["result"];
    }

    // Keyed by segment label. A test that asks for a label the service didn't send gets an empty
    // string, and its comparison fails without a crash.
    std::map<std::string, std::string> flagsOf(const std::string& userId) {
        std::map<std::string, std::string> flags;
        // Held in a variable: a range over a member of a temporary would dangle.
        const Json envelope =
            getEnvelope("/api/v1/body_segments/user_body_flags", {{"user_id", userId}});
        for (const auto& flag : envelope["result"]) {
            flags[flag["label"].get<std::string>()] = flag["status"].get<std::string>();
        }
        return flags;
    }

    Json scoreOf(const std::string& userId) {
        return getEnvelope("/api/v1/movement_health/score",
                           {{"user_id", userId}})["result"]["movement_health_score"];
    }

    // Keeps the order of the answer, segment by segment, and keeps repeats; tests compare the
    // whole list or look at its front.
    std::vector<std::string> prescribedNames(const std::string& userId,
                                             const std::string& exclude) {
        std::vector<std::string> names;
        const Json envelope =
            getEnvelope("/api/v1/body_segments/body_segment_exercises",
                        {{"user_id", userId}, {"exclude_all_equipment", exclude}});
        for (const auto& segment : envelope["result"]) {
            for (const auto& exercise : segment["prescribed_execises"]) {
                names.push_back(exercise["name"].get<std::string>());
            }
        }
        return names;
    }

    // Uses post rather than postEnvelope because some steps are meant to end in 404 or 400. Status
    // and body are packed into one Json so that a test can check either in a single expression.
    Json relief(int reliefId, int node, const Json& values) {
        auto res = post("/api/v1/relief/" + std::to_string(reliefId) + "/next_page",
                        Json({{"current_node", node}, {"assessment_values", values}}).dump());
        EXPECT_TRUE(res);
        return res ? Json{{"status", res->status}, {"body", Json::parse(res->body)}} : Json{};
    }
};

TEST_F(SandboxStateTest, PostedAnswersAppearInTheUsersValues) {
    // A user the server has not met has an empty list and is not an error.
    EXPECT_EQ(valuesOf("ana"), Json::array());
    // One post covers both forms of answer: 302 takes plain text and 301 a value for each side.
    postEnvelope("/api/v1/assessment_values",
                 submit("ana", {{"302", "30-60"},
                                {"301", {{"left_value", "flat"}, {"right_value", "high"}}}}));
    postEnvelope("/api/v1/assessment_values", submit("ben", {{"103", "2"}}));

    Json ana = valuesOf("ana");
    ASSERT_EQ(ana.size(), 2u);
    // Indexed by assessment so that the checks below don't depend on the order of the list.
    std::map<std::int64_t, Json> byAssessment;
    for (const auto& value : ana) {
        EXPECT_EQ(value["user_id"], "ana");
        EXPECT_EQ(value["partner_id"], 7);
        byAssessment[value["assessment_id"].get<std::int64_t>()] = value;
    }
    // A plain answer fills value and leaves the sides null; a two-sided one does the reverse.
    EXPECT_EQ(byAssessment[302]["value"], "30-60");
    EXPECT_TRUE(byAssessment[302]["left_value"].is_null());
    EXPECT_TRUE(byAssessment[301]["value"].is_null());
    EXPECT_EQ(byAssessment[301]["left_value"], "flat");
    EXPECT_EQ(byAssessment[301]["right_value"], "high");
    // The entries of one user share this id, and the check on ben further down shows that another
    // user gets a different one.
    EXPECT_EQ(ana[0]["kelu_user_id"], ana[1]["kelu_user_id"]);

    // A new answer replaces the earlier one; other users are untouched.
    postEnvelope("/api/v1/assessment_values", submit("ana", {{"302", "60+"}}));
    ana = valuesOf("ana");
    // Still two entries, so the new answer took the place of the old one and was not added as a
    // third.
    ASSERT_EQ(ana.size(), 2u);
    EXPECT_EQ(ana[0]["assessment_id"], 302);
    EXPECT_EQ(ana[0]["value"], "60+");
    ASSERT_EQ(valuesOf("ben").size(), 1u);
    EXPECT_NE(valuesOf("ben")[0]["kelu_user_id"], ana[0]["kelu_user_id"]);

    server->resetState();
    EXPECT_EQ(valuesOf("ana"), Json::array());
}

TEST_F(SandboxStateTest, InvalidSubmissionsAreRefusedWhole) {
    // The bodies are kept as text because the first is not JSON. Several pair the good answer 60+
    // for 302 with a bad one; the empty list at the end of the test shows that the good half was
    // not stored either.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "[{"},
        {"an object, not an array", submit("ana", {{"302", "60+"}})[0].dump()},
        {"empty array", "[]"},
        {"no user", Json::array({{{"assessment_values", {{"302", "60+"}}}}}).dump()},
        {"unknown assessment", submit("ana", {{"302", "60+"}, {"999", "x"}}).dump()},
        {"value not offered", submit("ana", {{"302", "60+"}, {"301", "sideways"}}).dump()},
        {"slider seconds not whole", submit("ana", {{"302", "60+"}, {"103", "2.5"}}).dump()},
        {"half a two-sided answer", submit("ana", {{"301", {{"left_value", "flat"}}}}).dump()},
        {"number instead of text", submit("ana", {{"302", 60}}).dump()},
    };
    for (const auto& [name, body] : cases) {
        auto res = post("/api/v1/assessment_values", body);
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(res->status, 400) << name;
    }
    EXPECT_EQ(valuesOf("ana"), Json::array());
}

TEST_F(SandboxStateTest, AnswersDriveFlagsScoreAndPrescriptions) {
    // Defaults before any answer: every colour, score (2*100 + 3*60 + 2*20) / 7.
    auto flags = flagsOf("cleo");
    EXPECT_EQ(flags["Thoracic Spine"], "RED");
    EXPECT_EQ(flags["Lower Back"], "YELLOW");
    EXPECT_EQ(flags["Neck"], "GREEN");
    // A green segment counts 100, a yellow one 60 and a red one 20: 200 + 180 + 40 = 420, and 420
    // / 7 is exactly 60.
    EXPECT_EQ(scoreOf("cleo"), 60);
    // Compares the whole list, so a change in the order of the segments or their exercises fails
    // here as well.
    EXPECT_EQ(prescribedNames("cleo", "true"),
              (std::vector<std::string>{"Shoulder Rolls", "Push-up", "Cat Cow", "Forearm Plank",
                                        "Glute Bridge", "Hip Flexor Stretch", "Reverse Lunge",
                                        "Bodyweight Squat"}));
    // Equipment exercises only when the caller does not exclude them.
    auto all = prescribedNames("cleo", "false");
    EXPECT_NE(std::find(all.begin(), all.end(), "Band Pull-Apart"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "Kettlebell Swing"), all.end());

    // Best answers clear the trunk; the worst neck answer flags the neck.
    postEnvelope("/api/v1/assessment_values",
                 submit("cleo", {{"303", {{"left_value", "0"}, {"right_value", "1"}}},
                                 {"302", "60+"},
                                 {"202", "minimal"}}));
    // The higher side of 303 is 1, which is still green; at the end of the test 4 turns the same
    // segment red. Against the defaults a red and a yellow segment become green and a green one
    // becomes red, so 2 green, 3 yellow and 2 red turn into 3, 2 and 2.
    flags = flagsOf("cleo");
    EXPECT_EQ(flags["Thoracic Spine"], "GREEN");
    EXPECT_EQ(flags["Lower Back"], "GREEN");
    EXPECT_EQ(flags["Neck"], "RED");
    // The score is rounded to the nearest whole number; cutting off the fraction would give 65.
    EXPECT_EQ(scoreOf("cleo"), 66); // (3*100 + 2*60 + 2*20) / 7 = 65.7
    auto names = prescribedNames("cleo", "true");
    // Cat Cow was in the default list and has to go now that the trunk is green, while the red
    // neck brings in its stretch ahead of the rest.
    EXPECT_EQ(std::find(names.begin(), names.end(), "Cat Cow"), names.end());
    EXPECT_EQ(names.front(), "Neck Side Stretch");

    // The worse side of a two-sided answer counts: 4 seconds is the full slider.
    postEnvelope("/api/v1/assessment_values",
                 submit("cleo", {{"303", {{"left_value", "0"}, {"right_value", "4"}}}}));
    EXPECT_EQ(flagsOf("cleo")["Thoracic Spine"], "RED");
}

TEST_F(SandboxStateTest, ReliefFlowWalksItsNodesAndPicksThePrescriptionFromTheAnswer) {
    // Builds the expected result of one step: the node the client is on next, and the kind and id
    // of the page to show there.
    auto page = [](int node, const char* type, int id) {
        return Json{{"node_id", node}, {"page", {{"type", type}, {"id", id}}}};
    };
    // Node 0 starts the flow. After that the client sends the node it is on and gets the one that
    // follows.
    EXPECT_EQ(relief(1, 0, Json::object())["body"]["result"], page(11, "Assessment", 301));
    // The answer to 301 picks the exercise on leaving node 11: flat gives 3 and high gives 8.
    // Sending no answer is allowed here and also gives 8.
    EXPECT_EQ(relief(1, 11, {{"301", "flat"}})["body"]["result"], page(12, "Prescription", 3));
    EXPECT_EQ(relief(1, 11, {{"301", "high"}})["body"]["result"], page(12, "Prescription", 8));
    EXPECT_EQ(relief(1, 11, Json::object())["body"]["result"], page(12, "Prescription", 8));
    EXPECT_EQ(relief(1, 12, {{"301", "high"}})["body"]["result"], page(13, "Assessment", 301));
    Json end = relief(1, 13, {{"301", "flat"}})["body"]["result"];
    // The end of a flow is a normal result in which both members are null, not an error.
    EXPECT_TRUE(end["node_id"].is_null());
    EXPECT_TRUE(end["page"].is_null());

    EXPECT_EQ(relief(2, 21, {{"202", "half"}})["body"]["result"], page(22, "Infographic", 1));
    // Relief 3 has no pages, so its first request already returns the end.
    EXPECT_TRUE(relief(3, 0, Json::object())["body"]["result"]["node_id"].is_null());

    // An unknown relief is a 404. A node that the flow doesn't have, or an answer that is a number
    // and not text, is a 400.
    EXPECT_EQ(relief(99, 0, Json::object())["status"], 404);
    EXPECT_EQ(relief(1, 77, Json::object())["status"], 400);
    EXPECT_EQ(relief(1, 0, {{"301", 3}})["status"], 400);
    // Posted as raw text because the relief helper fills in current_node, and here it has to be
    // missing.
    auto res = post("/api/v1/relief/1/next_page", R"({"assessment_values": {}})");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
}

// The full relief graph: two assessments (the first two-sided), a prescription chosen from the
// first answer, which must still travel two requests later, and an infographic before the end.
TEST_F(SandboxStateTest, TheFullReliefFlowVisitsEveryKindOfPageAndNeedsEveryAnswer) {
    auto page = [](int node, const char* type, int id) {
        return Json{{"node_id", node}, {"page", {{"type", type}, {"id", id}}}};
    };
    EXPECT_EQ(relief(4, 0, Json::object())["body"]["result"], page(41, "Assessment", 301));
    EXPECT_EQ(relief(4, 41, {{"301", "flat"}})["body"]["result"], page(42, "Assessment", 302));
    struct Case {
        Json answers;
        int prescription;
    };
    // The answer to 302 stays the same, so the prescription follows from 301 alone: flat gives 3,
    // raised 8, high 2, and no answer 8. In relief 1 high gives 8, so the choice belongs to the
    // flow and not to the assessment.
    for (const Case& c :
         {Case{{{"301", "flat"}, {"302", "60+"}}, 3}, Case{{{"301", "raised"}, {"302", "60+"}}, 8},
          Case{{{"301", "high"}, {"302", "60+"}}, 2}, Case{{{"302", "60+"}}, 8}}) {
        SCOPED_TRACE(c.answers.dump());
        EXPECT_EQ(relief(4, 42, c.answers)["body"]["result"],
                  page(43, "Prescription", c.prescription));
    }
    // The step out of a prescription doesn't depend on which exercise was chosen: node 43 leads to
    // the infographic at node 44, and the flow ends after it.
    EXPECT_EQ(relief(4, 43, {{"301", "flat"}})["body"]["result"], page(44, "Infographic", 2));
    EXPECT_TRUE(relief(4, 44, {{"301", "flat"}})["body"]["result"]["node_id"].is_null());

    // A flow without assessments.
    EXPECT_EQ(relief(5, 0, Json::object())["body"]["result"], page(51, "Prescription", 4));
    EXPECT_EQ(relief(5, 51, Json::object())["body"]["result"], page(52, "Infographic", 3));
    EXPECT_TRUE(relief(5, 52, Json::object())["body"]["result"]["node_id"].is_null());
}

TEST_F(SandboxStateTest, WorkoutListsAndGeneration) {
    // Returns the ids in list order and checks the entries on the way, so both list requests below
    // also test for the leak.
    auto ids = [](const Json& list) {
        std::vector<int> result;
        for (const auto& entry : list) {
            result.push_back(entry["id"].get<int>());
            EXPECT_FALSE(entry.contains("workout")) << "sandbox-only member leaked";
        }
        return result;
    };
    const std::string list = "/api/v1/workout_templates/list";
    EXPECT_EQ(ids(getEnvelope(list, {{"user_id", "u"}, {"tags", "recommended"}})["result"]),
              (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(ids(getEnvelope(list, {{"user_id", "u"}})["result"]),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));

    Json workout =
        getEnvelope("/api/v1/workout_templates/4/generate_workout", {{"user_id", "u"}})["result"];
    // A reference into workout, so workout must not be reassigned while body is in use; the second
    // generation goes into a variable of its own.
    const Json& body = workout["workout_template_body"];
    EXPECT_EQ(body["workout_name"], "upper body strength");
    EXPECT_EQ(body["workout_duration"], 45);
    EXPECT_EQ(body["required_equipment_labels"], Json::array({"Resistance Band"}));
    // Indexing a const Json doesn't check bounds, so the second block of template 4 has to keep at
    // least two exercises.
    const Json& exercise = body["workout_blocks"][1]["exercises"][1];
    // The exercise id is text here, while the equipment ids below are numbers.
    EXPECT_EQ(exercise["exercise_id"], "12");
    EXPECT_EQ(exercise["block_name"], "Main Set");
    EXPECT_EQ(exercise["exercise_data"]["name"], "Band Pull-Apart");
    EXPECT_EQ(exercise["exercise_data"]["exercise_equipment"],
              Json::array({{{"id", 3}, {"label", "Resistance Band"}}}));
    EXPECT_EQ(exercise["exercise_data"]["exercise_video_url"], base + "/media/band-pull-apart.mp4");
    EXPECT_TRUE(exercise["exercise_data"]["exercise_cues"][0].contains("created_at"));
    Json again =
        getEnvelope("/api/v1/workout_templates/4/generate_workout", {{"user_id", "u"}})["result"];
    // Each generation gets a new id, which is why the loop below compares workout_template_body
    // and not the whole result.
    EXPECT_NE(again["id"], workout["id"]);

    struct Case {
        httplib::Params query;
        int templateId; // 0: no workout found
    };
    // Template 3 answers both 30 minutes of lower body and, without the band, 45 minutes of upper
    // body, so duration and area are preferences that can give way. Modality and equipment are
    // not: Yoga finds nothing, and Power finds template 5 only when equipment 2 and 4 are offered.
    const std::vector<Case> cases = {
        {{{"duration", "30"}, {"area_of_body", "Lower Body"}, {"modality", "Strength"}}, 3},
        {{{"duration", "15"}, {"area_of_body", "Core"}, {"modality", "Strength"}}, 2},
        // The band is missing, so the upper-body template is out; the nearest strength one wins.
        {{{"duration", "45"}, {"area_of_body", "Upper Body"}, {"modality", "Strength"}}, 3},
        {{{"duration", "45"},
          {"area_of_body", "Upper Body"},
          {"modality", "Strength"},
          {"available_equipment[3]", "3"}},
         4},
        {{{"duration", "30"}, {"modality", "Power"}}, 0},
        {{{"duration", "30"},
          {"modality", "Power"},
          {"available_equipment[2]", "2"},
          {"available_equipment[4]", "4"}},
         5},
        {{{"modality", "Yoga"}}, 0},
    };
    for (const auto& c : cases) {
        // Copied because the case is const. The user is added here to keep it out of the table; a
        // request without it would be a 400.
        httplib::Params query = c.query;
        query.emplace("user_id", "u");
        Json envelope =
            getEnvelope("/api/v1/workout_templates/generate_workout_from_attributes", query);
        if (c.templateId == 0) {
            // No match still comes with status 200, which getEnvelope has checked, so a client has
            // to look at success before it uses the result.
            EXPECT_EQ(envelope["success"], false);
            EXPECT_EQ(envelope["error_message"], "No workout matches the attributes selected");
        } else {
            EXPECT_EQ(envelope["success"], true);
            // The expected workout is generated from the template by its id, so the table can name
            // templates without repeating their content, and the full bodies have to agree.
            Json expected = getEnvelope("/api/v1/workout_templates/" +
                                            std::to_string(c.templateId) + "/generate_workout",
                                        {{"user_id", "u"}})["result"]["workout_template_body"];
            EXPECT_EQ(envelope["result"]["workout_template_body"], expected)
                << "expected template " << c.templateId;
        }
    }
}

} // namespace
} // namespace kelu::sandbox::test
