#include "kelu_api/models/prescriptions/BodySegmentExercise.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::prescriptions {
namespace {

// The service's spelling; keep it.
constexpr const char* kPrescribedExercisesKey = "prescribed_execises";

} // namespace

BodySegmentExercise BodySegmentExercise::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return BodySegmentExercise({
        .bodySegmentId = r.requiredInt("body_segment_id"),
        .status = r.requiredString("status"),
        .label = r.requiredString("label"),
        .prescribedExercises = r.requiredRecordList<PrescribedExercise>(kPrescribedExercisesKey),
    });
}

nlohmann::ordered_json BodySegmentExercise::toJson() const {
    return {
        {"body_segment_id", m_fields.bodySegmentId},
        {"status", m_fields.status},
        {"label", m_fields.label},
        {kPrescribedExercisesKey, records::toJsonArray(m_fields.prescribedExercises)},
    };
}

BodySegmentExercise BodySegmentExercise::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.bodySegmentId, changes.bodySegmentId);
    records::replace(fields.status, changes.status);
    records::replace(fields.label, changes.label);
    records::replace(fields.prescribedExercises, changes.prescribedExercises);
    return BodySegmentExercise(std::move(fields));
}

} // namespace kelu::prescriptions

std::size_t std::hash<kelu::prescriptions::BodySegmentExercise>::operator()(
    const kelu::prescriptions::BodySegmentExercise& v) const noexcept {
    return kelu::records::hashFields(v.bodySegmentId(), v.status(), v.label(),
                                     v.prescribedExercises());
}
