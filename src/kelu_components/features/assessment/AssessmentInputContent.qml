pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components
import Kelu.Features.Assessment

// The answer form: the question, the directions, the control the assessment's type takes and
// free space under it, with the button (or a spinner while submitting) docked at the bottom.
// A new `formKey` builds the control afresh, with nothing selected.
Item {
    id: root

    property var assessment
    property string question
    property string directions
    property string selectedValue
    property string actionText
    property bool showButton: false
    property bool inProgress: false
    property string formKey

    signal valueChanged(string value)
    signal pressed

    objectName: "assessmentInputContent"

    AssessmentFormModel {
        id: form

        assessment: root.assessment
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(column.height + 140, height + 1)
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column

            x: 20
            width: scroller.width - 40
            spacing: 16

            Text {
                objectName: "assessmentQuestion"
                width: parent.width
                text: root.question
                textFormat: Text.StyledText
                font: KeluTheme.headlineMedium
                color: KeluTheme.keluNavy
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Text {
                objectName: "assessmentDirections"
                width: parent.width
                visible: root.directions !== ""
                text: root.directions
                font: KeluTheme.bodyLarge
                color: KeluTheme.bodyLargeColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            // The control the form's type takes, one delegate per key: a new key destroys the
            // control and builds a fresh one.
            Repeater {
                model: form.control === AnswerControl.DropDown ? [root.formKey] : []

                delegate: DropDownValues {
                    width: column.width
                    assessment: root.assessment
                    onValueChanged: value => root.valueChanged(value)
                }
            }

            Repeater {
                model: form.control === AnswerControl.MultipleChoice ? [root.formKey] : []

                delegate: MultipleChoiceValues {
                    width: column.width
                    assessment: root.assessment
                    selectedValue: root.selectedValue
                    onValueChanged: value => root.valueChanged(value)
                }
            }

            Repeater {
                model: form.control === AnswerControl.DiscreteSlider ? [root.formKey] : []

                delegate: DiscreteSliderValues {
                    width: column.width
                    assessment: root.assessment
                    onValueChanged: value => root.valueChanged(value)
                }
            }

            Repeater {
                model: form.control === AnswerControl.VideoSlider ? [root.formKey] : []

                delegate: VideoSliderValues {
                    width: column.width
                    videoUrl: form.videoUrl
                    onValueChanged: value => root.valueChanged(value)
                }
            }

            Text {
                objectName: "assessmentNoAnswers"
                width: parent.width
                visible: form.control === AnswerControl.NoAnswers
                text: "No answers are available for this assessment."
                font: KeluTheme.bodyLarge
                color: KeluTheme.bodyLargeColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 40, KeluTheme.buttonWidth)
        height: KeluTheme.buttonHeight

        BusyIndicator {
            objectName: "assessmentSubmitting"
            anchors.centerIn: parent
            visible: root.inProgress
            running: visible
        }

        KeluFilledButton {
            objectName: "assessmentConfirmButton"
            anchors.fill: parent
            visible: !root.inProgress && root.showButton
            text: root.actionText
            onClicked: root.pressed()
        }
    }
}
