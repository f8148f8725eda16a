/*
 * Holds a single route declaration and hands it out both for registration and as a PageRoute, so
 * the two cannot differ.
 */
#include "ShellRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kErrorEmptyKeysPage{.name = QStringLiteral("empty-keys"),
                                           .file = QStringLiteral("Module/ErrorEmptyKeysPage.qml")};
} // namespace

QList<RouteDeclaration> ShellRoutes::declarations() {
    return {kErrorEmptyKeysPage};
}

PageRoute ShellRoutes::errorEmptyKeysPage() {
    return kErrorEmptyKeysPage.route();
}

} // namespace kelu
