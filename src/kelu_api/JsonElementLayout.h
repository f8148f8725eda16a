#pragma once

// The parser's element behind a JsonElement's handle. Included only by the .cpp files that parse
// or read JSON, so that simdjson.h stays out of every header.

#include "kelu_api/JsonElement.h"

#include <simdjson.h>

#include <bit>
#include <type_traits>

namespace kelu::jsonlayout {

// A parser element is a document pointer and a tape index, exactly the handle's layout.
static_assert(sizeof(simdjson::dom::element) == sizeof(JsonElement::Handle));
static_assert(alignof(simdjson::dom::element) == alignof(JsonElement::Handle));
static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);
static_assert(std::is_trivially_copyable_v<JsonElement::Handle>);

inline simdjson::dom::element element(const JsonElement& value) noexcept {
    return std::bit_cast<simdjson::dom::element>(value.handle());
}

inline JsonElement wrap(simdjson::dom::element element) noexcept {
    return JsonElement(std::bit_cast<JsonElement::Handle>(element));
}

} // namespace kelu::jsonlayout
