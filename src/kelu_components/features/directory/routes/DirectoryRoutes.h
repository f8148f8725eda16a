#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_DIRECTORY_ROUTES(R)                                                                   \
    R(directoryPage, Built, "directory", "Features/Directory/DirectoryPage.qml", (), ())

// How the pages of the directory, the default start page are opened, from C++ and from any page's
// QML.
class DirectoryRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_DIRECTORY_ROUTES)
};

} // namespace kelu
