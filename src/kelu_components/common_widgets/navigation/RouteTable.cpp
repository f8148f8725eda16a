/*
 * Gathers the route declarations of the features in one list and builds routes from a name and a
 * map of arguments. route() looks the name up with find(), which scans all(), then passes on just
 * the arguments that the declaration names.
 */
#include "RouteTable.h"

#include "kelu_components/features/assessment/routes/AssessmentRoutes.h"
#include "kelu_components/features/assessment_series/routes/AssessmentSeriesRoutes.h"
#include "kelu_components/features/assessments/routes/AssessmentsRoutes.h"
#include "kelu_components/features/dashboard/routes/DashboardRoutes.h"
#include "kelu_components/features/directory/routes/DirectoryRoutes.h"
#include "kelu_components/features/health_score/routes/HealthScoreRoutes.h"
#include "kelu_components/features/prescription/routes/PrescriptionRoutes.h"
#include "kelu_components/features/prescriptions/routes/PrescriptionsRoutes.h"
#include "kelu_components/features/relief/routes/ReliefRoutes.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"

namespace kelu {

// The list is built on the first call and stays constant, so the pointers that find() returns into
// it remain valid while the program runs.
const QList<RouteDeclaration>& RouteTable::all() {
    // A new feature adds its declarations here, once.
    static const QList<RouteDeclaration> table = [] {
        QList<RouteDeclaration> list;
        for (const QList<RouteDeclaration>& feature : {
                 DirectoryRoutes::declarations(),
                 DashboardRoutes::declarations(),
                 AssessmentsRoutes::declarations(),
                 AssessmentSeriesRoutes::declarations(),
                 AssessmentRoutes::declarations(),
                 PrescriptionsRoutes::declarations(),
                 PrescriptionRoutes::declarations(),
                 ReliefRoutes::declarations(),
                 WorkoutRoutes::declarations(),
                 HealthScoreRoutes::declarations(),
             })
            list += feature;
        return list;
    }();
    return table;
}

// Scans in list order, so of two declarations with the same name the one whose feature comes
// earlier wins.
const RouteDeclaration* RouteTable::find(const QString& name) {
    for (const RouteDeclaration& declaration : all())
        if (declaration.name == name)
            return &declaration;
    return nullptr;
}

// With argumentNames {id}, the arguments {id: 7, tab: 2} give a route with {id: 7}. A returned
// route can still lack a page, when the declared file is not packaged.
std::optional<PageRoute> RouteTable::route(const QString& name, const QVariantMap& arguments) {
    const RouteDeclaration* declaration = find(name);
    if (!declaration)
        return std::nullopt;
    QVariantMap taken;
    for (const QString& argument : declaration->argumentNames) {
        const auto it = arguments.find(argument);
        // A key that holds an invalid QVariant counts as missing, while a value such as 0 is
        // accepted.
        if (it == arguments.end() || !it->isValid())
            return std::nullopt;
        taken.insert(argument, *it);
    }
    return declaration->route(std::move(taken));
}

} // namespace kelu
