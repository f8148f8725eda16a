#pragma once

// Small building blocks shared by the wire records: hashing over all fields, copyWith's field
// replacement and the writers' helpers for optional values and lists of records.

#include <QDateTime>
#include <QHashFunctions>
#include <QVariant>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelu::records {

template<class T>
struct IsVector : std::false_type {};
template<class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template<class T>
struct IsOptional : std::false_type {};
template<class T>
struct IsOptional<std::optional<T>> : std::true_type {};

inline void combine(std::size_t& seed, std::size_t hash) noexcept {
    seed ^= hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Consistent with ==: lists element by element, optionals by presence then value, date-times by
// instant (QDateTime compares instants, not zones), variants by their type.
template<class T>
std::size_t hashOf(const T& value) noexcept {
    if constexpr (IsVector<T>::value) {
        std::size_t seed = value.size();
        for (const auto& element : value)
            combine(seed, hashOf(element));
        return seed;
    } else if constexpr (IsOptional<T>::value) {
        return value ? hashOf(*value) ^ 0x5bd1e995U : 0x27d4eb2fU;
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return value.isValid() ? std::hash<qint64>{}(value.toMSecsSinceEpoch()) : 0x165667b1U;
    } else if constexpr (std::is_same_v<T, QVariant>) {
        // A page's record handed on whole (QVariant has no hash): equal values have one type.
        return std::hash<int>{}(value.metaType().id());
    } else if constexpr (requires { value.hashValue(); }) {
        return value.hashValue(); // a record inside a record
    } else if constexpr (requires { std::hash<T>{}(value); }) {
        return std::hash<T>{}(value);
    } else {
        return static_cast<std::size_t>(qHash(value)); // Qt types without std::hash (QUrl, lists)
    }
}

template<class... Fields>
std::size_t hashFields(const Fields&... fields) noexcept {
    std::size_t seed = 0;
    (combine(seed, hashOf(fields)), ...);
    return seed;
}

// copyWith: a field given in the changes replaces the record's.
template<class T>
void replace(T& field, std::optional<T>& change) {
    if (change)
        field = std::move(*change);
}

// Writers: an unset optional is written as null.
template<class T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

template<class Record>
nlohmann::ordered_json toJsonArray(const std::vector<Record>& records) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    array.get_ref<nlohmann::ordered_json::array_t&>().reserve(records.size());
    for (const Record& record : records)
        array.push_back(record.toJson());
    return array;
}

} // namespace kelu::records
