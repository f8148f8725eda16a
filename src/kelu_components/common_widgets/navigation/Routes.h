#pragma once

#include "PageRoute.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// The route operation of every page: the page's route, carrying its name, built from the page's
// arguments. Pages open each other through these (the navigator has no table of names).
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static kelu::PageRoute directoryPage();
    Q_INVOKABLE static kelu::PageRoute healthDashboardPage();
    Q_INVOKABLE static kelu::PageRoute errorEmptyKeysPage();
    Q_INVOKABLE static kelu::PageRoute assessmentsPage();
    Q_INVOKABLE static kelu::PageRoute assessmentSeriesPage(int serieId);
    Q_INVOKABLE static kelu::PageRoute assessmentPage(int assessmentId);
    Q_INVOKABLE static kelu::PageRoute prescriptionsPage();
    Q_INVOKABLE static kelu::PageRoute prescriptionPage(int prescribedExerciseId, int index);
    Q_INVOKABLE static kelu::PageRoute reliefPage(int reliefId);
    Q_INVOKABLE static kelu::PageRoute reliefFlowPage(int reliefId);
    Q_INVOKABLE static kelu::PageRoute sessionBuilderPage();
    Q_INVOKABLE static kelu::PageRoute sessionsPage();
    Q_INVOKABLE static kelu::PageRoute sessionLoadingPage();
    Q_INVOKABLE static kelu::PageRoute sessionDetailsPage();
    Q_INVOKABLE static kelu::PageRoute sessionExercisesPage();
    Q_INVOKABLE static kelu::PageRoute healthScorePage();

    // A page that is not packaged (yet) shows a bare page with its route name.
    static PageRoute make(const QString& name, const QString& qmlModulePath,
                          const QString& pageFile, QVariantMap arguments = {});
};

} // namespace kelu
