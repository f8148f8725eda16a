#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/relief/PageType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace kelu::relief {

#define KELU_PAGE_FIELDS(F)                                                                        \
    F(PageType, type, "type", RequiredText<&pageTypeFromText>)                                     \
    F(std::int64_t, id, "id", Required)

// One step of a relief flow: the assessment, prescribed exercise or infographic with `id`.
class Page {
public:
    KELU_JSON_RECORD(Page, KELU_PAGE_FIELDS)
};

} // namespace kelu::relief

KELU_RECORD_HASH(kelu::relief::Page)
