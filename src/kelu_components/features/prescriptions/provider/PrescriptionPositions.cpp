/*
 * Numbers the exercises across all segments. Both functions walk the segments in the same order,
 * so flatten(list)[bySegment(list)[s][i]] is exercise i of segment s; a change to one walk must be
 * made in the other.
 */
#include "kelu_components/features/prescriptions/provider/PrescriptionPositions.h"

namespace kelu::prescriptions {

std::vector<PrescribedExercise>
PrescriptionPositions::flatten(const std::vector<BodySegmentExercise>& list) {
    std::vector<PrescribedExercise> flat;
    for (const BodySegmentExercise& segment : list)
        flat.insert(flat.end(), segment.prescribedExercises().begin(),
                    segment.prescribedExercises().end());
    return flat;
}

std::vector<std::vector<std::int64_t>>
PrescriptionPositions::bySegment(const std::vector<BodySegmentExercise>& list) {
    std::vector<std::vector<std::int64_t>> positions;
    positions.reserve(list.size());
    // Declared outside the loop so that counting carries on between segments: sizes 2, 0 and 3
    // give {0, 1}, {} and {2, 3, 4}.
    std::int64_t next = 0;
    for (const BodySegmentExercise& segment : list) {
        std::vector<std::int64_t>& row = positions.emplace_back();
        for (std::size_t i = 0; i < segment.prescribedExercises().size(); ++i)
            row.push_back(next++);
    }
    return positions;
}

} // namespace kelu::prescriptions
