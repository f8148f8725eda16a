#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace kelu::prescriptions {

// The key of the neighbour cells: the shown exercise and its place in the flattened list (none
// when the screen was not opened from the list).
struct PrescriptionPosition {
    std::int64_t prescribedExerciseId = 0;
    std::optional<std::int64_t> index{};

    bool operator==(const PrescriptionPosition&) const = default;
};

} // namespace kelu::prescriptions

template<>
struct std::hash<kelu::prescriptions::PrescriptionPosition> {
    std::size_t operator()(const kelu::prescriptions::PrescriptionPosition& key) const noexcept {
        const std::size_t id = std::hash<std::int64_t>{}(key.prescribedExerciseId);
        const std::size_t index = key.index ? std::hash<std::int64_t>{}(*key.index) + 1 : 0;
        return id ^ (index * 0x9e3779b97f4a7c15ULL);
    }
};
