#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kelu_sandbox/AnswerStore.h"
#include "kelu_sandbox/SandboxContent.h"

namespace kelu::sandbox {

// The sandbox's deterministic stand-ins for the service's decisions.
//
// Grading: an answer's severity runs from 0 (fine) to 1 (limited). A choice answer (drop-down,
// multiple choice, discrete slider) is graded by the position of its value among the assessment's
// values: the first value is 0, the last is 1. A video-slider answer is its seconds divided by
// kVideoSliderFullSeconds, capped at 1. A two-sided answer takes the worse side; a value the
// assessment does not offer is ignored.
// Body segments: the mean severity of a segment's answered assessments gives GREEN (< 1/3),
// YELLOW (< 2/3) or RED; a segment with no answered assessment keeps its "default_status".
// Prescriptions: every segment is listed; a GREEN one with no exercises, the others with all of
// theirs (without equipment when "exclude_all_equipment" is "true").
// Score: the mean of the segments' points, GREEN 100, YELLOW 60, RED 20, rounded; null with no
// segments.
// Relief: a flow is a list of nodes; current node 0 asks for the first, the last one is followed
// by the end (no node id). A node may pick its page id from an earlier answer ("by_answer").
// Workouts from attributes: the templates whose modality matches (when one is asked for) and
// whose equipment the user has; among them the one with a matching body area, then the nearest
// duration, then the first listed. None left: the service says no workout was found.
class SandboxRules {
public:
    using Json = nlohmann::ordered_json;
    using Answers = std::map<std::int64_t, AnswerStore::Answer>;

    static constexpr double kVideoSliderFullSeconds = 4.0;
    static constexpr const char* kContentDate = "2024-01-15T08:00:00.000Z";

    explicit SandboxRules(const SandboxContent& content)
        : m_content(content) {}

    // Answers: an answer's severity, or none when it cannot be graded.
    std::optional<double> severity(const Json& assessment, const AnswerStore::Answer& answer) const;
    // Whether `value` is an answer `assessment` offers (any whole number of seconds for a video
    // slider).
    bool acceptsValue(const Json& assessment, const std::string& value) const;

    // Prescriptions and score.
    std::string segmentStatus(const Json& segment, const Answers& answers) const;
    // The prescriptions answer's "result", as JSON text.
    std::string bodySegmentExercisesText(const Answers& answers, bool excludeEquipment) const;
    Json bodyFlags(const Answers& answers) const;
    Json healthScore(const Answers& answers) const;
    // An exercise as the prescription endpoints send it (without the workout-only members).
    Json prescribedExercise(const Json& exercise) const;

    // Relief. `status` is 200 with the response, 404 for an unknown flow, 400 for an unknown node.
    struct ReliefStep {
        int status = 200;
        Json result;
        std::string error;
    };
    ReliefStep nextReliefPage(std::int64_t reliefId, std::int64_t currentNode,
                              const std::map<std::string, std::string>& values) const;

    // Workouts.
    Json templates(const std::vector<std::string>& tags) const;
    Json workout(const Json& workoutTemplate, std::int64_t workoutId,
                 const std::string& createdAt) const;
    const Json* matchTemplate(const std::optional<std::string>& modality,
                              const std::optional<std::string>& areaOfBody,
                              std::optional<std::int64_t> duration,
                              const std::set<std::int64_t>& equipment) const;

private:
    Json exerciseData(const Json& exercise) const;

    const SandboxContent& m_content;
};

} // namespace kelu::sandbox
