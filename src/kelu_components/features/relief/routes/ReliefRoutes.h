#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of the relief flow are opened, from C++ and from any page's QML.
class ReliefRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const RouteDeclaration kReliefPage{
        .name = QStringLiteral("relief"),
        .file = QStringLiteral("Features/Relief/ReliefPage.qml"),
        .argumentNames = {QStringLiteral("reliefId")}};
    static inline const RouteDeclaration kReliefFlowPage{
        .name = QStringLiteral("relief-flow"),
        .file = QStringLiteral("Features/Relief/ReliefFlowPage.qml"),
        .argumentNames = {QStringLiteral("reliefId")}};

    static QList<RouteDeclaration> declarations() { return {kReliefPage, kReliefFlowPage}; }

    Q_INVOKABLE static kelu::PageRoute reliefPage(qint64 reliefId) {
        return kReliefPage.with(reliefId);
    }
    Q_INVOKABLE static kelu::PageRoute reliefFlowPage(qint64 reliefId) {
        return kReliefFlowPage.with(reliefId);
    }
};

} // namespace kelu
