import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.ExercisePlayer

// A look at the exercise player on its own: one prescribed exercise with its spoken cues, laid
// out as the prescription screen plays it ("prescription") or as the workout exercise screen
// does ("workout"). At the end it simply stays on the finished exercise.
Item {
    id: root

    property double prescribedExerciseId: 1
    // "prescription" or "workout".
    property string host: "prescription"
    readonly property bool workout: host === "workout"
    readonly property bool opaque: content.opaque

    objectName: "exercisePlayerPreviewPage"
    implicitWidth: 390
    implicitHeight: 844

    readonly property ExercisePreviewViewModel exercise: ExercisePreviewViewModel {
        prescribedExerciseId: root.prescribedExerciseId
    }

    StatusContent {
        id: content

        anchors.fill: parent
        ready: root.exercise.status === AsyncStatus.Ready
        failed: root.exercise.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: root.workout ? workoutScreen : prescriptionScreen
        model: root.exercise
    }

    Component {
        id: loading

        Item {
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
        id: prescriptionScreen

        PrescriptionPlayerLayout {
            id: screen

            required property ExercisePreviewViewModel model

            heightTop: 170
            title: screen.model.name

            player: ExercisePlayer {
                host: ExercisePlayer.Prescription
                media: screen.model.media
            }
        }
    }

    Component {
        id: workoutScreen

        KeluScaffold {
            id: scaffold

            required property ExercisePreviewViewModel model

            backgroundColor: "white"
            contentTopPadding: 100
            // Over a playing video, whose every frame redraws the screen.
            cacheBars: true

            ExercisePlayer {
                id: player

                host: ExercisePlayer.Workout
                media: scaffold.model.media
            }

            appBar: RowLayout {
                spacing: 12

                CustomBackButton {
                    Layout.alignment: Qt.AlignTop
                }

                // Where a session shows its block's name.
                Text {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: "WORKOUT"
                    font: KeluTheme.bodyMedium
                    color: KeluTheme.bodyMediumColor
                    horizontalAlignment: Text.AlignHCenter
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

            Flickable {
                anchors.fill: parent
                contentHeight: column.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: column

                    // The square video box may reach into the margins.
                    readonly property real videoBoxSize: scaffold.height >= 670 ? 375 : 200

                    x: 20
                    width: parent.width - 40
                    spacing: 12

                    Text {
                        width: parent.width
                        text: scaffold.model.name
                        font: KeluTheme.headlineMedium
                        color: KeluTheme.keluNavy
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }

                    ExerciseView {
                        width: parent.width
                        player: player
                        videoBoxSize: column.videoBoxSize
                        spinnerWhileLoading: false
                        controlsHeader: RowLayout {
                            PreviewIconLabel {
                                source: "assets/type_icon.svg"
                                text: "Strength"
                            }

                            Item {
                                Layout.fillWidth: true
                            }

                            PreviewIconLabel {
                                source: "assets/stat_icon.svg"
                                text: "Last move"
                            }
                        }
                    }
                }
            }
        }
    }

    component PreviewIconLabel: Row {
        property alias source: icon.source
        property alias text: label.text

        spacing: 6

        KeluIcon {
            id: icon

            width: 28
            height: 28
            color: KeluTheme.iconsColor
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            id: label

            font: KeluTheme.bodyLarge
            color: KeluTheme.bodyLargeColor
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
