#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of an assessment series are opened, from C++ and from any page's QML.
class AssessmentSeriesRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const RouteDeclaration kAssessmentSeriesPage{
        .name = QStringLiteral("assessment-series"),
        .file = QStringLiteral("Features/AssessmentSeries/AssessmentSeriesPage.qml"),
        .argumentNames = {QStringLiteral("serieId")},
        .page = RouteDeclaration::Page::Built};

    static QList<RouteDeclaration> declarations() { return {kAssessmentSeriesPage}; }

    Q_INVOKABLE static kelu::PageRoute assessmentSeriesPage(qint64 serieId) {
        return kAssessmentSeriesPage.with(serieId);
    }
};

} // namespace kelu
