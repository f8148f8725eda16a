#pragma once

#include "kelu_api/models/prescriptions/BodySegmentExercise.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kelu {

class KeluApi;

// The prescription endpoints of the service. Failures are ApiClientError or
// HttpTransportError; the facade may go while a request is in flight.
class PrescriptionsResource {
public:
    explicit PrescriptionsResource(const KeluApi& api)
        : m_api(api) {}

    // GET /api/v1/body_segments/body_segment_exercises?user_id=<userId>&exclude_all_equipment=true.
    QCoro::Task<std::vector<prescriptions::BodySegmentExercise>>
    getBodySegmentExercises(QString userId) const;
    // GET /api/v1/partner_exercises/<id>; nullopt when the service answers 404.
    QCoro::Task<std::optional<prescriptions::PrescribedExercise>>
    getPrescribedExercise(std::int64_t id) const;

private:
    const KeluApi& m_api;
};

} // namespace kelu
