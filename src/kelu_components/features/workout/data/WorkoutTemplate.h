#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// A pre-made workout as the service lists it. An empty `linkToImage` means no picture.
class WorkoutTemplate {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string name{};
        std::int64_t numExercises = 0;
        std::string linkToImage{};
        std::string modality{};
        std::int64_t duration = 0; // minutes
        std::string areaOfBody{};
        std::vector<std::int64_t> equipmentNeeded{}; // equipment ids
        std::vector<std::string> tags{};
        std::string description{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> name{};
        std::optional<std::int64_t> numExercises{};
        std::optional<std::string> linkToImage{};
        std::optional<std::string> modality{};
        std::optional<std::int64_t> duration{};
        std::optional<std::string> areaOfBody{};
        std::optional<std::vector<std::int64_t>> equipmentNeeded{};
        std::optional<std::vector<std::string>> tags{};
        std::optional<std::string> description{};
    };

    WorkoutTemplate() = default;
    explicit WorkoutTemplate(Fields fields)
        : m_fields(std::move(fields)) {}

    static WorkoutTemplate fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    WorkoutTemplate copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& name() const { return m_fields.name; }
    std::int64_t numExercises() const { return m_fields.numExercises; }
    const std::string& linkToImage() const { return m_fields.linkToImage; }
    const std::string& modality() const { return m_fields.modality; }
    std::int64_t duration() const { return m_fields.duration; }
    const std::string& areaOfBody() const { return m_fields.areaOfBody; }
    const std::vector<std::int64_t>& equipmentNeeded() const { return m_fields.equipmentNeeded; }
    const std::vector<std::string>& tags() const { return m_fields.tags; }
    const std::string& description() const { return m_fields.description; }

    bool operator==(const WorkoutTemplate&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::WorkoutTemplate> {
    std::size_t operator()(const kelu::workout::WorkoutTemplate& value) const noexcept;
};
