/*
 * Holds a successful answer's result with the document it refers to, and builds the error for one
 * that does not convert.
 */
#include "kelu_api/ApiResult.h"

namespace kelu {

ApiResult::ApiResult(JsonDocument document, JsonElement result, QString label,
                     std::function<QString()> quotedBody)
    : m_document(std::move(document))
    , m_result(result)
    , m_label(std::move(label))
    , m_quotedBody(std::move(quotedBody)) {}

// Fills m_tree on the first call, even on a const object; the returned reference lasts as long as
// this object.
const nlohmann::json& ApiResult::json() const {
    if (!m_tree)
        m_tree = m_result.toJson();
    return *m_tree;
}

ApiClientError ApiResult::invalidResponse() const {
    // Calling an empty std::function would throw, so without one the quoted body is empty.
    return invalidResponse(m_label, m_quotedBody ? m_quotedBody() : QString());
}

ApiClientError ApiResult::invalidResponse(const QString& label, const QString& bodyText) {
    return ApiClientError(label + " returned invalid response \"" + bodyText + u'"');
}

} // namespace kelu
