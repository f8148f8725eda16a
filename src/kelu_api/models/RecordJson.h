#pragma once

// The generated reader and writer of a record's field list (see Record.h). Included by the
// record's .cpp, which says KELU_JSON_RECORD_DEFINITIONS(Name, LIST) inside its namespace.

#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordCodec.h"
#include "kelu_api/models/RecordRule.h"
#include "kelu_api/models/RecordSupport.h"

#include <nlohmann/json.hpp>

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

template<class T, class R>
T readField(const JsonObjectReader& reader, std::string_view key) {
    if constexpr (R::presence == Presence::local) {
        return T{};
    } else {
        using C = CodecFor<T, R>;
        const nlohmann::json* value = reader.find(key);
        const bool absent = !value || value->is_null();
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
#define KELU_RECORD_WRITE_FIELD(type, name, key, rule)                                             \
    ::kelu::records::writeField<type, ::kelu::records::rule>(object, key, m_fields.name);

// Members are read in the list's order, so the first broken one is the one reported.
#define KELU_JSON_RECORD_DEFINITIONS(Name, LIST)                                                   \
    Name Name::fromJson(const nlohmann::json& json) {                                              \
        const ::kelu::JsonObjectReader reader(json);                                               \
        return Name(Fields{LIST(KELU_RECORD_READ_FIELD)});                                         \
    }                                                                                              \
    nlohmann::ordered_json Name::toJson() const {                                                  \
        nlohmann::ordered_json object = nlohmann::ordered_json::object();                          \
        LIST(KELU_RECORD_WRITE_FIELD)                                                              \
        return object;                                                                             \
    }
