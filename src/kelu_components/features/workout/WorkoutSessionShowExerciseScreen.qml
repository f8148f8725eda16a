import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// The exercise of the current entry once its video's cache entry is known: a blank white page
// while it is looked up, the shared error screen when the look-up fails.
Item {
    id: root

    required property SessionExercisesViewModel session

    function showContent() {
        if (video.status === AsyncStatus.Ready && content.status === Loader.Null)
            content.setSource(Qt.resolvedUrl("WorkoutSessionShowExerciseScreenContent.qml"), {
                    "session": root.session,
                    "file": video.file
                });
    }

    objectName: "workoutSessionShowExerciseScreen"

    CachedVideoPlayerViewModel {
        id: video

        url: root.session.exerciseVideoUrl
        onChanged: root.showContent()
    }

    Component.onCompleted: showContent()

    Rectangle {
        anchors.fill: parent
        color: "white"
        visible: video.status === AsyncStatus.Loading
    }

    Loader {
        anchors.fill: parent
        active: video.status === AsyncStatus.Failed

        sourceComponent: ErrorScreen {
        }
    }

    Loader {
        id: content

        anchors.fill: parent
    }
}
