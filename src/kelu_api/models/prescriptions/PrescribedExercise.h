#pragma once

#include "kelu_api/models/prescriptions/ExerciseCue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::prescriptions {

// An exercise the service prescribes, with its media and coaching lines.
class PrescribedExercise {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string name{};
        bool isBilateral = false;
        std::int64_t recommendedDuration = 0; // seconds
        std::string exerciseVideo{};
        std::string exerciseImage{};
        std::string exerciseAudioCue{};
        std::string exerciseAudioName{};
        std::vector<ExerciseCue> exerciseCues{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> name{};
        std::optional<bool> isBilateral{};
        std::optional<std::int64_t> recommendedDuration{};
        std::optional<std::string> exerciseVideo{};
        std::optional<std::string> exerciseImage{};
        std::optional<std::string> exerciseAudioCue{};
        std::optional<std::string> exerciseAudioName{};
        std::optional<std::vector<ExerciseCue>> exerciseCues{};
    };

    PrescribedExercise() = default;
    explicit PrescribedExercise(Fields fields)
        : m_fields(std::move(fields)) {}

    static PrescribedExercise fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    PrescribedExercise copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& name() const { return m_fields.name; }
    bool isBilateral() const { return m_fields.isBilateral; }
    std::int64_t recommendedDuration() const { return m_fields.recommendedDuration; }
    const std::string& exerciseVideo() const { return m_fields.exerciseVideo; }
    const std::string& exerciseImage() const { return m_fields.exerciseImage; }
    const std::string& exerciseAudioCue() const { return m_fields.exerciseAudioCue; }
    const std::string& exerciseAudioName() const { return m_fields.exerciseAudioName; }
    const std::vector<ExerciseCue>& exerciseCues() const { return m_fields.exerciseCues; }

    bool operator==(const PrescribedExercise&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::prescriptions

template<>
struct std::hash<kelu::prescriptions::PrescribedExercise> {
    std::size_t operator()(const kelu::prescriptions::PrescribedExercise& value) const noexcept;
};
