pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components

// Grey shapes where the catalogue's title and entries will be, while it loads.
KeluScaffold {
    objectName: "assessmentsLoadingList"
    backgroundColor: KeluTheme.assessmentsLight
    heightTop: height

    appBar: Item {
        implicitHeight: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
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
            spacing: 16

            TitlePlaceholder {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
            }

            Repeater {
                model: 5

                delegate: ListTileContentPlaceholder {
                    width: shapes.width
                }
            }
        }
    }
}
