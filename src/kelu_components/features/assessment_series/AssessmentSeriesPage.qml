import QtQuick
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.Assessment
import Kelu.Features.AssessmentSeries

// A series answered question by question on one page: back steps to the previous question (and
// leaves on the first one), close asks before leaving, "Continue" moves on and "Complete" sends
// every answer at once.
Item {
    id: page

    property double serieId: 0

    objectName: "assessmentSeriesPage"

    AssessmentSeriesViewModel {
        id: series

        serieId: page.serieId // qmllint disable
        onSubmitted: completeDialog.show()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: series.failed ? errorScreen : content
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: content

        KeluScaffold {
            objectName: "assessmentSeriesContent"
            backgroundColor: KeluTheme.assessmentsLight
            heightTop: height

            appBar: RowLayout {
                implicitHeight: 35

                RoundedButton {
                    objectName: "assessmentSeriesBack"
                    source: "assets/icon_arrow_back.svg"
                    foregroundColor: KeluTheme.iconsColor
                    accessibleName: "Back"
                    onTap: series.back() // qmllint disable unqualified
                }

                Item {
                    Layout.fillWidth: true
                }

                Rectangle {
                    Layout.preferredWidth: counter.implicitWidth + 32
                    Layout.preferredHeight: 35
                    radius: height / 2
                    color: "white"

                    Text {
                        id: counter

                        objectName: "assessmentSeriesCounter"
                        anchors.centerIn: parent
                        text: series.questionCounter // qmllint disable unqualified
                        font: KeluTheme.labelMedium
                        color: KeluTheme.assessments
                        horizontalAlignment: Text.AlignHCenter
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                RoundedButton {
                    objectName: "assessmentSeriesClose"
                    source: "assets/icon_close.svg"
                    foregroundColor: KeluTheme.iconsColor
                    accessibleName: "Close"
                    onTap: leaveDialog.show() // qmllint disable unqualified
                }
            }

            AssessmentInputContent {
                anchors.fill: parent
                anchors.topMargin: 100
                assessment: series.currentAssessment // qmllint disable unqualified
                question: series.question // qmllint disable unqualified
                directions: ""
                selectedValue: series.selectedValue // qmllint disable unqualified
                actionText: series.buttonText // qmllint disable unqualified
                showButton: series.showButton // qmllint disable unqualified
                inProgress: series.inProgress // qmllint disable unqualified
                formKey: String(series.currentAssessmentId) // qmllint disable unqualified
                onValueChanged: value => series.addAnswer(value)
                onPressed: series.proceed() // qmllint disable unqualified
            }
        }
    }

    KeluDialog {
        id: leaveDialog

        objectName: "assessmentSeriesLeaveDialog"

        AlertDialogView {
            width: parent ? parent.width : 300
            title: "Leave without finishing?"
            content: "If you leave now, your responses won't be saved."
            confirmText: "Stay and Finish"
            cancelText: "Leave Anyway"
            colorTexts: KeluTheme.assessments
            onConfirm: leaveDialog.finish()
            onCancel: {
                leaveDialog.finish();
                series.leave();
            }
        }
    }

    AssessmentSeriesCompleteDialog {
        id: completeDialog

        label: series.serieName
        thumbnailUrl: series.serieThumbnailUrl
        onSeeAll: series.leave()
    }
}
