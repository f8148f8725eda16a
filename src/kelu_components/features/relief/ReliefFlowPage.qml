import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components
import Kelu.Features.Relief

// The page the service chooses next, in place of the one before inside this one route.
Item {
    id: page

    property int reliefId

    readonly property ReliefFlowViewModel flow: ReliefFlowViewModel {
        reliefId: page.reliefId
    }

    objectName: "reliefFlowPage"

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (page.flow.phase) {
            case ReliefFlowViewModel.Failed:
                return errorScreen;
            case ReliefFlowViewModel.Assessment:
                return assessment;
            case ReliefFlowViewModel.Prescription:
                return prescription;
            case ReliefFlowViewModel.Infographic:
                return infographic;
            case ReliefFlowViewModel.Ended:
                return ended;
            default:
                return loading;
            }
        }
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
            flow: page.flow // qmllint disable unqualified
            assessmentId: page.flow.pageId // qmllint disable unqualified
        }
    }

    Component {
        id: prescription

        ReliefPrescription {
            flow: page.flow // qmllint disable unqualified
            prescribedExerciseId: page.flow.pageId // qmllint disable unqualified
        }
    }

    Component {
        id: infographic

        ReliefInfographic {
            flow: page.flow // qmllint disable unqualified
        }
    }

    Component {
        id: ended

        ReliefFlowSuccessPage {
            flow: page.flow // qmllint disable unqualified
        }
    }
}
