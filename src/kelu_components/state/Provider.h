/*
 * Defines cells computed synchronously from other cells, either a single cell or a family with one
 * cell per argument. The definition stores the function and gives each DerivedBehavior a copy.
 * When a watched cell changes, the container calls compute again, and the result of store decides
 * whether dependents are told.
 */
#pragma once

#include "kelu_components/state/CellOptions.h"
#include "kelu_components/state/Ref.h"

#include <functional>

namespace kelu::state {

// Behaviour of a derived cell: a value computed from other cells; notifies only on change.
template<class T>
class DerivedBehavior final : public ValueBehavior<T> {
public:
    explicit DerivedBehavior(std::function<T(Ref&)> create)
        : m_create(std::move(create)) {}
    bool compute(Ref& ref) override {
        try {
            return this->store(m_create(ref));
        } catch (...) {
            // The failure becomes the cell's state and does not escape through recompute. This
            // includes a CircularDependencyError thrown by a watch inside the function. Errors are
            // not compared, so a repeated failure notifies again.
            this->storeError(std::current_exception());
            return true;
        }
    }

private:
    std::function<T(Ref&)> m_create;
};

// A plain derived cell.
template<class T>
class Provider final : public CellDefinition {
public:
    // The name does not identify the cell: keys compare the definition's address, so two providers
    // with the same name are separate cells. Nodes keep that address, so a provider must outlive
    // the containers that use it.
    Provider(std::string name, std::function<T(Ref&)> create,
             Lifetime lifetime = Lifetime::KeepAlive)
        : CellDefinition(std::move(name), lifetime == Lifetime::AutoDispose)
        , m_create(std::move(create)) {}

    operator Cell<T>() const { return Cell<T>{this, {}}; }
    Cell<T> cell() const { return *this; }

    std::unique_ptr<CellBehavior> createBehavior(const CellArg&) const override {
        return std::make_unique<DerivedBehavior<T>>(m_create);
    }

private:
    std::function<T(Ref&)> m_create;
};

// A family of derived cells keyed by an argument A (std::hash and operator==).
template<class T, class A>
class ProviderFamily final : public CellDefinition {
public:
    // With AutoDispose, an instance goes with its last watcher or listener; with KeepAlive, one
    // stays for each argument used until it is invalidated or the container ends.
    ProviderFamily(std::string name, std::function<T(Ref&, const A&)> create,
                   Lifetime lifetime = Lifetime::AutoDispose)
        : CellDefinition(std::move(name), lifetime == Lifetime::AutoDispose)
        , m_create(std::move(create)) {}

    Cell<T> operator()(A arg) const { return Cell<T>{this, CellArg::of<A>(std::move(arg))}; }

    std::unique_ptr<CellBehavior> createBehavior(const CellArg& arg) const override {
        // A local copy, because naming m_create in the lambda would need `this` and tie the
        // behaviour to the family object.
        auto create = m_create;
        return std::make_unique<DerivedBehavior<T>>(
            [create, arg](Ref& ref) { return create(ref, arg.as<A>()); });
    }

private:
    std::function<T(Ref&, const A&)> m_create;
};

} // namespace kelu::state
