#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace kelu::state {

// The state of a fetched value: loading, data or error. Loading and error keep the last data.
template<class T>
class AsyncValue {
public:
    enum class Kind { Loading, Data, Error };

    static AsyncValue loading(std::optional<T> previous = std::nullopt) {
        return AsyncValue(Kind::Loading, std::move(previous), nullptr);
    }
    static AsyncValue data(T value) { return AsyncValue(Kind::Data, std::move(value), nullptr); }
    static AsyncValue error(std::exception_ptr error, std::optional<T> previous = std::nullopt) {
        return AsyncValue(Kind::Error, std::move(previous), std::move(error));
    }

    AsyncValue()
        : AsyncValue(Kind::Loading, std::nullopt, nullptr) {}

    Kind kind() const { return m_kind; }
    bool isLoading() const { return m_kind == Kind::Loading; }
    bool hasError() const { return m_kind == Kind::Error; }
    bool hasData() const { return m_kind == Kind::Data; }
    // True when a value is present: data, or the value kept by loading/error.
    bool hasValue() const { return m_value.has_value(); }

    const std::optional<T>& valueOrNull() const { return m_value; }
    // The value; rethrows the error, throws std::logic_error while loading without a value.
    const T& requireValue() const {
        if (m_kind == Kind::Error && m_error)
            std::rethrow_exception(m_error);
        if (!m_value)
            throw std::logic_error("AsyncValue has no value");
        return *m_value;
    }
    std::exception_ptr error() const { return m_error; }

    // The same state moved to loading, keeping whatever value is known.
    AsyncValue toLoading() const { return loading(m_value); }

    friend bool operator==(const AsyncValue& a, const AsyncValue& b) {
        return a.m_kind == b.m_kind && a.m_value == b.m_value && a.m_error == b.m_error;
    }

private:
    AsyncValue(Kind kind, std::optional<T> value, std::exception_ptr error)
        : m_kind(kind)
        , m_value(std::move(value))
        , m_error(std::move(error)) {}

    Kind m_kind;
    std::optional<T> m_value;
    std::exception_ptr m_error;
};

} // namespace kelu::state
