#include "kelu_api/ApiResult.h"

namespace kelu {

ApiResult::ApiResult(nlohmann::json result, QString label, QString bodyText)
    : m_result(std::move(result))
    , m_label(std::move(label))
    , m_bodyText(std::move(bodyText)) {}

ApiClientError ApiResult::invalidResponse() const {
    return invalidResponse(m_label, m_bodyText);
}

ApiClientError ApiResult::invalidResponse(const QString& label, const QString& bodyText) {
    return ApiClientError(label + " returned invalid response \"" + bodyText + u'"');
}

} // namespace kelu
