#pragma once

// Body segments of the prescription list as the service sends them, for the view-model tables.
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kelu::test {

constexpr qint64 kWideId = (qint64(1) << 32) + 1; // 1 when cut to 32 bits

inline nlohmann::json listedExercise(qint64 id, const char* name, const char* image = "",
                                     const std::string& video = "") {
    return {{"id", id},
            {"name", name},
            {"is_bilateral", false},
            {"exercise_image", image},
            {"exercise_video", video},
            {"exercise_cues", nlohmann::json::array()}};
}

inline prescriptions::BodySegmentExercise segment(const char* label,
                                                  std::vector<nlohmann::json> exercises) {
    return prescriptions::BodySegmentExercise::fromJson(
        nlohmann::json{{"body_segment_id", 1},
                       {"status", "RED"},
                       {"label", label},
                       {"prescribed_execises", exercises}});
}

} // namespace kelu::test
