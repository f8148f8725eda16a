#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::health_score {

#define KELU_USER_BODY_FLAG_FIELDS(F)                                                              \
    F(std::int64_t, bodySegmentId, "body_segment_id", Required)                                    \
    F(std::string, status, "status", Required) /* "RED", "GREEN" or "YELLOW"; kept as sent */      \
    F(std::string, label, "label", Required)

// A body segment the service has flagged for the user, with its traffic-light status.
class UserBodyFlag {
public:
    KELU_JSON_RECORD(UserBodyFlag, KELU_USER_BODY_FLAG_FIELDS)
};

} // namespace kelu::health_score

KELU_RECORD_HASH(kelu::health_score::UserBodyFlag)
