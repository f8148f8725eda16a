#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::prescriptions {

#define KELU_BODY_SEGMENT_EXERCISE_FIELDS(F)                                                       \
    F(std::int64_t, bodySegmentId, "body_segment_id", Required)                                    \
    F(std::string, status, "status", Required)                                                     \
    F(std::string, label, "label", Required)                                                       \
    F(std::vector<PrescribedExercise>, prescribedExercises, "prescribed_execises", Required)

// The exercises prescribed for one body segment. On the wire the list is "prescribed_execises"
// (sic), in both directions; the correctly spelt name is not accepted.
class BodySegmentExercise {
public:
    KELU_JSON_RECORD(BodySegmentExercise, KELU_BODY_SEGMENT_EXERCISE_FIELDS)
};

} // namespace kelu::prescriptions

KELU_RECORD_HASH(kelu::prescriptions::BodySegmentExercise)
