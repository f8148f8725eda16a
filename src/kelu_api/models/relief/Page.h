#pragma once

#include "kelu_api/models/relief/PageType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace kelu::relief {

// One step of a relief flow: the assessment, prescribed exercise or infographic with `id`.
class Page {
public:
    struct Fields {
        PageType type = PageType::assessment;
        std::int64_t id = 0;

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<PageType> type{};
        std::optional<std::int64_t> id{};
    };

    Page() = default;
    explicit Page(Fields fields)
        : m_fields(fields) {}

    static Page fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    Page copyWith(Changes changes) const;

    PageType type() const { return m_fields.type; }
    std::int64_t id() const { return m_fields.id; }

    bool operator==(const Page&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::relief

template<>
struct std::hash<kelu::relief::Page> {
    std::size_t operator()(const kelu::relief::Page& value) const noexcept;
};
