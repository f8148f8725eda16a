#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

namespace kelu {

// The shell's own page: the one shown when a start page lacks the identifier it needs.
class ShellRoutes {
public:
    static QList<RouteDeclaration> declarations();
    static PageRoute errorEmptyKeysPage();
};

} // namespace kelu
