#pragma once

#include "kelu_components/state/CellArg.h"
#include "kelu_components/state/CellBehavior.h"

#include <memory>
#include <string>

namespace kelu::state {

// A named cell definition: immutable, usually a namespace-level constant. Its live state is
// held by a Container.
class CellDefinition {
public:
    CellDefinition(std::string name, bool autoDispose)
        : m_name(std::move(name))
        , m_autoDispose(autoDispose) {}
    virtual ~CellDefinition() = default;
    CellDefinition(const CellDefinition&) = delete;
    CellDefinition& operator=(const CellDefinition&) = delete;

    const std::string& name() const { return m_name; }
    bool isAutoDispose() const { return m_autoDispose; }

    virtual std::unique_ptr<CellBehavior> createBehavior(const CellArg& arg) const = 0;

private:
    std::string m_name;
    bool m_autoDispose;
};

} // namespace kelu::state
