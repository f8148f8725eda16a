/*
 * Declares a catalogue series from one field list, which the class expands here and the source
 * unit expands again for its definitions.
 */
#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::assessments {

// Each row holds type, member, wire key and presence rule. Both expansions read these rows, so a
// field is added or changed in one place.
#define KELU_ASSESSMENT_SERIE_FIELDS(F)                                                            \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, name, "name", Required)                                                         \
    F(std::int64_t, order, "order", Defaulted)                                                     \
    F(std::string, description, "description", Required)                                           \
    F(std::string, thumbnailUrl, "thumbnail_url", Required)

// A named series of assessments.
class AssessmentSerie {
public:
    KELU_JSON_RECORD(AssessmentSerie, KELU_ASSESSMENT_SERIE_FIELDS)
};

} // namespace kelu::assessments

KELU_RECORD_HASH(kelu::assessments::AssessmentSerie)
