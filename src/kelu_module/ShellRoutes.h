#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

namespace kelu {

// The shell's own page: the one shown when a start page lacks the identifier it needs.
class ShellRoutes {
public:
    static inline const RouteDeclaration kErrorEmptyKeysPage{
        .name = QStringLiteral("empty-keys"),
        .file = QStringLiteral("Module/ErrorEmptyKeysPage.qml")};

    static QList<RouteDeclaration> declarations() { return {kErrorEmptyKeysPage}; }
    static PageRoute errorEmptyKeysPage() { return kErrorEmptyKeysPage.route(); }
};

} // namespace kelu
