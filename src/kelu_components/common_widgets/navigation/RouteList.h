#pragma once

// A feature's pages, declared once as a list of rows, each turned into its declaration and the
// typed operation QML and C++ open it with; `declarations()` lists every row, so a page cannot
// be declared and left out of the route table:
//
//   #define KELU_RELIEF_ROUTES(R)
//       R(reliefPage, Built, "relief", "Features/Relief/ReliefPage.qml",
//         (qint64 reliefId), (reliefId))
//
//   class ReliefRoutes : public QObject {
//       Q_OBJECT
//       KELU_ROUTES(KELU_RELIEF_ROUTES)
//   };
//
// A row is the operation's name, `Built` or `NotBuiltYet`, the route's name, the page's file
// below qrc:/qt/qml/Kelu/, the operation's typed parameters and the arguments the route takes
// from them (their names, in that order, are the declaration's argumentNames). The row gives
// `Q_INVOKABLE static kelu::PageRoute reliefPage(qint64 reliefId)` and `reliefPageDeclaration`;
// the class is a QML singleton (moc expands the macro, so QML and qmllint see it as written by
// hand).

#include "RouteDeclaration.h"

#include <QtQml/qqmlregistration.h>

#define KELU_ROUTE_MEMBERS(operation, built, routeName, routeFile, parameters, arguments)          \
    static inline const ::kelu::RouteDeclaration operation##Declaration{                           \
        .name = QStringLiteral(routeName),                                                         \
        .file = QStringLiteral(routeFile),                                                         \
        .argumentNames = ::kelu::RouteDeclaration::namesIn(QStringLiteral(#arguments)),            \
        .page = ::kelu::RouteDeclaration::Page::built};                                            \
    Q_INVOKABLE static kelu::PageRoute operation parameters {                                      \
        return operation##Declaration.with arguments;                                              \
    }

#define KELU_ROUTE_LISTED(operation, ...) operation##Declaration,

#define KELU_ROUTES(LIST)                                                                          \
    QML_ELEMENT                                                                                    \
    QML_SINGLETON                                                                                  \
public:                                                                                            \
    using QObject::QObject;                                                                        \
    LIST(KELU_ROUTE_MEMBERS)                                                                       \
    static QList<::kelu::RouteDeclaration> declarations() {                                        \
        return {LIST(KELU_ROUTE_LISTED)};                                                          \
    }
