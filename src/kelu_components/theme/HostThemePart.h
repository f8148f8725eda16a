#pragma once

#include "kelu_components/persistence/LaunchLog.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/state/Ref.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <QString>

namespace kelu {

// One part of the host's theme (Part::fromHostMap) read from its launch key, so the cell that
// reads it is rebuilt only when that key changes. A value that cannot be used fails the cell:
// the pages that read the theme show their error state, and the host hears why (`what` names
// the part in the warning).
template<class Part, auto Key>
Part readHostThemePart(state::Ref& ref, const char* what) {
    const auto value = ref.watch(state::select(moduleKeysManagerProvider.cell(),
                                               [](const ModuleKeys& keys) { return keys.*Key; }));
    try {
        return Part::fromHostMap(value.isSet() ? *value : nlohmann::json());
    } catch (const ThemeValueError& e) {
        qCWarning(lcLaunch).noquote()
            << QStringLiteral("the theme's %1 cannot be read:").arg(QLatin1String(what))
            << e.what();
        throw;
    }
}

} // namespace kelu
