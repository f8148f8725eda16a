#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// The values the service offers for building a session. Its keys are capitalised on the wire
// ("Modality", "Duration", "Area_of_body"); lowercase keys are not accepted.
class TemplateAttributes {
public:
    struct Fields {
        std::vector<std::string> modality{};
        std::vector<std::int64_t> duration{}; // minutes
        std::vector<std::string> areaOfBody{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::vector<std::string>> modality{};
        std::optional<std::vector<std::int64_t>> duration{};
        std::optional<std::vector<std::string>> areaOfBody{};
    };

    TemplateAttributes() = default;
    explicit TemplateAttributes(Fields fields)
        : m_fields(std::move(fields)) {}

    static TemplateAttributes fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    TemplateAttributes copyWith(Changes changes) const;

    const std::vector<std::string>& modality() const { return m_fields.modality; }
    const std::vector<std::int64_t>& duration() const { return m_fields.duration; }
    const std::vector<std::string>& areaOfBody() const { return m_fields.areaOfBody; }

    bool operator==(const TemplateAttributes&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::TemplateAttributes> {
    std::size_t operator()(const kelu::workout::TemplateAttributes& value) const noexcept;
};
