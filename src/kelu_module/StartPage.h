#pragma once

#include "kelu_components/common_widgets/navigation/PageRoute.h"

namespace kelu {

struct ModuleKeys;

// The first page of a new navigator, from the start page the host asked for (compared exactly)
// and the identifiers that page needs.
PageRoute startPageRoute(const ModuleKeys& keys);

} // namespace kelu
