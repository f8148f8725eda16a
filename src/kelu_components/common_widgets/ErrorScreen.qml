import QtQuick
import QtQuick.Layouts
import Kelu.Components

// Shown when a screen's fetch fails. "GO BACK" goes back one page when the navigator could go
// back when this screen was built, otherwise leaves the module. The failure's message is not
// shown.
KeluScaffold {
    id: root

    objectName: "errorScreen"
    backgroundColor: Qt.rgba(0xF0 / 255, 0x54 / 255, 0x49 / 255, 0.1)
    heightTop: height

    GoBackAction {
        id: goBack
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        spacing: 0

        AppBarSpacing {
        }

        RoundedContainer {
            Layout.fillWidth: true
            padding: 24
            tappable: false

            ColumnLayout {
                width: parent.width
                spacing: 24

                Text {
                    Layout.fillWidth: true
                    text: "Something went wrong."
                    font.family: KeluTheme.headlineSmall.family
                    font.pixelSize: KeluTheme.headlineSmall.pixelSize
                    font.weight: 800
                    color: KeluTheme.keluNavy
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                KeluFilledButton {
                    objectName: "errorScreenGoBack"
                    Layout.fillWidth: true
                    text: "GO BACK"
                    onClicked: goBack.trigger()
                }
            }
        }
    }
}
