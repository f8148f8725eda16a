import QtQuick
import QtQuick.Layouts
import Kelu.Components

// The radio panel list (one open, one closed, one that the user cannot toggle) and the
// accordion tile list (one open, one closed, one disabled).
KeluScaffold {
    backgroundColor: KeluTheme.assessmentsLight
    heightTop: 844
    contentTopPadding: 60

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true

        ColumnLayout {
            id: column

            x: 16
            width: parent.width - 32
            spacing: 12

            Text {
                text: "KeluExpansionPanelList"
                font: KeluTheme.headlineSmall
                color: KeluTheme.keluNavy
            }

            KeluExpansionPanelList {
                id: panels

                Layout.fillWidth: true
                iconColor: KeluTheme.assessments

                Repeater {
                    model: [{
                            "id": 11,
                            "description": "Knees stay behind the toes"
                        }, {
                            "id": 12,
                            "description": "Knees pass the toes"
                        }]

                    KeluExpansionPanelRadio {
                        id: panel

                        required property var modelData

                        value: modelData.id
                        canTapOnHeader: true
                        backgroundColor: KeluTheme.assessmentsLight
                        // Made by the panel's Loader, in a context of its own, which Qt 6.4 refuses to a
                        // bound component: the file stays unbound and reads the panel's id unqualified.
                        headerBuilder: Component {
                            Text {
                                text: panel.modelData.description // qmllint disable unqualified
                                font: KeluTheme.titleMedium
                                color: panel.isExpanded ? KeluTheme.keluNavy : KeluTheme.titleMediumColor // qmllint disable unqualified
                            }
                        }
                        body: Component {
                            Rectangle {
                                height: 120
                                color: "white"

                                Image {
                                    anchors.centerIn: parent
                                    height: 100
                                    width: 160
                                    source: "qrc:/kelu/assets/assessments_thumbnail.png"
                                    fillMode: Image.PreserveAspectFit
                                }
                            }
                        }
                    }
                }

                KeluExpansionPanelRadio {
                    value: 13
                    canTapOnHeader: false
                    headerBuilder: Component {
                        Text {
                            text: "Header not tappable"
                            font: KeluTheme.titleMedium
                        }
                    }
                }
            }

            Text {
                Layout.topMargin: 12
                text: "ExpandedTileList"
                font: KeluTheme.headlineSmall
                color: KeluTheme.keluNavy
            }

            ExpandedTileList {
                id: tiles

                Layout.fillWidth: true
                shrinkWrap: true
                itemCount: 3
                spacing: 10
                itemBuilder: Component {
                    ExpandedTile {
                        id: tile

                        // The tile's own question: the file is not bound (the panels above
                        // are made by Loaders), so the tile reads no outer id.
                        readonly property string question: ["How long do you have?", "Which equipment?", "Body area (disabled)"][index] ?? ""

                        enabled: index !== 2
                        opacity: enabled ? 1 : 0.6
                        title: Text {
                            text: tile.question
                            font: KeluTheme.titleLarge
                            color: KeluTheme.keluNavy
                        }
                        trailing: IconStatus {
                            size: 25
                            visible: tile.index === 0
                        }
                        content: Column {
                            spacing: 8

                            Rectangle {
                                width: parent.width
                                height: 1
                                color: "#E0E0E0"
                            }

                            Text {
                                text: "Pick one:"
                                font: KeluTheme.bodyMedium
                            }

                            Flow {
                                width: parent.width
                                spacing: 8

                                Repeater {
                                    model: ["15 min", "30 min", "45 min"]

                                    CustomRectableButton {
                                        required property string modelData
                                        required property int index

                                        buttonSize: Qt.size(75, 75)
                                        text: modelData
                                        selected: index === 0
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Through call(), as the linter of Qt 6.4 takes Qt.callLater for a property.
    Component.onCompleted: Qt.callLater.call(Qt, () => {
            panels.controller.press(0);
            tiles.state.tap(0);
        })
}
