#pragma once

#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::prescriptions {

// The exercises prescribed for one body segment. On the wire the list is "prescribed_execises"
// (sic), in both directions; the correctly spelt name is not accepted.
class BodySegmentExercise {
public:
    struct Fields {
        std::int64_t bodySegmentId = 0;
        std::string status{};
        std::string label{};
        std::vector<PrescribedExercise> prescribedExercises{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> bodySegmentId{};
        std::optional<std::string> status{};
        std::optional<std::string> label{};
        std::optional<std::vector<PrescribedExercise>> prescribedExercises{};
    };

    BodySegmentExercise() = default;
    explicit BodySegmentExercise(Fields fields)
        : m_fields(std::move(fields)) {}

    static BodySegmentExercise fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    BodySegmentExercise copyWith(Changes changes) const;

    std::int64_t bodySegmentId() const { return m_fields.bodySegmentId; }
    const std::string& status() const { return m_fields.status; }
    const std::string& label() const { return m_fields.label; }
    const std::vector<PrescribedExercise>& prescribedExercises() const {
        return m_fields.prescribedExercises;
    }

    bool operator==(const BodySegmentExercise&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::prescriptions

template<>
struct std::hash<kelu::prescriptions::BodySegmentExercise> {
    std::size_t operator()(const kelu::prescriptions::BodySegmentExercise& value) const noexcept;
};
