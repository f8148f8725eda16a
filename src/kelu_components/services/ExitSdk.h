#pragma once

namespace kelu {

namespace state {
class Container;
}

// Leaves the module: starts sending the usage counters to the host (without waiting) and asks
// the platform to close the module's view. Failures of either are swallowed.
void exitSDK(state::Container& container);

} // namespace kelu
