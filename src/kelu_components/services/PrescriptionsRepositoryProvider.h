#pragma once

#include "kelu_components/state/Provider.h"

#include <memory>

namespace kelu::prescriptions_repository {
class PrescriptionsRepository;
}

namespace kelu {

// The prescriptions repository around the current service facade; a new facade (every launch
// message) builds a new repository.
extern const state::Provider<std::shared_ptr<prescriptions_repository::PrescriptionsRepository>>
    prescriptionsRepositoryProvider;

} // namespace kelu
