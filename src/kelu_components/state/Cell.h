#pragma once

#include "kelu_components/state/CellArg.h"
#include "kelu_components/state/CellDefinition.h"

#include <functional>

namespace kelu::state {

// One cell instance: a definition plus, for families, its argument. Holds a value of type T.
template<class T>
struct Cell {
    const CellDefinition* definition = nullptr;
    CellArg arg;
};

// Access to the object of a holder cell (its operations), as opposed to its value.
template<class N>
struct NotifierHandle {
    const CellDefinition* definition = nullptr;
    CellArg arg;
};

// Watching one field of a cell: the watcher reruns only when the selected value changes.
template<class T, class R>
struct Selected {
    Cell<T> cell;
    std::function<R(const T&)> selector;
};

template<class T, class F>
auto select(const Cell<T>& cell, F selector) {
    using R = std::decay_t<std::invoke_result_t<F, const T&>>;
    return Selected<T, R>{cell, std::function<R(const T&)>(std::move(selector))};
}

} // namespace kelu::state
