import QtQuick
import Kelu.Components

// Grey shapes where the builder's title and its four question tiles will be.
KeluScaffold {
    id: root

    objectName: "sessionBuilderLoading"
    backgroundColor: KeluTheme.sessionLight
    heightTop: 200
    contentTopPadding: 100

    appBar: Item {
        implicitHeight: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Shimmer {
        x: 20
        width: parent.width - 40
        height: shapes.height

        Column {
            id: shapes

            width: parent.width
            spacing: 16

            TitlePlaceholder {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
            }

            Repeater {
                model: 4

                delegate: Rectangle {
                    width: parent.width
                    height: 70
                    radius: KeluTheme.smallRadius
                    color: "white"
                }
            }
        }
    }
}
