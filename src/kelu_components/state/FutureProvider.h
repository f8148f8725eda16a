/*
 * Defines cells whose value is the AsyncValue of a coroutine, either a single cell or a family
 * with one cell per argument. The definition keeps the coroutine function and hands a copy to each
 * FutureBehavior that the container asks for. Each compute passes a starter for that function to
 * AsyncBehavior, which handles the run from there.
 */
#pragma once

#include "kelu_components/state/AsyncBehavior.h"
#include "kelu_components/state/CellOptions.h"

namespace kelu::state {

template<class T>
class FutureBehavior final : public AsyncBehavior<T> {
public:
    explicit FutureBehavior(std::function<QCoro::Task<T>(Ref&)> create)
        : m_create(std::move(create)) {}
    bool compute(Ref& ref) override {
        // The starter refers to this behaviour and to the node's Ref instead of copying them, so
        // it must not be called after either is gone.
        return this->start(ref, [this, &ref] { return m_create(ref); });
    }

private:
    std::function<QCoro::Task<T>(Ref&)> m_create;
};

// A derived async cell: its value is AsyncValue<T> of a coroutine's result.
template<class T>
class FutureProvider final : public CellDefinition {
public:
    FutureProvider(std::string name, std::function<QCoro::Task<T>(Ref&)> create,
                   Lifetime lifetime = Lifetime::AutoDispose)
        : CellDefinition(std::move(name), lifetime == Lifetime::AutoDispose)
        , m_create(std::move(create)) {}

    // The empty argument gives every use the same key, hence one instance per container.
    operator Cell<AsyncValue<T>>() const { return Cell<AsyncValue<T>>{this, {}}; }
    Cell<AsyncValue<T>> cell() const { return *this; }

    std::unique_ptr<CellBehavior> createBehavior(const CellArg&) const override {
        return std::make_unique<FutureBehavior<T>>(m_create);
    }

private:
    std::function<QCoro::Task<T>(Ref&)> m_create;
};

template<class T, class A>
class FutureProviderFamily final : public CellDefinition {
public:
    FutureProviderFamily(std::string name, std::function<QCoro::Task<T>(Ref&, const A&)> create,
                         Lifetime lifetime = Lifetime::AutoDispose)
        : CellDefinition(std::move(name), lifetime == Lifetime::AutoDispose)
        , m_create(std::move(create)) {}

    // Equal arguments make equal keys, so two calls with 7 name the same cell and share one run.
    Cell<AsyncValue<T>> operator()(A arg) const {
        return Cell<AsyncValue<T>>{this, CellArg::of<A>(std::move(arg))};
    }

    std::unique_ptr<CellBehavior> createBehavior(const CellArg& arg) const override {
        // Copied so that the closure does not depend on the family object. `create` receives the
        // argument by reference, and a coroutine frame stores only that reference, so a coroutine
        // that needs the value after a suspension should copy it.
        auto create = m_create;
        return std::make_unique<FutureBehavior<T>>(
            [create, arg](Ref& ref) { return create(ref, arg.as<A>()); });
    }

private:
    std::function<QCoro::Task<T>(Ref&, const A&)> m_create;
};

} // namespace kelu::state
