#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of one assessment are opened, from C++ and from any page's QML.
class AssessmentRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const RouteDeclaration kAssessmentPage{
        .name = QStringLiteral("assessment"),
        .file = QStringLiteral("Features/Assessment/AssessmentPage.qml"),
        .argumentNames = {QStringLiteral("assessmentId")},
        .page = RouteDeclaration::Page::Built};

    static QList<RouteDeclaration> declarations() { return {kAssessmentPage}; }

    Q_INVOKABLE static kelu::PageRoute assessmentPage(qint64 assessmentId) {
        return kAssessmentPage.with(assessmentId);
    }
};

} // namespace kelu
