#pragma once

#include "kelu_api/ApiClientError.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace kelu {

class KeluApi;

// What the repositories over KeluApi share: the facade they were built with, which each call
// holds until it finishes, and the fetch of one record by its identifier.
class ServiceRepository {
public:
    explicit ServiceRepository(std::shared_ptr<const KeluApi> api)
        : m_api(std::move(api)) {}

    const std::shared_ptr<const KeluApi>& api() const { return m_api; }

protected:
    // The record `lookup` (a call on `api`, held until it ends) finds. A service failure
    // becomes Failure with the service failure nested inside; no record is a Failure too.
    template<class Failure, class T>
    static QCoro::Task<T> oneOrFail([[maybe_unused]] std::shared_ptr<const KeluApi> api,
                                    QCoro::Task<std::optional<T>> lookup) {
        std::optional<T> found;
        try {
            found = co_await std::move(lookup);
        } catch (const ApiClientError&) {
            std::throw_with_nested(Failure());
        }
        if (!found)
            throw Failure();
        co_return std::move(*found);
    }

    std::shared_ptr<const KeluApi> m_api;
};

} // namespace kelu
