#pragma once

#include "kelu_components/state/Provider.h"

#include <memory>

namespace kelu {

class KeluApi;

// The service facade for the current launch parameters: it watches the whole record, so every
// launch message builds a new one (and with it new repositories).
extern const state::Provider<std::shared_ptr<KeluApi>> apiClientProvider;

// A repository over the current facade, for a repository's cell: rebuilt with the facade.
template<class Repository>
std::shared_ptr<Repository> repositoryOnApiClient(state::Ref& ref) {
    return std::make_shared<Repository>(ref.watch(apiClientProvider.cell()));
}

} // namespace kelu
