import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// A network picture through the media cache, in a box of width x height filled by `fit`
// (an Image fill mode; PreserveAspectCrop is "cover"). EmptyImage for an empty URL, a spinner
// while it loads, an error mark when it cannot be loaded.
Item {
    id: root

    property string imageUrl
    property int fit: Image.PreserveAspectFit
    readonly property bool loading: model.status === AsyncStatus.Loading || picture.status === Image.Loading
    readonly property bool failed: model.status === AsyncStatus.Failed || picture.status === Image.Error
    // What it shows reaches its edges (the picture, or the placeholder for an empty URL): a
    // rounded clip over it shows only then, not over the spinner or the error mark.
    readonly property bool fills: model.empty || picture.status === Image.Ready

    objectName: "cachedImage"
    implicitWidth: 82
    implicitHeight: 82
    clip: true

    CachedImageViewModel {
        id: model

        url: root.imageUrl
    }

    // The placeholder and the error mark are made only when shown: a list of pictures would
    // otherwise make, and lay out the texts of, both for every row.
    Loader {
        anchors.fill: parent
        active: model.empty
        sourceComponent: EmptyImage {
        }
    }

    Image {
        id: picture

        objectName: "cachedImagePicture"
        anchors.fill: parent
        source: model.status === AsyncStatus.Ready ? model.source : ""
        fillMode: root.fit
        asynchronous: true
        smooth: true
        visible: status === Image.Ready
        onStatusChanged: {
            if (status === Image.Error)
                model.pictureFailed();
        }
    }

    BusyIndicator {
        objectName: "cachedImageProgress"
        anchors.centerIn: parent
        width: Math.min(40, root.width, root.height)
        height: width
        running: root.loading
        visible: root.loading
    }

    Loader {
        anchors.centerIn: parent
        width: Math.min(28, root.width, root.height)
        height: width
        active: root.failed
        sourceComponent: Rectangle {
            objectName: "cachedImageError"
            radius: width / 2
            color: "transparent"
            border.color: "#B00020"
            border.width: Math.max(1, width / 12)

            Text {
                anchors.centerIn: parent
                text: "!"
                color: "#B00020"
                font.bold: true
                font.pixelSize: parent.width * 0.65
            }
        }
    }
}
