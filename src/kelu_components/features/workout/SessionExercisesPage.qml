import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// A running workout session: the screen of the state the session controller published last,
// created afresh for every state. A session that cannot be built shows the shared error screen.
Item {
    id: page

    // The state on show, so that each is shown once.
    property int shownSerial: -1
    property int shownScreen: -1
    readonly property SessionExercisesViewModel session: SessionExercisesViewModel {
        onSerialChanged: page.showScreen()
        onScreenChanged: page.showScreen()
    }

    function screenFile(screen) {
        switch (screen) {
        case SessionScreen.Phase:
            return "WorkoutSessionShowPhaseScreen.qml";
        case SessionScreen.ComingUp:
            return "WorkoutSessionComingUpScreen.qml";
        case SessionScreen.Exercise:
            return "WorkoutSessionShowExerciseScreen.qml";
        case SessionScreen.Complete:
            return "WorkoutSessionCompleteScreen.qml";
        default:
            return "";
        }
    }

    function showScreen() {
        // Once per published state, whichever of the two signals comes first.
        if (session.serial === shownSerial && session.screen === shownScreen)
            return;
        shownSerial = session.serial;
        shownScreen = session.screen;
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
        active: page.session.status === AsyncStatus.Failed

        sourceComponent: ErrorScreen {
        }
    }
}
