/*
 * Fetches prescriptions in two ways: a user's exercises grouped by body segment, as a list, and
 * one exercise by id, as an optional. Both build a label and path, await the API client and
 * convert the JSON.
 */
#include "kelu_api/resources/PrescriptionsResource.h"

#include "kelu_api/KeluApi.h"
#include "kelu_api/models/JsonObjectReader.h"

namespace kelu {

using prescriptions::BodySegmentExercise;
using prescriptions::PrescribedExercise;

QCoro::Task<std::vector<BodySegmentExercise>>
PrescriptionsResource::getBodySegmentExercises(QString userId) const {
    const QString label = QStringLiteral("GET /body_segments/body_segment_exercises");
    const QString path = QStringLiteral("/api/v1/body_segments/body_segment_exercises");
    // The equipment filter is a fixed text sent with every call; callers choose just the user.
    QueryParameters query{{QStringLiteral("user_id"), userId},
                          {QStringLiteral("exclude_all_equipment"), QStringLiteral("true")}};
    const ApiResult result = co_await m_api.getResult(label, path, std::move(query));
    co_return result.to([](const JsonElement& json) {
        return JsonElementReader::readList<BodySegmentExercise>(json, "result");
    });
}

QCoro::Task<std::optional<PrescribedExercise>>
PrescriptionsResource::getPrescribedExercise(std::int64_t id) const {
    const QString path = QStringLiteral("/api/v1/partner_exercises/") + QString::number(id);
    const QString label = QStringLiteral("GET ") + path;
    const std::optional<ApiResult> result = co_await m_api.findResult(label, path);
    // Leaves before the conversion below, since dereferencing an empty optional is undefined.
    if (!result)
        co_return std::nullopt;
    co_return result->as<PrescribedExercise>();
}

} // namespace kelu
