import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components
import Kelu.Features.Workout

// Waits for the workout: "building your session" and a spinner, or the fixed failure text and
// "GO BACK". When the workout arrives the overview takes this page's place.
Rectangle {
    id: page

    objectName: "sessionLoadingPage"
    color: KeluTheme.pageBackground

    SessionLoadingViewModel {
        id: loader
    }

    StatusContent {
        anchors.fill: parent
        ready: loader.status === AsyncStatus.Ready
        failed: loader.status === AsyncStatus.Failed
        placeholder: building
        failureScreen: notFound
        readyScreen: nothing
    }

    Component {
        id: building

        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 32

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "building your session"
                    font: KeluTheme.displayLarge
                    color: KeluTheme.keluNavy
                    wrapMode: Text.WordWrap
                }

                BusyIndicator {
                    objectName: "sessionLoadingProgress"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 96
                    running: true
                    palette.dark: KeluTheme.keluNavy
                }
            }
        }
    }

    Component {
        id: notFound

        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 24

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Workout not found with attributes selected"
                    font: KeluTheme.bodyLarge
                    color: KeluTheme.bodyLargeColor
                    wrapMode: Text.WordWrap
                }

                KeluFilledButton {
                    objectName: "sessionLoadingGoBack"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "GO BACK"
                    onClicked: ModuleScope.navigator.pop()
                }
            }
        }
    }

    // The overview is about to take this page's place.
    Component {
        id: nothing

        Item {
        }
    }
}
