#pragma once

#include "ItemFinder.h"

#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"

#include <QQuickItem>
#include <QString>

// The session page's screens by the objectName of their root item, and which one is on show.
namespace kelu::test::session_screen {

inline const QString kPhase = QStringLiteral("workoutSessionShowPhaseScreen");
inline const QString kComingUp = QStringLiteral("workoutSessionComingUpScreen");
inline const QString kExercise = QStringLiteral("workoutSessionShowExerciseScreenContent");
inline const QString kComplete = QStringLiteral("workoutSessionCompleteScreen");
inline const QString kError = QStringLiteral("errorScreen");

// The screen shown under `root`; empty for none.
inline QString shownUnder(QQuickItem* root) {
    for (const QString& name : {kPhase, kComingUp, kExercise, kComplete, kError})
        if (host::ItemFinder::findShownByObjectName(root, name))
            return name;
    return {};
}

// The shown exercise screen's player; null when that screen is not shown.
inline ExercisePlayerElement* playerUnder(QQuickItem* root) {
    QQuickItem* item = host::ItemFinder::findShownByObjectName(root, kExercise);
    return item ? qobject_cast<ExercisePlayerElement*>(item->property("player").value<QObject*>())
                : nullptr;
}

} // namespace kelu::test::session_screen
