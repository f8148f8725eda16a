import QtQuick
import QtQuick.Layouts
import Kelu.Components

// The loading placeholders under a shimmer.
KeluScaffold {
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: 180
    contentTopPadding: 110

    appBar: RowLayout {
        CustomBackButton {
        }

        Item {
            Layout.fillWidth: true
        }
    }

    Shimmer {
        x: 20
        width: parent.width - 40
        height: parent.height

        ColumnLayout {
            width: parent.width
            spacing: 20

            TitlePlaceholder {
                width: 220
            }

            ListTileContentPlaceholder {
                Layout.fillWidth: true
            }

            ListTileContentPlaceholder {
                Layout.fillWidth: true
            }

            GridContentPlaceholder {
                Layout.fillWidth: true
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                radius: KeluTheme.mediumRadius
                color: "white"
            }
        }
    }
}
