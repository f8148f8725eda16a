#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>

// The shape of a JSON text as nlohmann's own reader sees it (it reads without recursion), for
// fuzz entries to check what the module accepted: one valid value, no NUL byte, how deep.
struct JsonShape {
    int depth = 0;
    bool repeatedKey = false; // of the outer object; readers may differ on which one wins

    static std::optional<JsonShape> of(const std::string& text) {
        // This reader takes a NUL byte for the end of the text; the module must not.
        if (text.find('\0') != std::string::npos)
            return std::nullopt;
        Meter meter;
        if (!nlohmann::json::sax_parse(text, &meter, nlohmann::json::input_format_t::json, true))
            return std::nullopt;
        return JsonShape{meter.deepest, meter.repeatedKey};
    }

private:
    struct Meter : nlohmann::json_sax<nlohmann::json> {
        int deepest = 0;
        bool repeatedKey = false;
        int depth = 0;
        std::set<std::string> outerKeys;

        bool open() {
            deepest = std::max(deepest, ++depth);
            return true;
        }
        bool close() {
            --depth;
            return true;
        }
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return open(); }
        bool key(string_t& name) override {
            if (depth == 1 && !outerKeys.insert(name).second)
                repeatedKey = true;
            return true;
        }
        bool end_object() override { return close(); }
        bool start_array(std::size_t) override { return open(); }
        bool end_array() override { return close(); }
        bool parse_error(std::size_t, const std::string&,
                         const nlohmann::detail::exception&) override {
            return false;
        }
    };
};
