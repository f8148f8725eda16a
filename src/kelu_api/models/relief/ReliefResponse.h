#pragma once

#include "kelu_api/models/relief/Page.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace kelu::relief {

// The relief endpoint's answer: the next node and page. No node means the flow has ended.
class ReliefResponse {
public:
    struct Fields {
        std::optional<std::int64_t> nodeId{};
        std::optional<Page> page{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value. An optional field
    // is cleared with an engaged empty value: `.page = std::optional<Page>{}`.
    struct Changes {
        std::optional<std::optional<std::int64_t>> nodeId{};
        std::optional<std::optional<Page>> page{};
    };

    ReliefResponse() = default;
    explicit ReliefResponse(Fields fields)
        : m_fields(fields) {}

    static ReliefResponse fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    ReliefResponse copyWith(Changes changes) const;

    std::optional<std::int64_t> nodeId() const { return m_fields.nodeId; }
    const std::optional<Page>& page() const { return m_fields.page; }

    bool operator==(const ReliefResponse&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::relief

template<>
struct std::hash<kelu::relief::ReliefResponse> {
    std::size_t operator()(const kelu::relief::ReliefResponse& value) const noexcept;
};
