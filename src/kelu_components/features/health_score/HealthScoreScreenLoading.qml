pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components

// Grey shapes where the score screen's parts will be, while they load.
StackScaffold {
    id: root

    objectName: "healthScoreLoading"
    backgroundColor: Qt.rgba(KeluTheme.keluNavy.r, KeluTheme.keluNavy.g, KeluTheme.keluNavy.b, 0.1)

    Shimmer {
        x: 20
        width: parent.width - 40
        height: shapes.height

        Column {
            id: shapes

            width: parent.width
            spacing: 20

            TitlePlaceholder {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 275
                height: 235
                radius: KeluTheme.mediumRadius
                color: "white"
            }

            Rectangle {
                width: 160
                height: 22
                radius: 4
                color: "white"
            }

            Repeater {
                model: 4

                delegate: Rectangle {
                    width: parent.width
                    height: 56
                    radius: KeluTheme.smallRadius
                    color: "white"
                }
            }
        }
    }
}
