#pragma once

// The state container in one include.
#include "kelu_components/state/AsyncNotifierProvider.h"
#include "kelu_components/state/AsyncValue.h"
#include "kelu_components/state/Container.h"
#include "kelu_components/state/FutureProvider.h"
#include "kelu_components/state/GuardSource.h"
#include "kelu_components/state/NotifierProvider.h"
#include "kelu_components/state/Provider.h"
#include "kelu_components/state/Ref.h"
