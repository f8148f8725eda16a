/*
 * Turns each assessment call into a label, a path and, where needed, a query or body, awaits the
 * API client and converts the JSON result into typed records. List calls convert element by
 * element through readList, while single objects go through as. Submitting builds its body first
 * and returns no value.
 */
#include "kelu_api/resources/AssessmentsResource.h"

#include "kelu_api/KeluApi.h"
#include "kelu_api/models/JsonObjectReader.h"

#include <stdexcept>

namespace kelu {

using assessments::Assessment;
using assessments::AssessmentsDimensions;
using assessments::UserAssessmentValue;

QCoro::Task<std::vector<Assessment>> AssessmentsResource::getAssessments() const {
    const QString label = QStringLiteral("GET /assessments");
    const QString path = QStringLiteral("/api/v1/assessments");
    const ApiResult result = co_await m_api.getResult(label, path);
    co_return result.to([](const JsonElement& json) {
        return JsonElementReader::readList<Assessment>(json, "result");
    });
}

QCoro::Task<std::optional<Assessment>> AssessmentsResource::getAssessment(std::int64_t id) const {
    const QString number = QString::number(id);
    const QString label = QStringLiteral("GET /assessments/") + number;
    const QString path = QStringLiteral("/api/v1/assessments/") + number;
    const std::optional<ApiResult> result = co_await m_api.findResult(label, path);
    // The empty optional is the "not found" answer and is passed on as such; it must be tested
    // before the result is dereferenced below.
    if (!result)
        co_return std::nullopt;
    co_return result->as<Assessment>();
}

QCoro::Task<AssessmentsDimensions> AssessmentsResource::getAssessmenstDimensions() const {
    const QString path = QStringLiteral("/api/v1/assessments_dimensions");
    const QString label = QStringLiteral("GET ") + path;
    const ApiResult result = co_await m_api.getResult(label, path);
    co_return result.as<AssessmentsDimensions>();
}

QCoro::Task<std::vector<UserAssessmentValue>>
AssessmentsResource::getUserAssessmentsValues(QString userId) const {
    const QString label = QStringLiteral("GET /api/v1/assessment_values");
    const QString path = QStringLiteral("/api/v1/assessment_values");
    QueryParameters query{{QStringLiteral("user_id"), userId}};
    const ApiResult result = co_await m_api.getResult(label, path, std::move(query));
    co_return result.to([](const JsonElement& json) {
        return JsonElementReader::readList<UserAssessmentValue>(json, "result");
    });
}

QCoro::Task<> AssessmentsResource::submitAssessmentValue(nlohmann::json values,
                                                         QString userId) const {
    // Runs before the request, so values that are not an object throw here and nothing is sent.
    // Inside a coroutine the exception reaches the caller when the task is awaited.
    QByteArray body = submitBody(values, userId);
    const QString label = QStringLiteral("POST /api/v1/assessment_values");
    const QString path = QStringLiteral("/api/v1/assessment_values");
    co_await m_api.postExpectingOk(label, path, std::move(body));
}

QByteArray AssessmentsResource::submitBody(const nlohmann::json& values, const QString& userId) {
    if (!values.is_object())
        throw std::invalid_argument("assessment values must be a JSON object");
    // The ordered type keeps insertion order, so "user_id" is written before "assessment_values";
    // the plain json type would sort the keys the other way round.
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry["user_id"] = userId.toStdString();
    entry["assessment_values"] = values;
    // The single entry is wrapped in an array: user "7" with {"12": "3"} gives
    // [{"user_id":"7","assessment_values":{"12":"3"}}].
    const nlohmann::ordered_json body = nlohmann::ordered_json::array({std::move(entry)});
    // An indent of -1 gives compact text. The replace handler writes U+FFFD for invalid UTF-8,
    // where the default handler would throw.
    return QByteArray::fromStdString(
        body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace kelu
