/*
 * Maps relief page types to and from wire texts by scanning one table.
 */
#include "kelu_api/models/relief/PageType.h"

#include "kelu_api/models/WireTexts.h"

namespace kelu::relief {
namespace {

constexpr records::WireTexts<PageType, 3> kTexts{{{
    {PageType::assessment, "Assessment"},
    {PageType::prescription, "Prescription"},
    {PageType::infographic, "Infographic"},
}}};

} // namespace

// The record codec finds this by argument-dependent lookup, so keep it in PageType's namespace.
std::string_view toText(PageType type) {
    return kTexts.textOf(type);
}

std::optional<PageType> pageTypeFromText(std::string_view text) {
    return kTexts.valueOf(text);
}

} // namespace kelu::relief
