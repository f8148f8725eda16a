/*
 * Defines the provider for the prescriptions repository by giving it a name and the
 * repositoryOnApiClient function instantiated for that type, so no building logic is kept here.
 */
#include "kelu_components/services/PrescriptionsRepositoryProvider.h"

#include "kelu_api/KeluApi.h"
#include "kelu_components/services/ApiClientProvider.h"
#include "prescriptions_repository/PrescriptionsRepository.h"

namespace kelu {

const state::Provider<std::shared_ptr<prescriptions_repository::PrescriptionsRepository>>
    prescriptionsRepositoryProvider(
        "prescriptionsRepositoryProvider",
        repositoryOnApiClient<prescriptions_repository::PrescriptionsRepository>);

} // namespace kelu
