#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/relief/Page.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace kelu::relief {

#define KELU_RELIEF_RESPONSE_FIELDS(F)                                                             \
    F(std::optional<std::int64_t>, nodeId, "node_id", Optional)                                    \
    F(std::optional<Page>, page, "page", Optional)

// The relief endpoint's answer: the next node and page. No node means the flow has ended.
class ReliefResponse {
public:
    KELU_JSON_RECORD(ReliefResponse, KELU_RELIEF_RESPONSE_FIELDS)
};

} // namespace kelu::relief

KELU_RECORD_HASH(kelu::relief::ReliefResponse)
