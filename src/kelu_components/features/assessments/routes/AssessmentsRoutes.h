#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of the assessment catalogue are opened, from C++ and from any page's QML.
class AssessmentsRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const RouteDeclaration kAssessmentsPage{
        .name = QStringLiteral("assessments"),
        .file = QStringLiteral("Features/Assessments/AssessmentsPage.qml"),
        .page = RouteDeclaration::Page::Built};

    static QList<RouteDeclaration> declarations() { return {kAssessmentsPage}; }

    Q_INVOKABLE static kelu::PageRoute assessmentsPage() { return kAssessmentsPage.route(); }
};

} // namespace kelu
