import QtQuick
import Kelu.Components
import Kelu.Features.Prescription

// The prescription player for a fetched exercise, once the media cache has been asked for its
// video. With a custom action (the relief flow) the end of the exercise and the next button
// run that action instead of offering the next prescription.
Item {
    id: root

    // The page's: its exercise, position and custom action.
    required property PrescriptionParameters model
    readonly property CachedVideoPlayerViewModel video: CachedVideoPlayerViewModel {
        url: root.model.exercise.videoUrl
    }
    readonly property bool opaque: body.opaque
    // The same with the video's cache entry, for the content.
    readonly property PrescriptionParameters withVideo: PrescriptionParameters {
        exercise: root.model.exercise
        index: root.model.index
        hasCustomAction: root.model.hasCustomAction
        cachedFile: root.video.file
        onCustomAction: root.model.customAction()
    }

    objectName: "prescriptionScreen"

    StatusContent {
        id: body

        anchors.fill: parent
        ready: root.video.status === AsyncStatus.Ready
        failed: root.video.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: content
        model: root.withVideo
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
        }
    }
}
