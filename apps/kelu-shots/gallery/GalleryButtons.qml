import QtQuick
import QtQuick.Layouts
import Kelu.Components

// Round buttons, the fixed back and close buttons, the plain buttons, answer tiles,
// checkbox rows and completion ticks.
KeluScaffold {
    id: page

    backgroundColor: KeluTheme.sessionLight
    heightTop: 150
    contentTopPadding: 100

    appBar: RowLayout {
        CustomBackButton {
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            text: "Buttons"
            font: KeluTheme.headlineSmall
            color: KeluTheme.keluNavy
        }

        Item {
            Layout.fillWidth: true
        }

        CustomCloseButton {
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 24
        clip: true

        ColumnLayout {
            id: column

            x: 20
            width: parent.width - 40
            spacing: 14

            Text {
                text: "RoundedButton: 35 / 50 / 70, shadowless, double tap"
                font: KeluTheme.labelMedium
                color: KeluTheme.keluBlack
            }

            Row {
                spacing: 16

                RoundedButton {
                    source: "assets/icon_arrow_back.svg"
                }

                RoundedButton {
                    source: "assets/icon_info.svg"
                    foregroundColor: KeluTheme.assessments
                    size: 50
                    padding: 12
                }

                RoundedButton {
                    source: "assets/play_icon.svg"
                    foregroundColor: KeluTheme.prescriptions
                    size: 70
                    padding: 20
                }

                RoundedButton {
                    source: "assets/icon_sound.svg"
                    hideShadow: true
                }

                Rectangle {
                    width: 56
                    height: 48
                    radius: 8
                    color: KeluTheme.keluNavy

                    CloseSdkButton {
                        anchors.centerIn: parent
                    }
                }
            }

            KeluFilledButton {
                Layout.alignment: Qt.AlignHCenter
                text: "Get Started"
            }

            KeluOutlinedButton {
                Layout.alignment: Qt.AlignHCenter
                text: "Outlined"
            }

            KeluTextButton {
                Layout.alignment: Qt.AlignHCenter
                text: "Leave Anyway"
                implicitHeight: 36
            }

            Text {
                text: "CustomRectableButton: Time, Equipment, Body Area, Focus"
                font: KeluTheme.labelMedium
                color: KeluTheme.keluBlack
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                CustomRectableButton {
                    buttonSize: Qt.size(75, 75)
                    text: "15 min"
                    selected: true
                }

                CustomRectableButton {
                    buttonSize: Qt.size(75, 75)
                    text: "30 min"
                }

                CustomRectableButton {
                    buttonSize: Qt.size(140, 40)
                    text: "Dumbbells"
                    selected: true
                }

                CustomRectableButton {
                    buttonSize: Qt.size(140, 40)
                    text: "No equipment"
                }

                CustomRectableButton {
                    buttonSize: Qt.size(350, 53)
                    text: "Upper body"
                    selected: true
                }

                CustomRectableButton {
                    buttonSize: Qt.size(93, 166)
                    text: "Mobility"
                }

                CustomRectableButton {
                    buttonSize: Qt.size(93, 166)
                    text: "Strength"
                    selected: true
                }
            }

            RoundedContainer {
                Layout.fillWidth: true
                padding: 8

                ColumnLayout {
                    width: parent.width
                    spacing: 4

                    CircleCheckboxListTile {
                        id: first

                        Layout.fillWidth: true
                        title: "Exercise name"
                        subtitle: "Say the name of each exercise"
                        value: true
                        onChanged: newValue => first.value = newValue
                    }

                    CircleCheckboxListTile {
                        id: second

                        Layout.fillWidth: true
                        title: "Form tips"
                        subtitle: "Read the tips while you move"
                        onChanged: newValue => second.value = newValue
                    }
                }
            }

            Row {
                spacing: 16

                IconStatus {
                    size: 25
                }

                IconStatus {
                    size: 35
                }

                IconStatus {
                    size: 35
                    isComplete: false
                }
            }
        }
    }
}
