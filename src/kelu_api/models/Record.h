#pragma once

// Records declared once. A record is a value class over a list of fields, written as one
// X-macro beside the class; everything else is generated from it (the list's lines end in a
// backslash, so a remark inside it is a /* */ comment):
//
//   #define KELU_EQUIPMENT_FIELDS(F) ...
//       F(std::int64_t, id, "id", Required)
//       F(std::string, label, "label", Required)
//       F(std::optional<std::string>, note, "note", Optional)
//
//   class Equipment {
//   public:
//       KELU_JSON_RECORD(Equipment, KELU_EQUIPMENT_FIELDS)
//       // further members of this record, if any
//   };
//   ...close the namespace...
//   KELU_RECORD_HASH(kelu::workout::Equipment)
//
// and in Equipment.cpp, inside the namespace: KELU_JSON_RECORD_DEFINITIONS(Equipment,
// KELU_EQUIPMENT_FIELDS) (from RecordJson.h). A record that is never on the wire uses
// KELU_RECORD and needs no definitions.
//
// Each row is F(type, name, "wire_key", rule); a type with a comma needs an alias. The list's
// order is the order of the members, of reading (the first broken member is the one reported)
// and of writing. Rules (RecordRule.h):
//   Required         the key must be there and not null
//   Optional         the type is std::optional<T>; absent or null reads as nullopt, written as null
//   Defaulted        absent or null reads as the empty value ("", 0, false, []); always written
//   Local            not on the wire ("" as key): reads as the empty value, never written
//   LocalUncompared  like Local, and left out of == and the hash
//   RequiredVia<Converter>     read and written by a converter (e.g. JsonStringToInt)
//   RequiredText<&fromText>    an enumeration sent as its text
// A present value of another type is always rejected. The codec follows the type: integers
// (std::int64_t), bool, std::string, QDateTime (ISO 8601), records (their own fromJson /
// toJson), and std::vector of any of these.
//
// Generated: `Fields` (all members, value-initialised) and `Changes` (each member optional;
// copyWith replaces the engaged ones, so an optional field is cleared with an engaged empty
// value: `.note = std::optional<std::string>{}`), a constructor from Fields, one accessor per
// field (small trivially copyable values by value, others by const reference), copyWith, ==,
// hashValue() (the same fields as ==), visitFields(visit) (visit("name", &Name::name) for each
// field in order: how list models and page views find the fields) and, with KELU_JSON_RECORD,
// fromJson (from a JsonElement or a nlohmann::json) and toJson.
// Every member function of the class is a record's own; the generated section ends public.

#include "kelu_api/JsonElement.h"
#include "kelu_api/models/RecordRule.h"
#include "kelu_api/models/RecordSupport.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kelu::records {

// How an accessor hands a field out.
template<class T>
using Get = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 16, T, const T&>;

template<class T, class R>
constexpr bool fieldIsWellFormed(std::string_view key) {
    const bool local = R::presence == Presence::local;
    if (local != key.empty())
        return false;
    return (R::presence == Presence::optional) == IsOptional<T>::value || local;
}

} // namespace kelu::records

#define KELU_RECORD_MEMBER(type, name, key, rule) type name{};
#define KELU_RECORD_CHANGE(type, name, key, rule) std::optional<type> name{};
#define KELU_RECORD_CHECK(type, name, key, rule)                                                   \
    static_assert(::kelu::records::fieldIsWellFormed<type, ::kelu::records::rule>(key),            \
                  #name ": an Optional rule goes with a std::optional type, a Local one with an "  \
                        "empty key, any other with a key");
#define KELU_RECORD_ACCESSOR(type, name, key, rule)                                                \
    ::kelu::records::Get<type> name() const {                                                      \
        return m_fields.name;                                                                      \
    }
#define KELU_RECORD_REPLACE(type, name, key, rule)                                                 \
    ::kelu::records::replace(fields.name, changes.name);
#define KELU_RECORD_EQUAL(type, name, key, rule)                                                   \
    &&(!::kelu::records::rule::compared || m_fields.name == other.m_fields.name)
#define KELU_RECORD_VISIT(type, name, key, rule) visit(#name, &Self::name);
#define KELU_RECORD_HASH_FIELD(type, name, key, rule)                                              \
    if constexpr (::kelu::records::rule::compared)                                                 \
        ::kelu::records::combine(seed, ::kelu::records::hashOf(m_fields.name));

#define KELU_RECORD(Name, LIST)                                                                    \
    struct Fields {                                                                                \
        LIST(KELU_RECORD_MEMBER)                                                                   \
        bool operator==(const Fields&) const = default;                                            \
    };                                                                                             \
    struct Changes {                                                                               \
        LIST(KELU_RECORD_CHANGE)                                                                   \
    };                                                                                             \
    LIST(KELU_RECORD_CHECK)                                                                        \
                                                                                                   \
    Name() = default;                                                                              \
    explicit Name(Fields fields)                                                                   \
        : m_fields(std::move(fields)) {}                                                           \
                                                                                                   \
    LIST(KELU_RECORD_ACCESSOR)                                                                     \
                                                                                                   \
    Name copyWith(Changes changes) const {                                                         \
        Fields fields = m_fields;                                                                  \
        LIST(KELU_RECORD_REPLACE)                                                                  \
        return Name(std::move(fields));                                                            \
    }                                                                                              \
    bool operator==(const Name& other) const {                                                     \
        return true LIST(KELU_RECORD_EQUAL);                                                       \
    }                                                                                              \
    std::size_t hashValue() const noexcept {                                                       \
        std::size_t seed = 0;                                                                      \
        LIST(KELU_RECORD_HASH_FIELD)                                                               \
        return seed;                                                                               \
    }                                                                                              \
    template<class Visit>                                                                          \
    static void visitFields(Visit&& visit) {                                                       \
        using Self = Name;                                                                         \
        LIST(KELU_RECORD_VISIT)                                                                    \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    Fields m_fields;                                                                               \
                                                                                                   \
public:

// A record read from and written to JSON; define them with KELU_JSON_RECORD_DEFINITIONS. Both
// readers follow the same rules: the JsonElement one reads a text parsed from outside in place,
// the nlohmann one a tree the module holds.
#define KELU_JSON_RECORD(Name, LIST)                                                               \
    KELU_RECORD(Name, LIST)                                                                        \
    static Name fromJson(const ::kelu::JsonElement& json);                                         \
    static Name fromJson(const nlohmann::json& json);                                              \
    nlohmann::ordered_json toJson() const;

// std::hash for a record, after its namespace is closed; consistent with ==.
#define KELU_RECORD_HASH(QualifiedName)                                                            \
    template<>                                                                                     \
    struct std::hash<QualifiedName> {                                                              \
        std::size_t operator()(const QualifiedName& value) const noexcept {                        \
            return value.hashValue();                                                              \
        }                                                                                          \
    };
