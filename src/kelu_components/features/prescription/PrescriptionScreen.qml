import QtQuick
import Kelu.Components
import Kelu.Features.Prescription

// The prescription player for a fetched exercise, once the media cache has been asked for its
// video. With a custom action (the relief flow) the end of the exercise and the next button
// run that action instead of offering the next prescription.
Item {
    id: root

    required property PrescribedExerciseViewModel exercise
    property int index: -1
    property bool hasCustomAction: false

    signal customAction

    objectName: "prescriptionScreen"

    CachedVideoPlayerViewModel {
        id: video

        url: root.exercise.videoUrl
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (video.status) {
            case AsyncStatus.Failed:
                return errorScreen;
            case AsyncStatus.Ready:
                return content;
            default:
                return loading;
            }
        }
    }

    Component {
        id: loading

        PrescriptionLoading {
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: content

        PrescriptionContent {
            exercise: root.exercise // qmllint disable unqualified
            cachedFile: video.file // qmllint disable unqualified
            index: root.index // qmllint disable unqualified
            hasCustomAction: root.hasCustomAction // qmllint disable unqualified
            onCustomAction: root.customAction() // qmllint disable unqualified
        }
    }
}
