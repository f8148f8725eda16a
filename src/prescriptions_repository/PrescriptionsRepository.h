#pragma once

#include "kelu_api/ServiceRepository.h"
#include "kelu_api/models/prescriptions/BodySegmentExercise.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kelu {
class KeluApi;
}

namespace kelu::prescriptions_repository {

// The screens' access to prescriptions. Service failures (ApiClientError) become a failure per
// operation, with the service failure nested inside; transport failures (HttpTransportError)
// pass through unchanged. A call keeps the facade alive until it finishes.
class PrescriptionsRepository : public ServiceRepository {
public:
    using ServiceRepository::ServiceRepository;

    // The body segments that have at least one prescribed exercise, in the service's order.
    // Fails with GetBodySegmentExercisesFailure.
    QCoro::Task<std::vector<prescriptions::BodySegmentExercise>>
    getBodySegmentExercises(QString userId) const;
    // One prescribed exercise. Fails with GetPrescribedExerciseFailure, also when the service
    // has none with that id.
    QCoro::Task<prescriptions::PrescribedExercise> getPrescribedExercise(std::int64_t id) const;

    // `segments` without those that prescribe nothing; the rest unchanged and in order.
    static std::vector<prescriptions::BodySegmentExercise>
    withExercises(std::vector<prescriptions::BodySegmentExercise> segments);
};

} // namespace kelu::prescriptions_repository
