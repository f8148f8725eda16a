#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace kelu::sandbox {

// The sample content of the sandbox, read from a content folder:
//   assessments.json              array of assessment records, as served
//   assessments_dimensions.json   {"assessment_series", "assessment_categories"}, as served
//   exercises.json                array of prescribed-exercise records, plus "tags" and
//                                 "equipment_ids" that only the workout side uses
//   body_segments.json            segments: label, default status, assessments that grade them,
//                                 exercises they prescribe
//   relief.json                   relief flows by id: their nodes in order
//   equipment.json, template_attributes.json, workout_templates.json (templates with the blocks
//                                 of the workout each one generates)
//   media/                        files served under /media/
// Texts may hold "{base}", replaced by the server's base URL when it starts.
class SandboxContent {
public:
    using Json = nlohmann::ordered_json;

    // Throws std::runtime_error naming the file that is missing or not of the expected shape.
    static SandboxContent load(const std::filesystem::path& dir);

    // A copy with every "{base}" inside a text replaced by `baseUrl`.
    SandboxContent withBaseUrl(const std::string& baseUrl) const;

    const Json& assessments() const { return m_assessments; }
    const Json& dimensions() const { return m_dimensions; }
    const Json& exercises() const { return m_exercises; }
    const Json& bodySegments() const { return m_bodySegments; }
    const Json& relief() const { return m_relief; }
    const Json& equipment() const { return m_equipment; }
    const Json& templateAttributes() const { return m_templateAttributes; }
    const Json& workoutTemplates() const { return m_workoutTemplates; }
    const std::filesystem::path& mediaDir() const { return m_mediaDir; }

    // The entry of an array whose "id" is `id`, or nullptr.
    const Json* assessment(std::int64_t id) const;
    const Json* exercise(std::int64_t id) const;
    const Json* workoutTemplate(std::int64_t id) const;

private:
    Json m_assessments;
    Json m_dimensions;
    Json m_exercises;
    Json m_bodySegments;
    Json m_relief;
    Json m_equipment;
    Json m_templateAttributes;
    Json m_workoutTemplates;
    std::filesystem::path m_mediaDir;
};

} // namespace kelu::sandbox
