#pragma once

#include "kelu_api/models/prescriptions/BodySegmentExercise.h"

#include <cstdint>
#include <vector>

namespace kelu::prescriptions {

// Positions of the prescribed exercises: one counter from 0 over the segments' exercises in
// display order, so a position is the exercise's place in the flattened list. A segment without
// exercises takes none.
class PrescriptionPositions {
public:
    // The segments' exercises, one segment after another.
    static std::vector<PrescribedExercise> flatten(const std::vector<BodySegmentExercise>& list);
    // For each segment, the positions of its exercises in order.
    static std::vector<std::vector<std::int64_t>>
    bySegment(const std::vector<BodySegmentExercise>& list);
};

} // namespace kelu::prescriptions
