#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of the directory, the default start page are opened, from C++ and from any page's
// QML.
class DirectoryRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const RouteDeclaration kDirectoryPage{
        .name = QStringLiteral("directory"),
        .file = QStringLiteral("Features/Directory/DirectoryPage.qml")};

    static QList<RouteDeclaration> declarations() { return {kDirectoryPage}; }

    Q_INVOKABLE static kelu::PageRoute directoryPage() { return kDirectoryPage.route(); }
};

} // namespace kelu
