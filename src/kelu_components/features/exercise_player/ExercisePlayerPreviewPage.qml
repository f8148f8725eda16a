import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.ExercisePlayer

// A look at the exercise player on its own: one prescribed exercise, as the prescription
// screen plays it, with its spoken cues. At the end it simply stays on the finished exercise.
Item {
    id: root

    property int prescribedExerciseId: 1

    objectName: "exercisePlayerPreviewPage"
    implicitWidth: 390
    implicitHeight: 844

    ExercisePreviewModel {
        id: exercise

        prescribedExerciseId: root.prescribedExerciseId
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: exercise.status === ExercisePreviewModel.Loading
        running: visible
    }

    Loader {
        anchors.fill: parent
        active: exercise.status === ExercisePreviewModel.Failed
        sourceComponent: ErrorScreen {
        }
    }

    Loader {
        anchors.fill: parent
        active: exercise.status === ExercisePreviewModel.Ready
        sourceComponent: screen
    }

    Component {
        id: screen

        KeluScaffold {
            id: scaffold

            backgroundColor: KeluTheme.prescriptionsLight
            heightTop: 170
            contentTopPadding: 150

            ExercisePlayerModel {
                id: player

                host: ExercisePlayerModel.Prescription
                durationSeconds: exercise.durationSeconds
                videoUrl: exercise.videoUrl
                nameClipUrl: exercise.nameClipUrl
                formTipsClipUrl: exercise.formTipsClipUrl
                cueTexts: exercise.cueTexts
                cachedFile: exercise.cachedFile
            }

            appBar: RowLayout {
                spacing: 12

                CustomBackButton {
                    Layout.alignment: Qt.AlignTop
                }

                RoundedContainer {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    padding: 12
                    tappable: false

                    Column {
                        width: parent.width
                        spacing: 2

                        Text {
                            width: parent.width
                            text: "PRESCRIPTION"
                            font: KeluTheme.labelMedium
                            color: KeluTheme.prescriptions
                            horizontalAlignment: Text.AlignHCenter
                        }

                        Text {
                            width: parent.width
                            text: exercise.name
                            font: KeluTheme.headlineMedium
                            color: KeluTheme.headlineMediumColor
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                Column {
                    Layout.alignment: Qt.AlignTop
                    spacing: 8

                    ExerciseSoundButton {
                        player: player
                    }

                    ExerciseCueListButton {
                        player: player
                    }
                }
            }

            bottomBar: PoweredByBottom {
                backgroundColor: "white"
            }

            Flickable {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                contentHeight: view.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ExerciseView {
                    id: view

                    width: parent.width
                    player: player
                }
            }
        }
    }
}
