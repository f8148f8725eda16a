#pragma once

#include "kelu_components/state/Cell.h"
#include "kelu_components/state/CellArg.h"
#include "kelu_components/state/CellDefinition.h"
#include "kelu_components/state/CellOptions.h"

#include <memory>
#include <string>

namespace kelu::state {

// The definition of a holder cell: its cells hold V, its operations are N's, and a Behavior<N>
// (which owns the notifier) runs each of them. NotifierProvider and AsyncNotifierProvider are
// this with their own behaviour and default lifetime.
template<class N, class V, template<class> class Behavior, Lifetime DefaultLifetime>
class HolderProvider final : public CellDefinition {
public:
    explicit HolderProvider(std::string name, Lifetime lifetime = DefaultLifetime)
        : CellDefinition(std::move(name), lifetime == Lifetime::AutoDispose) {}

    operator Cell<V>() const { return Cell<V>{this, {}}; }
    Cell<V> cell() const { return *this; }
    NotifierHandle<N> notifier() const { return NotifierHandle<N>{this, {}}; }

    std::unique_ptr<CellBehavior> createBehavior(const CellArg& arg) const override {
        return std::make_unique<Behavior<N>>(arg);
    }
};

// A family of holder cells keyed by A; the notifier reads it with arg<A>().
template<class N, class A, class V, template<class> class Behavior>
class HolderProviderFamily final : public CellDefinition {
public:
    explicit HolderProviderFamily(std::string name, Lifetime lifetime = Lifetime::AutoDispose)
        : CellDefinition(std::move(name), lifetime == Lifetime::AutoDispose) {}

    Cell<V> operator()(A arg) const { return Cell<V>{this, CellArg::of<A>(std::move(arg))}; }
    NotifierHandle<N> notifier(A arg) const {
        return NotifierHandle<N>{this, CellArg::of<A>(std::move(arg))};
    }

    std::unique_ptr<CellBehavior> createBehavior(const CellArg& arg) const override {
        return std::make_unique<Behavior<N>>(arg);
    }
};

} // namespace kelu::state
