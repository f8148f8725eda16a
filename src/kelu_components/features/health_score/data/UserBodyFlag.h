#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::health_score {

// A body segment the service has flagged for the user, with its traffic-light status.
class UserBodyFlag {
public:
    struct Fields {
        std::int64_t bodySegmentId = 0;
        std::string status{}; // "RED", "GREEN" or "YELLOW"; kept as sent
        std::string label{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> bodySegmentId{};
        std::optional<std::string> status{};
        std::optional<std::string> label{};
    };

    UserBodyFlag() = default;
    explicit UserBodyFlag(Fields fields)
        : m_fields(std::move(fields)) {}

    // Every member is required; raises InvalidRecordError otherwise.
    static UserBodyFlag fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    UserBodyFlag copyWith(Changes changes) const;

    std::int64_t bodySegmentId() const { return m_fields.bodySegmentId; }
    const std::string& status() const { return m_fields.status; }
    const std::string& label() const { return m_fields.label; }

    bool operator==(const UserBodyFlag&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::health_score

template<>
struct std::hash<kelu::health_score::UserBodyFlag> {
    std::size_t operator()(const kelu::health_score::UserBodyFlag& value) const noexcept;
};
