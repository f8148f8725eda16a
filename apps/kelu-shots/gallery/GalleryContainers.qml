import QtQuick
import QtQuick.Layouts
import Kelu.Components

// Cards and the powered-by bars, in a stack frame.
StackScaffold {
    backgroundColor: KeluTheme.prescriptionsLight

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 24
        clip: true

        ColumnLayout {
            id: column

            x: 20
            width: parent.width - 40
            spacing: 16

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "Containers"
                font: KeluTheme.headlineLarge
                color: KeluTheme.prescriptions
            }

            RoundedContainer {
                Layout.fillWidth: true
                padding: 16

                Text {
                    width: parent.width
                    text: "RoundedContainer: white, medium radius, soft shadow"
                    font: KeluTheme.bodyMedium
                    wrapMode: Text.WordWrap
                }
            }

            RoundedContainer {
                Layout.fillWidth: true
                padding: 16
                color: KeluTheme.keluBeige
                borderRadius: KeluTheme.smallRadius

                Text {
                    width: parent.width
                    text: "Beige, small radius"
                    font: KeluTheme.bodyMedium
                }
            }

            RowLayout {
                spacing: 16

                RoundedContainer {
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 190
                    clipContent: true

                    Column {
                        anchors.fill: parent

                        Image {
                            width: parent.width
                            height: 150
                            source: "qrc:/kelu/assets/prescriptions_thumbnail.png"
                            fillMode: Image.PreserveAspectCrop
                        }

                        Text {
                            width: parent.width
                            height: 40
                            text: "Square card"
                            font: KeluTheme.bodyMedium
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }

                RoundedContainer {
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 190
                    borderRadius: KeluTheme.bigRadius
                    hasShadow: false

                    Text {
                        anchors.centerIn: parent
                        text: "Big radius,\nno shadow"
                        font: KeluTheme.bodyMedium
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            PoweredByBottom {
                Layout.fillWidth: true
            }

            PoweredByBottom {
                Layout.fillWidth: true
                backgroundColor: KeluTheme.keluBeige
            }

            AppBarSpacing {
                Layout.fillWidth: true

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: KeluTheme.keluBlack
                    border.width: 1

                    Text {
                        anchors.centerIn: parent
                        text: "AppBarSpacing (91)"
                        font: KeluTheme.labelSmall
                    }
                }
            }
        }
    }
}
