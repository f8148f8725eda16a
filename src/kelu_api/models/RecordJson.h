#pragma once

// The generated reader and writer of a record's field list (see Record.h). Included by the
// record's .cpp, which says KELU_JSON_RECORD_DEFINITIONS(Name, LIST) inside its namespace.

#include "kelu_api/JsonElement.h"
#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/JsonAccess.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordCodec.h"
#include "kelu_api/models/RecordRule.h"
#include "kelu_api/models/RecordSupport.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kelu::records {

template<class T>
struct ValueOf {
    using type = T;
};
template<class T>
struct ValueOf<std::optional<T>> {
    using type = T;
};

template<class T, class R>
using CodecFor = std::conditional_t<std::is_same_v<typename R::Codec, TypeCodec>,
                                    Codec<typename ValueOf<T>::type>, typename R::Codec>;

// One field from its member: `value` is the member, or nothing when the object has none.
template<class T, class R, class V>
T readMember(const V* value, std::string_view key) {
    if constexpr (R::presence == Presence::local) {
        return T{};
    } else {
        using C = CodecFor<T, R>;
        const bool absent = !value || JsonAccess<V>::kind(*value) == JsonKind::null;
        if constexpr (R::presence == Presence::required) {
            if (absent)
                throw InvalidRecordError::expected(std::string(key), C::expected, value);
            return C::read(*value, key);
        } else {
            if (absent)
                return T{};
            return T(C::read(*value, key));
        }
    }
}

template<class T, class R>
T readField(const JsonObjectReader& reader, std::string_view key) {
    return readMember<T, R>(reader.find(key), key);
}

// The members of `object` that the record's keys name, found in one pass over the object: slot
// i holds the member keyed keys[i] (of a key given twice, the last). An empty key (a field not
// on the wire) takes no member.
template<std::size_t N>
class Members {
public:
    Members(const JsonElement& object, const std::array<std::string_view, N>& keys) {
        if (!object.isObject())
            throw InvalidRecordError::expected({}, "object", &object);
        std::size_t next = 0;
        object.forEachMember([&](std::string_view key, const JsonElement& value) {
            if (key.empty())
                return;
            // Answers mostly list members in the record's order: look from the slot after the
            // last match first.
            for (std::size_t n = 0; n < N; ++n) {
                const std::size_t i = next + n < N ? next + n : next + n - N;
                if (keys[i] == key) {
                    m_slots[i].emplace(value);
                    next = i + 1 < N ? i + 1 : 0;
                    return;
                }
            }
        });
    }

    const JsonElement* operator[](std::size_t i) const {
        return m_slots[i] ? &*m_slots[i] : nullptr;
    }

private:
    std::array<std::optional<JsonElement>, N> m_slots{};
};

template<class T, class R>
void writeField(nlohmann::ordered_json& object, const char* key, const T& value) {
    if constexpr (R::presence != Presence::local) {
        using C = CodecFor<T, R>;
        if constexpr (IsOptional<T>::value)
            object[key] = value ? C::write(*value) : nlohmann::ordered_json(nullptr);
        else
            object[key] = C::write(value);
    }
}

} // namespace kelu::records

#define KELU_RECORD_READ_FIELD(type, name, key, rule)                                              \
    .name = ::kelu::records::readField<type, ::kelu::records::rule>(reader, key),
#define KELU_RECORD_KEY(type, name, key, rule) std::string_view(key),
#define KELU_RECORD_READ_MEMBER(type, name, key, rule)                                             \
    .name = ::kelu::records::readMember<type, ::kelu::records::rule>(members[slot++], key),
#define KELU_RECORD_WRITE_FIELD(type, name, key, rule)                                             \
    ::kelu::records::writeField<type, ::kelu::records::rule>(object, key, m_fields.name);

// Members are read in the list's order, so the first broken one is the one reported.
#define KELU_JSON_RECORD_DEFINITIONS(Name, LIST)                                                   \
    Name Name::fromJson(const ::kelu::JsonElement& json) {                                         \
        static constexpr std::array kKeys{LIST(KELU_RECORD_KEY)};                                  \
        const ::kelu::records::Members<kKeys.size()> members(json, kKeys);                         \
        std::size_t slot = 0;                                                                      \
        return Name(Fields{LIST(KELU_RECORD_READ_MEMBER)});                                        \
    }                                                                                              \
    Name Name::fromJson(const nlohmann::json& json) {                                              \
        const ::kelu::JsonObjectReader reader(json);                                               \
        return Name(Fields{LIST(KELU_RECORD_READ_FIELD)});                                         \
    }                                                                                              \
    nlohmann::ordered_json Name::toJson() const {                                                  \
        nlohmann::ordered_json object = nlohmann::ordered_json::object();                          \
        LIST(KELU_RECORD_WRITE_FIELD)                                                              \
        return object;                                                                             \
    }
