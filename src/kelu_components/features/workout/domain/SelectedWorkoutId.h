#pragma once

#include "kelu_components/state/NotifierProvider.h"

#include <cstdint>
#include <optional>

namespace kelu::workout {

// The pre-made template the user picked, or none: the workout loader generates that template
// when set and the builder's answers otherwise. Reset to none by invalidating the cell.
class SelectedWorkoutId : public state::Notifier<std::optional<std::int64_t>> {
public:
    std::optional<std::int64_t> build() override { return std::nullopt; }

    void set(std::optional<std::int64_t> templateId) { setState(templateId); }
};

// Made on first use and kept for the container's life.
extern const state::NotifierProvider<SelectedWorkoutId> selectedWorkoutIdProvider;

} // namespace kelu::workout
