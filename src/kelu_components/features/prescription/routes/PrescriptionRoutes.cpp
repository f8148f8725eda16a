/*
 * Declares the prescription page and builds routes to it from that same declaration, so the name
 * and QML file are written down once.
 */
#include "PrescriptionRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kPrescriptionPage{
    .name = QStringLiteral("prescription"),
    .file = QStringLiteral("Features/Prescription/PrescriptionPage.qml"),
    .argumentNames = {QStringLiteral("prescribedExerciseId"), QStringLiteral("index")}};
} // namespace

QList<RouteDeclaration> PrescriptionRoutes::declarations() {
    return {kPrescriptionPage};
}

PageRoute PrescriptionRoutes::prescriptionPage(qint64 prescribedExerciseId, int index) {
    // These keys repeat the declaration's argumentNames; renaming an argument means changing both
    // places.
    return kPrescriptionPage.route({{QStringLiteral("prescribedExerciseId"), prescribedExerciseId},
                                    {QStringLiteral("index"), index}});
}

} // namespace kelu
