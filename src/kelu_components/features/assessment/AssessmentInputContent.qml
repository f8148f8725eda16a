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

            // One delegate per key: a new key destroys the control and builds a fresh one.
            Repeater {
                model: [root.formKey]

                delegate: Loader {
                    width: column.width // qmllint disable unqualified
                    sourceComponent: {
                        const control = form.control; // qmllint disable unqualified
                        switch (control) {
                        case AssessmentFormModel.DropDown:
                            return dropDown;
                        case AssessmentFormModel.MultipleChoice:
                            return multipleChoice;
                        case AssessmentFormModel.DiscreteSlider:
                            return discreteSlider;
                        case AssessmentFormModel.VideoSlider:
                            return videoSlider;
                        default:
                            return noAnswers;
                        }
                    }
                }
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

    Component {
        id: dropDown

        DropDownValues {
            availableAssessmentValues: form.values // qmllint disable unqualified
            onValueChanged: value => root.valueChanged(value)
        }
    }

    Component {
        id: multipleChoice

        MultipleChoiceValues {
            videoUrl: form.videoUrl // qmllint disable unqualified
            availableAssessmentValues: form.values // qmllint disable unqualified
            selectedValue: root.selectedValue // qmllint disable unqualified
            onValueChanged: value => root.valueChanged(value)
        }
    }

    Component {
        id: discreteSlider

        DiscreteSliderValues {
            availableAssessmentValues: form.values // qmllint disable unqualified
            onValueChanged: value => root.valueChanged(value)
        }
    }

    Component {
        id: videoSlider

        VideoSliderValues {
            videoUrl: form.videoUrl // qmllint disable unqualified
            onValueChanged: value => root.valueChanged(value)
        }
    }

    Component {
        id: noAnswers

        Text {
            objectName: "assessmentNoAnswers"
            text: "No answers are available for this assessment."
            font: KeluTheme.bodyLarge
            color: KeluTheme.bodyLargeColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
