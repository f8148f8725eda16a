/*
 * Loads the sample content from a folder into JSON values once, checking only that each file
 * parses and has the right outermost type. A loaded content still holds its placeholders; a second
 * step makes a copy with the server's address filled in. Lookups by id then scan the arrays and
 * return pointers into them.
 */
#include "kelu_sandbox/SandboxContent.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelu::sandbox {

namespace {

using Json = SandboxContent::Json;

Json readJson(const std::filesystem::path& file, Json::value_t expected) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("sandbox content: cannot read " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, which lets the error
    // below name the file.
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        throw std::runtime_error("sandbox content: " + file.string() + " is not valid JSON");
    }
    if (json.type() != expected) {
        throw std::runtime_error("sandbox content: " + file.string() + " has the wrong shape");
    }
    return json;
}

// Walks arrays and objects to any depth and edits texts in place. Only values change; object keys
// stay as they are.
void replaceBase(Json& json, const std::string& baseUrl) {
    static const std::string placeholder = "{base}";
    if (json.is_string()) {
        auto& text = json.get_ref<std::string&>();
        // The search resumes after the inserted text, so a base URL that itself held the
        // placeholder could not cause an endless loop.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + baseUrl.size())) {
            text.replace(at, placeholder.size(), baseUrl);
        }
    } else if (json.is_structured()) {
        for (auto& child : json) {
            replaceBase(child, baseUrl);
        }
    }
}

// Entries without a whole-number id are skipped, and the first match wins. The pointer is valid
// only as long as the array it points into.
const Json* findById(const Json& array, std::int64_t id) {
    for (const auto& entry : array) {
        auto found = entry.find("id");
        if (found != entry.end() && found->is_number_integer() &&
            found->get<std::int64_t>() == id) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

SandboxContent SandboxContent::load(const std::filesystem::path& dir) {
    using T = Json::value_t;
    SandboxContent content;
    content.m_assessments = readJson(dir / "assessments.json", T::array);
    content.m_dimensions = readJson(dir / "assessments_dimensions.json", T::object);
    content.m_exercises = readJson(dir / "exercises.json", T::array);
    content.m_bodySegments = readJson(dir / "body_segments.json", T::array);
    content.m_relief = readJson(dir / "relief.json", T::object);
    content.m_equipment = readJson(dir / "equipment.json", T::array);
    content.m_templateAttributes = readJson(dir / "template_attributes.json", T::object);
    content.m_workoutTemplates = readJson(dir / "workout_templates.json", T::array);
    content.m_mediaDir = dir / "media";
    return content;
}

// The placeholders stay in this object, so it can be used again with another URL. A new JSON
// member must be added to the list below or its texts keep "{base}".
SandboxContent SandboxContent::withBaseUrl(const std::string& baseUrl) const {
    SandboxContent copy = *this;
    for (Json* json : {&copy.m_assessments, &copy.m_dimensions, &copy.m_exercises,
                       &copy.m_bodySegments, &copy.m_relief, &copy.m_equipment,
                       &copy.m_templateAttributes, &copy.m_workoutTemplates}) {
        replaceBase(*json, baseUrl);
    }
    return copy;
}

const Json* SandboxContent::assessment(std::int64_t id) const {
    return findById(m_assessments, id);
}

const Json* SandboxContent::exercise(std::int64_t id) const {
    return findById(m_exercises, id);
}

const Json* SandboxContent::workoutTemplate(std::int64_t id) const {
    return findById(m_workoutTemplates, id);
}

} // namespace kelu::sandbox
