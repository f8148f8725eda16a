/*
 * Fetches prescriptions through the shared API facade. The list call is a coroutine that waits for
 * the service, filters the result with withExercises and translates service errors itself; the
 * call for one exercise leaves waiting and translation to oneOrFail.
 */
#include "prescriptions_repository/PrescriptionsRepository.h"

#include "kelu_api/ApiClientError.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/resources/PrescriptionsResource.h"
#include "prescriptions_repository/GetBodySegmentExercisesFailure.h"
#include "prescriptions_repository/GetPrescribedExerciseFailure.h"

#include <exception>
#include <optional>

namespace kelu::prescriptions_repository {

using prescriptions::BodySegmentExercise;
using prescriptions::PrescribedExercise;

QCoro::Task<std::vector<BodySegmentExercise>>
PrescriptionsRepository::getBodySegmentExercises(QString userId) const {
    // The copy lives in the coroutine frame, so the facade outlasts the wait even if the
    // repository is destroyed meanwhile. For the same reason nothing after co_await touches a
    // member; withExercises is static.
    const std::shared_ptr<const KeluApi> api = m_api;
    try {
        std::vector<BodySegmentExercise> segments =
            co_await api->prescriptionsResource().getBodySegmentExercises(userId);
        co_return withExercises(std::move(segments));
    } catch (const ApiClientError&) {
        // Must run inside the handler: it attaches the exception being handled to the new one.
        std::throw_with_nested(GetBodySegmentExercisesFailure());
    }
}

QCoro::Task<PrescribedExercise>
PrescriptionsRepository::getPrescribedExercise(std::int64_t id) const {
    return oneOrFail<GetPrescribedExerciseFailure>(
        m_api, m_api->prescriptionsResource().getPrescribedExercise(id));
}

std::vector<BodySegmentExercise>
PrescriptionsRepository::withExercises(std::vector<BodySegmentExercise> segments) {
    std::erase_if(segments, [](const BodySegmentExercise& segment) {
        return segment.prescribedExercises().empty();
    });
    return segments;
}

} // namespace kelu::prescriptions_repository
