#pragma once

#include "kelu_api/JsonKind.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kelu {

// One value of a parsed JSON text (JsonDocument), read in place: strings are views into the
// document, nothing is copied until a reader asks for it. Valid as long as its document lives.
// Never throws (the callbacks of forEachElement and forEachMember may).
//
// The parser stays out of this header, which every record includes: an element is a small
// handle (its document and its place there) whose accessors are defined in JsonElement.cpp.
class JsonElement {
public:
    // Where a value is in its parsed document; only JsonElement.cpp and JsonDocument.cpp read it.
    struct Handle {
        const void* document = nullptr;
        std::size_t index = 0;
    };

    explicit JsonElement(Handle handle) noexcept
        : m_handle(handle) {}

    Handle handle() const noexcept { return m_handle; }

    JsonKind kind() const noexcept;
    std::string_view kindName() const noexcept { return jsonKindName(kind()); }

    bool isNull() const noexcept;
    bool isObject() const noexcept;
    bool isArray() const noexcept;
    bool isString() const noexcept;

    // The value of kind `integer`, nothing for any other.
    std::optional<std::int64_t> exactInt() const noexcept;
    // Any number as a double (integers converted); nothing for other kinds.
    std::optional<double> number() const noexcept;
    // The text of a string, "" for any other kind.
    std::string_view string() const noexcept;
    // The value of a boolean, false for any other kind.
    bool boolean() const noexcept;

    // Elements of an array or members of an object; 0 for other kinds.
    std::size_t size() const noexcept;

    // Calls fn(JsonElement) for every element of an array (nothing for other kinds).
    template<class F>
    void forEachElement(F&& fn) const {
        using Fn = std::remove_reference_t<F>;
        visitElements(
            [](void* context, JsonElement element) { (*static_cast<Fn*>(context))(element); },
            const_cast<void*>(static_cast<const void*>(std::addressof(fn))));
    }

    // Calls fn(std::string_view key, JsonElement value) for every member of an object, in the
    // text's order, repeated keys included (nothing for other kinds).
    template<class F>
    void forEachMember(F&& fn) const {
        using Fn = std::remove_reference_t<F>;
        visitMembers([](void* context, std::string_view key,
                        JsonElement value) { (*static_cast<Fn*>(context))(key, value); },
                     const_cast<void*>(static_cast<const void*>(std::addressof(fn))));
    }

    // The member named `key` of an object; of a key given twice, the last (as every reader of
    // the module has always taken it). Nothing when absent or when this is not an object.
    std::optional<JsonElement> find(std::string_view key) const noexcept;

    // The value as a tree of its own, for code that keeps or edits free-form JSON.
    nlohmann::json toJson() const;

private:
    // One out-of-line walk per container; a callback's exception ends the walk and propagates.
    void visitElements(void (*visit)(void*, JsonElement), void* context) const;
    void visitMembers(void (*visit)(void*, std::string_view, JsonElement), void* context) const;

    Handle m_handle;
};

static_assert(std::is_trivially_copyable_v<JsonElement>);

} // namespace kelu
