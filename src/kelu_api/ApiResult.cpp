#include "kelu_api/ApiResult.h"

namespace kelu {

ApiResult::ApiResult(nlohmann::json result, QString label, std::function<QString()> quotedBody)
    : m_result(std::move(result))
    , m_label(std::move(label))
    , m_quotedBody(std::move(quotedBody)) {}

ApiClientError ApiResult::invalidResponse() const {
    return invalidResponse(m_label, m_quotedBody ? m_quotedBody() : QString());
}

ApiClientError ApiResult::invalidResponse(const QString& label, const QString& bodyText) {
    return ApiClientError(label + " returned invalid response \"" + bodyText + u'"');
}

} // namespace kelu
