#pragma once

#include "kelu_api/ApiClientError.h"
#include "kelu_api/JsonDocument.h"
#include "kelu_api/JsonElement.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace kelu {

// The "result" member of a successful KeluApi answer, read in place in its parsed body, with
// what is needed to report it as an invalid response when it does not convert to the expected
// record.
class ApiResult {
public:
    // `quotedBody` gives the body text as a failure may show it; it is only called on failure.
    ApiResult(JsonDocument document, JsonElement result, QString label,
              std::function<QString()> quotedBody);

    JsonElement element() const { return m_result; }
    // The result as a tree of its own, made on first use.
    const nlohmann::json& json() const;

    // Converts the result with `convert`, which takes a JsonElement (read in place) or a
    // nlohmann::json; any failure of it becomes invalidResponse().
    template<class F>
    auto to(F&& convert) const {
        try {
            if constexpr (std::is_invocable_v<F, const JsonElement&>)
                return std::forward<F>(convert)(m_result);
            else
                return std::forward<F>(convert)(json());
        } catch (const std::exception&) {
            throw invalidResponse();
        }
    }

    // The same through the record's `T::fromJson`, or nlohmann's `from_json` without one.
    template<class T>
    T as() const {
        if constexpr (requires(const JsonElement& element) {
                          { T::fromJson(element) } -> std::same_as<T>;
                      })
            return to([](const JsonElement& element) { return T::fromJson(element); });
        else
            return to([](const nlohmann::json& json) {
                if constexpr (requires { T::fromJson(json); })
                    return T::fromJson(json);
                else
                    return json.get<T>();
            });
    }

    // `<label> returned invalid response "<body>"`.
    ApiClientError invalidResponse() const;

    static ApiClientError invalidResponse(const QString& label, const QString& bodyText);

private:
    JsonDocument m_document;
    JsonElement m_result;
    mutable std::optional<nlohmann::json> m_tree;
    QString m_label;
    std::function<QString()> m_quotedBody;
};

// Converters that take a nlohmann::json must never be handed a JsonElement by conversion.
static_assert(!std::is_convertible_v<JsonElement, nlohmann::json>);

} // namespace kelu
