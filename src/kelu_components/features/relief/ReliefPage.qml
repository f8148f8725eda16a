import QtQuick
import Kelu.Components

// The welcome page of a relief flow; "GET STARTED" opens the flow.
ReliefMessagePage {
    id: page

    property double reliefId

    objectName: "reliefPage"
    title: "Welcome message"
    message: "A bit of context to let them know what they're in for."

    KeluFilledButton {
        objectName: "reliefGetStarted"
        text: "GET STARTED"
        onClicked: ModuleScope.navigator.push(ReliefRoutes.reliefFlowPage(page.reliefId))
    }
}
