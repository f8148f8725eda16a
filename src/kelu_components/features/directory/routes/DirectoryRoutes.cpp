/*
 * Keeps the directory page's route name and QML file in one constant that feeds both the route
 * list and the PageRoute used to open it.
 */
#include "DirectoryRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kDirectoryPage{.name = QStringLiteral("directory"),
                                      .file =
                                          QStringLiteral("Features/Directory/DirectoryPage.qml")};
} // namespace

QList<RouteDeclaration> DirectoryRoutes::declarations() {
    return {kDirectoryPage};
}

PageRoute DirectoryRoutes::directoryPage() {
    return kDirectoryPage.route();
}

} // namespace kelu
