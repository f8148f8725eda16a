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

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 32
        visible: loader.status === AsyncStatus.Loading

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
            running: parent.visible
            palette.dark: KeluTheme.keluNavy
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 24
        visible: loader.status === AsyncStatus.Failed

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
