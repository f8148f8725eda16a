#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

#define KELU_TEMPLATE_ATTRIBUTES_FIELDS(F)                                                         \
    F(std::vector<std::string>, modality, "Modality", Required)                                    \
    F(std::vector<std::int64_t>, duration, "Duration", Required) /* minutes */                     \
    F(std::vector<std::string>, areaOfBody, "Area_of_body", Required)

// The values the service offers for building a session. Its keys are capitalised on the wire
// ("Modality", "Duration", "Area_of_body"); lowercase keys are not accepted.
class TemplateAttributes {
public:
    KELU_JSON_RECORD(TemplateAttributes, KELU_TEMPLATE_ATTRIBUTES_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::TemplateAttributes)
