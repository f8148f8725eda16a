pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.Assessment
import Kelu.Features.AssessmentSeries

// The series page's content: the question counter between back and close, the answer form for
// the question on screen, and the dialog that asks before leaving.
KeluScaffold {
    id: root

    required property AssessmentSeriesViewModel model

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
            onTap: root.model.back()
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
                text: root.model.questionCounter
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
            onTap: leaveDialog.show()
        }
    }

    AssessmentInputContent {
        anchors.fill: parent
        anchors.topMargin: 100
        assessment: root.model.currentAssessment
        question: root.model.question
        directions: ""
        selectedValue: root.model.selectedValue
        actionText: root.model.buttonText
        showButton: root.model.showButton
        inProgress: root.model.inProgress
        formKey: root.model.formKey
        onValueChanged: value => root.model.addAnswer(value)
        onPressed: root.model.proceed()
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
                root.model.leave();
            }
        }
    }
}
