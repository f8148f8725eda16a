#pragma once

#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_api/models/assessments/AssessmentsDimensions.h"
#include "kelu_api/models/assessments/UserAssessmentValue.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace kelu {

class KeluApi;

// The assessment endpoints of the service. Failures are ApiClientError (status or unreadable
// answer) or HttpTransportError. A call needs nothing from the resource once it has started,
// so the facade may go while a request is in flight.
class AssessmentsResource {
public:
    explicit AssessmentsResource(const KeluApi& api)
        : m_api(api) {}

    // GET /api/v1/assessments.
    QCoro::Task<std::vector<assessments::Assessment>> getAssessments() const;
    // GET /api/v1/assessments/<id>; nullopt when the service answers 404.
    QCoro::Task<std::optional<assessments::Assessment>> getAssessment(std::int64_t id) const;
    // GET /api/v1/assessments_dimensions (the name is the service contract's own).
    QCoro::Task<assessments::AssessmentsDimensions> getAssessmenstDimensions() const;
    // GET /api/v1/assessment_values?user_id=<userId>.
    QCoro::Task<std::vector<assessments::UserAssessmentValue>>
    getUserAssessmentsValues(QString userId) const;
    // POST /api/v1/assessment_values with [{"user_id": userId, "assessment_values": values}].
    // `values` maps assessment ids (as text) to an answer text or to
    // {"left_value": text, "right_value": text}; anything but a JSON object is refused
    // (std::invalid_argument) before sending. Only status 200 is success.
    QCoro::Task<> submitAssessmentValue(nlohmann::json values, QString userId) const;

    // The body of submitAssessmentValue.
    static QByteArray submitBody(const nlohmann::json& values, const QString& userId);

private:
    const KeluApi& m_api;
};

} // namespace kelu
