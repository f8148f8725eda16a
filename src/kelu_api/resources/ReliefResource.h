#pragma once

#include "kelu_api/models/relief/ReliefResponse.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <cstdint>
#include <map>
#include <string>

namespace kelu {

class KeluApi;

// The relief endpoint: the service picks the next page of a flow from the answers so far.
// Failures are ApiClientError or HttpTransportError, left for the flow to show.
class ReliefResource {
public:
    // Answers keyed by assessment id, both as text.
    using Values = std::map<std::string, std::string>;

    explicit ReliefResource(const KeluApi& api)
        : m_api(api) {}

    // POST /api/v1/relief/<reliefId>/next_page with
    // {"current_node": currentNode, "assessment_values": values}; 0 starts the flow.
    QCoro::Task<relief::ReliefResponse> nextPage(Values values, std::int64_t currentNode,
                                                 std::int64_t reliefId) const;

    static QByteArray nextPageBody(const Values& values, std::int64_t currentNode);

private:
    const KeluApi& m_api;
};

} // namespace kelu
