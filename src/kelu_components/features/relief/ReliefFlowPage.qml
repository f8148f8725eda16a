import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components
import Kelu.Features.Relief

// The page the service chooses next, in place of the one before inside this one route.
Item {
    id: page

    property double reliefId

    readonly property ReliefFlowViewModel flow: ReliefFlowViewModel {
        reliefId: page.reliefId
    }

    objectName: "reliefFlowPage"

    // The page of the step the service chose.
    readonly property Component step: {
        switch (page.flow.phase) {
        case ReliefFlowViewModel.Assessment:
            return assessment;
        case ReliefFlowViewModel.Prescription:
            return prescription;
        case ReliefFlowViewModel.Infographic:
            return infographic;
        default:
            return ended;
        }
    }

    StatusContent {
        anchors.fill: parent
        ready: page.flow.phase !== ReliefFlowViewModel.Loading && !failed
        failed: page.flow.phase === ReliefFlowViewModel.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: page.step
        model: page.flow
    }

    Component {
        id: loading

        Rectangle {
            objectName: "reliefFlowLoading"
            color: "white"

            BusyIndicator {
                anchors.centerIn: parent
                running: true
            }
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: assessment

        ReliefAssessment {
        }
    }

    Component {
        id: prescription

        ReliefPrescription {
        }
    }

    Component {
        id: infographic

        ReliefInfographic {
        }
    }

    Component {
        id: ended

        ReliefFlowSuccessPage {
        }
    }
}
