/*
 * Asks for the next page of a relief flow by posting the current node and the answers so far, then
 * reads the reply as a ReliefResponse.
 */
#include "kelu_api/resources/ReliefResource.h"

#include "kelu_api/KeluApi.h"

namespace kelu {

using relief::ReliefResponse;

QCoro::Task<ReliefResponse> ReliefResource::nextPage(Values values, std::int64_t currentNode,
                                                     std::int64_t reliefId) const {
    QByteArray body = nextPageBody(values, currentNode);
    // The label names the path template, so failure texts do not vary with the flow.
    const QString label = QStringLiteral("POST /api/v1/relief/:reliefId/next_page");
    const QString path = QStringLiteral("/api/v1/relief/") + QString::number(reliefId) +
                         QStringLiteral("/next_page");
    const ApiResult result = co_await m_api.postResult(label, path, std::move(body));
    co_return result.as<ReliefResponse>();
}

QByteArray ReliefResource::nextPageBody(const Values& values, std::int64_t currentNode) {
    // Starts as an explicit object so that no answers are sent as {}; a default-constructed value
    // would be written as null. The start of a flow gives
    // {"current_node":0,"assessment_values":{}}.
    nlohmann::ordered_json answers = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        answers[key] = value;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["current_node"] = currentNode;
    body["assessment_values"] = std::move(answers);
    // Invalid UTF-8 in an answer is replaced instead of making dump throw.
    return QByteArray::fromStdString(
        body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace kelu
