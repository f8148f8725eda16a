#pragma once

#include "kelu_components/state/CellBehavior.h"

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>

namespace kelu::state {

// A cell behaviour that holds a value of type T, or the exception its computation threw.
template<class T>
class ValueBehavior : public CellBehavior {
public:
    virtual const T& value() const {
        if (m_error)
            std::rethrow_exception(m_error);
        if (!m_value)
            throw std::logic_error("cell has no value");
        return *m_value;
    }

protected:
    // Stores a new value; true when it differs from the old one (or the old one was an error).
    bool store(T value) {
        bool changed = true;
        if constexpr (std::equality_comparable<T>)
            changed = m_error || !m_value || !(*m_value == value);
        m_error = nullptr;
        m_value = std::move(value);
        return changed;
    }
    void storeError(std::exception_ptr error) {
        m_error = std::move(error);
        m_value.reset();
    }

    std::optional<T> m_value;
    std::exception_ptr m_error;
};

} // namespace kelu::state
