import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// A running workout session: the screen of the state the session controller published last,
// created afresh for every state. A session that cannot be built shows the shared error screen.
Item {
    id: page

    readonly property SessionExercisesViewModel session: SessionExercisesViewModel {
        onReplaced: page.showScreen()
    }

    function screenFile(screen) {
        switch (screen) {
        case SessionExercisesViewModel.Phase:
            return "WorkoutSessionShowPhaseScreen.qml";
        case SessionExercisesViewModel.ComingUp:
            return "WorkoutSessionComingUpScreen.qml";
        case SessionExercisesViewModel.Exercise:
            return "WorkoutSessionShowExerciseScreen.qml";
        case SessionExercisesViewModel.Complete:
            return "WorkoutSessionCompleteScreen.qml";
        default:
            return "";
        }
    }

    function showScreen() {
        screen.source = "";
        const file = screenFile(session.screen);
        if (file !== "")
            screen.setSource(Qt.resolvedUrl(file), {
                    "session": session
                });
    }

    objectName: "sessionExercisesPage"
    Component.onCompleted: showScreen()

    Loader {
        id: screen

        anchors.fill: parent
    }

    Loader {
        anchors.fill: parent
        active: page.session.screen === SessionExercisesViewModel.Failed

        sourceComponent: ErrorScreen {
        }
    }
}
