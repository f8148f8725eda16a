#pragma once

#include "kelu_api/ApiClientError.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace kelu {

// The "result" member of a successful KeluApi answer, with what is needed to report it as an
// invalid response when it does not convert to the expected record.
class ApiResult {
public:
    // `quotedBody` gives the body text as a failure may show it; it is only called on failure.
    ApiResult(nlohmann::json result, QString label, std::function<QString()> quotedBody);

    const nlohmann::json& json() const { return m_result; }

    // Converts the result with `convert`; any failure of it becomes invalidResponse().
    template<class F>
    auto to(F&& convert) const -> std::invoke_result_t<F, const nlohmann::json&> {
        try {
            return std::forward<F>(convert)(m_result);
        } catch (const std::exception&) {
            throw invalidResponse();
        }
    }

    // The same through the record's `T::fromJson`, or nlohmann's `from_json` without one.
    template<class T>
    T as() const {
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
    nlohmann::json m_result;
    QString m_label;
    std::function<QString()> m_quotedBody;
};

} // namespace kelu
