import QtQuick
import Kelu.Components

// White shapes under a shimmer where the title card, the timer, the video and the controls
// will be, and a bar at the bottom.
KeluScaffold {
    objectName: "prescriptionLoading"
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: height

    Shimmer {
        x: 20
        y: 54
        width: parent.width - 40
        height: parent.height - 54

        Column {
            width: parent.width
            spacing: 24

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 110
                height: 80
                radius: KeluTheme.mediumRadius
                color: "white"
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 48
                radius: 6
                color: "white"
            }

            Rectangle {
                width: parent.width
                height: width * 0.75
                radius: KeluTheme.smallRadius
                color: "white"
            }

            Rectangle {
                width: parent.width
                height: 56
                radius: KeluTheme.smallRadius
                color: "white"
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 40
            radius: 4
            color: "white"
        }
    }
}
