/*
 * Raises one counter, picked by member pointer, in a copy of the state and publishes the copy.
 */
#include "kelu_components/persistence/UsageDataManager.h"

namespace kelu {

const state::NotifierProvider<UsageDataManager>
    usageDataManagerProvider("usageDataManagerProvider");

void UsageDataManager::increment(int UsageData::*counter) {
    UsageData next = state();
    ++(next.*counter);
    setState(next);
}

} // namespace kelu
