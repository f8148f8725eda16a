/*
 * Defines the cell that builds the assessments repository from whatever facade apiClientProvider
 * currently holds, through repositoryOnApiClient, which watches that cell.
 */
#include "kelu_components/services/AssessmentsRepositoryProvider.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_api/KeluApi.h"
#include "kelu_components/services/ApiClientProvider.h"

namespace kelu {

const state::Provider<std::shared_ptr<assessments_repository::AssessmentsRepository>>
    assessmentsRepositoryProvider(
        "assessmentsRepositoryProvider",
        repositoryOnApiClient<assessments_repository::AssessmentsRepository>);

} // namespace kelu
