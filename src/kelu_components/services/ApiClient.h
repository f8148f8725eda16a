#pragma once

#include "kelu_components/state/Provider.h"

#include <memory>

namespace kelu {

class HttpClient;

// Builds the general HTTP client from the launch parameters as they are when it is asked.
class ApiClient {
public:
    explicit ApiClient(state::Container& container)
        : m_container(container) {}
    std::shared_ptr<HttpClient> init() const;

private:
    state::Container& m_container;
};

// The general HTTP client; reads the address and key once, and goes when no screen uses it, so
// the next use picks up new keys.
extern const state::Provider<std::shared_ptr<HttpClient>> httpClientProvider;

} // namespace kelu
