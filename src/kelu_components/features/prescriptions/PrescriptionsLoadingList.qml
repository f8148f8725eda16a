import QtQuick
import Kelu.Components

// The list's frame with, under a shimmer, two bars for the heading and three rows of squares.
KeluScaffold {
    objectName: "prescriptionsLoadingList"
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: height

    appBar: Item {
        implicitHeight: back.height

        CustomBackButton {
            id: back
        }
    }

    Shimmer {
        x: 20
        y: 100
        width: parent.width - 40
        height: shapes.height

        Column {
            id: shapes

            width: parent.width
            spacing: 24

            Column {
                width: parent.width
                spacing: 10

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.55
                    height: 28
                    radius: 4
                    color: "white"
                }

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.85
                    height: 36
                    radius: 4
                    color: "white"
                }
            }

            Repeater {
                model: 3

                GridContentPlaceholder {
                }
            }
        }
    }
}
