import QtQuick
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.Assessment

// The question screen of one assessment: the label in the app bar, the question with the side
// word, the answer control and the confirm button. The information sheet opens by itself a
// moment after the first frame, and from the info button; a submission opens the completion
// dialog. With `customAction` the button hands the answers to it instead (nothing is sent).
KeluScaffold {
    id: root

    // The page's loader, when StatusContent makes this screen; the record otherwise.
    property AssessmentPageModel model: null
    property var assessment: model ? model.assessment : undefined
    property var customAction: null

    objectName: "assessmentContent"
    backgroundColor: KeluTheme.assessmentsLight
    heightTop: height

    AssessmentContentModel {
        id: content

        assessment: root.assessment
        customAction: root.customAction
        questionColor: KeluTheme.keluNavy
        sideColor: KeluTheme.assessments
        onInfoSheetRequested: infoSheet.show()
        onSubmitted: completeDialog.show()
    }

    // The first drawn frame starts the sheet's delay (on the module clock).
    Connections {
        target: root.Window.window
        enabled: root.Window.window !== null
        function onFrameSwapped() {
            content.firstFrameShown();
        }
    }

    appBar: RowLayout {
        implicitHeight: 35
        spacing: 12

        CustomBackButton {
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 35
            radius: height / 2
            color: "white"

            Text {
                objectName: "assessmentLabel"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                text: content.capitalLabel
                font: KeluTheme.labelSmall
                color: KeluTheme.assessments
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }

        RoundedButton {
            objectName: "assessmentInfoButton"
            source: "assets/icon_info.svg"
            foregroundColor: KeluTheme.iconsColor
            accessibleName: "Information"
            onTap: infoSheet.show()
        }
    }

    AssessmentInputContent {
        anchors.fill: parent
        anchors.topMargin: 100
        assessment: root.assessment
        question: content.question
        directions: content.directions
        actionText: content.buttonText
        showButton: content.showButton
        inProgress: content.inProgress
        formKey: content.formKey
        onValueChanged: value => content.addAnswer(value)
        onPressed: content.confirm()
    }

    AssessmenInfoDialog {
        id: infoSheet

        videoUrl: content.videoUrl
        cues: content.cues
    }

    AssessmentCompleteDialog {
        id: completeDialog

        assessmentId: content.assessmentId
        label: content.label
        videoUrl: content.videoUrl
        onSeeAll: content.seeAllAssessments()
    }
}
