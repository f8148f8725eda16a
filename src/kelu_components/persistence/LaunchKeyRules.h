#pragma once

// How one launch key is read from the launch message and how it changes its field of
// ModuleKeys. The field list in ModuleKeys.h names, per key, a reading (the JSON the key must
// hold) and a rule; everything else (the field, equality, ModuleKeysUpdate, the reading of a
// message and updateModuleKeys) is generated from that list.

#include "kelu_components/persistence/HostCollection.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace kelu::launch_keys {

// A launch message that cannot be taken: a key holds another JSON type. Its text names the key.
class LaunchKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void refuse(std::string_view key, const char* what) {
    throw LaunchKeyError('"' + std::string(key) + "\" " + what);
}

// Readings: the JSON a key holds, and the value it gives.
struct Text {
    using Value = QString;
    static Value read(const nlohmann::json& v, std::string_view key) {
        if (!v.is_string())
            refuse(key, "must be a string");
        return QString::fromStdString(v.get<std::string>());
    }
    static Value empty() { return {}; }
};
struct Integer {
    using Value = qint64;
    static Value read(const nlohmann::json& v, std::string_view key) {
        if (v.is_number_unsigned() &&
            v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            refuse(key, "is out of range");
        if (!v.is_number_integer())
            refuse(key, "must be an integer");
        return v.get<qint64>();
    }
    static Value empty() { return 0; }
};
struct Boolean {
    using Value = bool;
    static Value read(const nlohmann::json& v, std::string_view key) {
        if (!v.is_boolean())
            refuse(key, "must be a boolean");
        return v.get<bool>();
    }
    static Value empty() { return false; }
};
// An object or an array, kept as it is.
template<nlohmann::json::value_t Type>
struct Structured {
    using Value = nlohmann::json;
    static Value read(const nlohmann::json& v, std::string_view key) {
        if (v.type() != Type)
            refuse(key, Type == nlohmann::json::value_t::object ? "must be an object"
                                                                : "must be an array");
        return v;
    }
    static Value empty() { return nlohmann::json(Type); }
};
using Object = Structured<nlohmann::json::value_t::object>;
using Array = Structured<nlohmann::json::value_t::array>;
struct TextArray {
    using Value = QStringList;
    static Value read(const nlohmann::json& v, std::string_view key) {
        if (!v.is_array())
            refuse(key, "must be an array");
        QStringList list;
        for (const auto& item : v) {
            if (!item.is_string())
                throw LaunchKeyError("every element of \"" + std::string(key) +
                                     "\" must be a string");
            list << QString::fromStdString(item.get<std::string>());
        }
        return list;
    }
    static Value empty() { return {}; }
};

// A given value into its field.
template<class Field, class Value>
void store(Field& field, Value value) {
    if constexpr (std::is_same_v<Field, HostCollection<Value>>)
        field = Field::of(std::move(value));
    else
        field = std::move(value);
}

template<class Field>
bool sameValue(const Field& a, const Field& b) {
    if constexpr (requires { Field::sameContent(a, b); })
        return Field::sameContent(a, b);
    else
        return a == b;
}

// Rules: how a launch message changes a field.
// Always replaced, by what the message gives; a message without the key gives the reading's
// empty value, an update without it leaves the field empty (not set).
struct Replaced {
    static constexpr bool givenWhenMissing = true;
    template<class Field, class Value>
    static void apply(Field& field, const std::optional<Value>& given, const Field&) {
        field = Field{};
        if (given)
            store(field, *given);
    }
};
// Replaced when given, else kept.
struct Kept {
    static constexpr bool givenWhenMissing = false;
    template<class Field, class Value>
    static void apply(Field& field, const std::optional<Value>& given, const Field&) {
        if (given)
            store(field, *given);
    }
};
// Replaced by the given list, or by the field's default when none is given.
struct Listed {
    static constexpr bool givenWhenMissing = false;
    template<class Field, class Value>
    static void apply(Field& field, const std::optional<Value>& given, const Field& initial) {
        if (given)
            store(field, *given);
        else
            field = initial;
    }
};

// The member `key` of a message: "parent.child" is a member of an object member. Null counts as
// missing. `parentMissing` tells whether the enclosing object was absent.
inline const nlohmann::json* find(const nlohmann::json& message, std::string_view key,
                                  bool* parentMissing) {
    *parentMissing = false;
    const nlohmann::json* object = &message;
    const auto dot = key.find('.');
    if (dot != std::string_view::npos) {
        const std::string parent(key.substr(0, dot));
        const auto it = message.find(parent);
        if (it == message.end() || it->is_null()) {
            *parentMissing = true;
            return nullptr;
        }
        if (!it->is_object())
            refuse(parent, "must be an object");
        object = &*it;
        key = key.substr(dot + 1);
    }
    const auto it = object->find(std::string(key));
    if (it == object->end() || it->is_null())
        return nullptr;
    return &*it;
}

// The value a message gives for one key under its rule: a key inside an object that the message
// does not carry ("theme.colors" without "theme") gives the empty value.
template<class Reading, class Rule>
std::optional<typename Reading::Value> given(const nlohmann::json& message, std::string_view key) {
    bool parentMissing = false;
    if (const nlohmann::json* value = find(message, key, &parentMissing))
        return Reading::read(*value, key.substr(key.find('.') + 1));
    if (parentMissing || Rule::givenWhenMissing)
        return Reading::empty();
    return std::nullopt;
}

} // namespace kelu::launch_keys
