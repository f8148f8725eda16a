#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::workout {

// One piece of equipment a user may own.
class Equipment {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string label{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> label{};
    };

    Equipment() = default;
    explicit Equipment(Fields fields)
        : m_fields(std::move(fields)) {}

    static Equipment fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    Equipment copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& label() const { return m_fields.label; }

    bool operator==(const Equipment&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::Equipment> {
    std::size_t operator()(const kelu::workout::Equipment& value) const noexcept;
};
