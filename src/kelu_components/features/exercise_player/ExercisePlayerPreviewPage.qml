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

    property int prescribedExerciseId: 1
    // "prescription" or "workout".
    property string host: "prescription"
    readonly property bool workout: host === "workout"

    objectName: "exercisePlayerPreviewPage"
    implicitWidth: 390
    implicitHeight: 844

    ExercisePreviewViewModel {
        id: exercise

        prescribedExerciseId: root.prescribedExerciseId
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: exercise.status === AsyncStatus.Loading
        running: visible
    }

    Loader {
        anchors.fill: parent
        active: exercise.status === AsyncStatus.Failed
        sourceComponent: ErrorScreen {
        }
    }

    Loader {
        anchors.fill: parent
        active: exercise.status === AsyncStatus.Ready
        sourceComponent: root.workout ? workoutScreen : prescriptionScreen
    }

    // Made elsewhere in a context of its own, which Qt 6.4 refuses to a bound
    // component: it reads outer ids unbound.
    Component {
        id: prescriptionScreen

        KeluScaffold {
            id: scaffold

            backgroundColor: KeluTheme.prescriptionsLight
            heightTop: 170
            contentTopPadding: 150

            ExercisePlayer {
                id: player

                host: ExercisePlayer.Prescription
                media: exercise.media // qmllint disable unqualified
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
                            text: exercise.name // qmllint disable unqualified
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
                id: content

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
                    // A tall video would push the controls below the fold; the preview keeps
                    // the whole player in sight.
                    videoMaxHeight: Math.max(200, content.height - 200)
                }
            }
        }
    }

    // Made elsewhere in a context of its own, which Qt 6.4 refuses to a bound
    // component: it reads outer ids unbound.
    Component {
        id: workoutScreen

        KeluScaffold {
            id: scaffold

            backgroundColor: "white"
            contentTopPadding: 100

            ExercisePlayer {
                id: player

                host: ExercisePlayer.Workout
                media: exercise.media // qmllint disable unqualified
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
                        text: exercise.name // qmllint disable unqualified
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
