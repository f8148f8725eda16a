#pragma once

#include "kelu_components/state/Provider.h"

#include <memory>

namespace kelu::assessments_repository {
class AssessmentsRepository;
}

namespace kelu {

// The assessments repository around the current service facade; a new facade (every launch
// message) builds a new repository.
extern const state::Provider<std::shared_ptr<assessments_repository::AssessmentsRepository>>
    assessmentsRepositoryProvider;

} // namespace kelu
