#pragma once

// How one field of a record travels on the wire: whether its key must be there, which codec
// reads and writes it, and whether it takes part in equality and hashing. A field list names a
// rule by one of the aliases below (see Record.h).

namespace kelu::records {

enum class Presence {
    required,  // present and not null
    optional,  // absent or null reads as nullopt; the field's type is a std::optional
    defaulted, // absent or null reads as the type's empty value ("", 0, false, [])
    local,     // not on the wire: not read (the empty value) and not written
};

// The codec chosen by the field's type.
struct TypeCodec {};

template<Presence P, class C = TypeCodec, bool Compared = true>
struct Rule {
    static constexpr Presence presence = P;
    using Codec = C;
    static constexpr bool compared = Compared;
};

using Required = Rule<Presence::required>;
using Optional = Rule<Presence::optional>;
using Defaulted = Rule<Presence::defaulted>;
using Local = Rule<Presence::local>;
// Not on the wire and left out of == and the hash (a cache the record carries along).
using LocalUncompared = Rule<Presence::local, TypeCodec, false>;

// A required member read by a converter with static fromJson(json) / toJson(value) and a
// kExpected text naming what it accepts.
template<class Converter>
struct ViaConverter;
template<class Converter>
using RequiredVia = Rule<Presence::required, ViaConverter<Converter>>;

// A required enumeration sent as its text: `fromText` maps a text to std::optional<Enum>, and
// toText(Enum) (found by argument-dependent lookup) writes it.
template<auto fromText>
struct EnumText;
template<auto fromText>
using RequiredText = Rule<Presence::required, EnumText<fromText>>;

} // namespace kelu::records
