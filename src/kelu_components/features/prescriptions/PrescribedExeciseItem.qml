import QtQuick
import Kelu.Components

// A square card with the exercise's picture (or "No image found"), its title below; a tap
// anywhere on it opens the exercise.
Column {
    id: root

    required property string title
    required property string imageUrl

    signal tap

    width: 120
    spacing: 6
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tap()

    RoundedContainer {
        objectName: "prescribedExerciseCard"
        width: root.width
        height: width
        // The clip is a layer and a mask effect per card: made once the picture is there, not
        // for every card a list makes while the spinner is all it shows.
        clipContent: picture.fills
        onTap: root.tap()

        // Shows "No image found" itself for an empty URL.
        CachedImage {
            id: picture

            anchors.fill: parent
            imageUrl: root.imageUrl
            fit: Image.PreserveAspectCrop
        }
    }

    Text {
        width: root.width
        text: root.title
        font: KeluTheme.bodyMedium
        color: KeluTheme.bodyMediumColor
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight

        TapHandler {
            onTapped: root.tap()
        }
    }
}
