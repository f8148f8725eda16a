import QtQuick
import Kelu.Components
import Kelu.Features.Relief

// The end of a relief flow: another go from the welcome page, or leave the module.
ReliefMessagePage {
    id: page

    required property ReliefFlowViewModel model

    objectName: "reliefFlowSuccessPage"
    title: "Confirmation message"
    message: "Based on user responses and re-assessments, giving option to go through another circuit or leave for now."
    messageAlignment: Text.AlignHCenter

    KeluFilledButton {
        objectName: "reliefTryAnotherMove"
        text: "TRY ANOTHER MOVE"
        onClicked: page.model.tryAnotherMove()
    }

    KeluTextButton {
        objectName: "reliefLeaveForNow"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "LEAVE FOR NOW"
        onClicked: ModuleScope.exitSdk()
    }
}
