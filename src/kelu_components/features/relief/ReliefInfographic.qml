import QtQuick
import Kelu.Components
import Kelu.Features.Relief

// An infographic step: its word, and a way on so the user is never stranded.
Rectangle {
    id: root

    required property ReliefFlowViewModel model

    objectName: "reliefInfographic"
    color: "white"

    Text {
        anchors.centerIn: parent
        text: "Infographic"
        font: KeluTheme.headlineLarge
        color: KeluTheme.keluNavy
    }

    KeluFilledButton {
        objectName: "reliefInfographicContinue"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Continue"
        onClicked: root.model.moveOn()
    }
}
