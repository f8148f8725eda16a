#pragma once

#include "kelu_api/models/InvalidRecordError.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace kelu::records {

// The codec of a converter class with static fromJson(json) / toJson(value) and a kExpected
// text naming what it accepts; its failures are reported under the member's path.
template<class Converter>
struct ViaConverter {
    static constexpr std::string_view expected = Converter::kExpected;
    template<class V>
    static auto read(const V& value, std::string_view path) {
        try {
            return Converter::fromJson(value);
        } catch (const InvalidRecordError& error) {
            throw error.within(path);
        }
    }
    template<class T>
    static nlohmann::ordered_json write(const T& value) {
        return Converter::toJson(value);
    }
};

} // namespace kelu::records
