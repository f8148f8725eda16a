#pragma once

#include "kelu_components/features/workout/data/Equipment.h"
#include "kelu_components/features/workout/data/ExerciseCue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// A workout exercise with its media. Every member may be missing ({} reads as zeros, empty texts
// and empty lists).
class ExerciseData {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string name{};
        bool isBilateral = false;
        std::vector<std::string> tags{};
        std::int64_t recommendedDuration = 0;
        std::string exerciseVideoUrl{};
        std::string exerciseImageUrl{};
        std::vector<Equipment> exerciseEquipment{};
        std::vector<ExerciseCue> exerciseCues{};
        std::string exerciseAudioCueUrl{};
        std::string exerciseAudioNameUrl{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> name{};
        std::optional<bool> isBilateral{};
        std::optional<std::vector<std::string>> tags{};
        std::optional<std::int64_t> recommendedDuration{};
        std::optional<std::string> exerciseVideoUrl{};
        std::optional<std::string> exerciseImageUrl{};
        std::optional<std::vector<Equipment>> exerciseEquipment{};
        std::optional<std::vector<ExerciseCue>> exerciseCues{};
        std::optional<std::string> exerciseAudioCueUrl{};
        std::optional<std::string> exerciseAudioNameUrl{};
    };

    ExerciseData() = default;
    explicit ExerciseData(Fields fields)
        : m_fields(std::move(fields)) {}

    static ExerciseData fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    ExerciseData copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& name() const { return m_fields.name; }
    bool isBilateral() const { return m_fields.isBilateral; }
    const std::vector<std::string>& tags() const { return m_fields.tags; }
    std::int64_t recommendedDuration() const { return m_fields.recommendedDuration; }
    const std::string& exerciseVideoUrl() const { return m_fields.exerciseVideoUrl; }
    const std::string& exerciseImageUrl() const { return m_fields.exerciseImageUrl; }
    const std::vector<Equipment>& exerciseEquipment() const { return m_fields.exerciseEquipment; }
    const std::vector<ExerciseCue>& exerciseCues() const { return m_fields.exerciseCues; }
    const std::string& exerciseAudioCueUrl() const { return m_fields.exerciseAudioCueUrl; }
    const std::string& exerciseAudioNameUrl() const { return m_fields.exerciseAudioNameUrl; }

    // The wording of each cue, in order: what the exercise screen lists.
    std::vector<std::string> getExerciseCues() const;

    bool operator==(const ExerciseData&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::ExerciseData> {
    std::size_t operator()(const kelu::workout::ExerciseData& value) const noexcept;
};
