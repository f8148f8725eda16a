pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components

// Grey shapes where the title and a grid of six templates will be.
StackScaffold {
    id: root

    objectName: "workoutPregeneratedLoading"
    backgroundColor: KeluTheme.sessionLight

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

            Grid {
                width: parent.width
                columns: 2
                columnSpacing: 16
                rowSpacing: 16

                Repeater {
                    model: 6

                    delegate: Column {
                        width: (shapes.width - 16) / 2
                        spacing: 8

                        Rectangle {
                            width: parent.width
                            height: parent.width
                            radius: KeluTheme.smallRadius
                            color: "white"
                        }

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width * 0.6
                            height: 14
                            radius: 4
                            color: "white"
                        }
                    }
                }
            }
        }
    }
}
