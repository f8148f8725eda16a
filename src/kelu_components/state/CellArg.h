#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace kelu::state {

// The argument of a family cell, type-erased: cells of one family are told apart by
// std::hash and operator== of their argument. An empty CellArg is a plain (non-family) cell.
class CellArg {
public:
    CellArg() = default;

    template<class A>
    static CellArg of(A value) {
        CellArg arg;
        arg.m_hash = std::hash<A>{}(value);
        arg.m_value = std::make_shared<const A>(std::move(value));
        arg.m_equals = [](const void* a, const void* b) {
            return *static_cast<const A*>(a) == *static_cast<const A*>(b);
        };
        return arg;
    }

    bool empty() const { return !m_value; }
    std::size_t hash() const { return m_hash; }

    template<class A>
    const A& as() const {
        return *static_cast<const A*>(m_value.get());
    }

    friend bool operator==(const CellArg& a, const CellArg& b) {
        if (a.empty() || b.empty())
            return a.empty() && b.empty();
        return a.m_equals == b.m_equals && a.m_hash == b.m_hash &&
               a.m_equals(a.m_value.get(), b.m_value.get());
    }

private:
    std::shared_ptr<const void> m_value;
    std::size_t m_hash = 0;
    bool (*m_equals)(const void*, const void*) = nullptr;
};

} // namespace kelu::state
