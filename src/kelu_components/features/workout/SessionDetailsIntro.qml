import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// The overview's top part: area and name, the four information cards, the description.
Column {
    id: root

    required property SessionDetailsViewModel overview

    spacing: 12

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.overview.areaOfBody
        font: KeluTheme.labelMedium
        color: KeluTheme.keluNavy
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.overview.name
        font: KeluTheme.headlineMedium
        color: KeluTheme.keluNavy
        wrapMode: Text.WordWrap
    }

    Grid {
        id: cards

        readonly property real cardWidth: (width - columnSpacing) / 2

        width: parent.width
        columns: 2
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: [{
                    "name": "durationCard",
                    "icon": "assets/clock_icon.svg",
                    "label": root.overview.durationText
                }, {
                    "name": "exercisesCard",
                    "icon": "assets/stat_icon.svg",
                    "label": root.overview.exercisesText
                }, {
                    "name": "modalityCard",
                    "icon": "assets/type_icon.svg",
                    "label": root.overview.modality
                }, {
                    "name": "equipmentCard",
                    "icon": "assets/weight_icon.svg",
                    "label": root.overview.equipmentText
                }]

            delegate: RoundedContainer {
                required property var modelData

                objectName: modelData.name
                width: cards.cardWidth // qmllint disable unqualified
                height: Math.max(56, label.implicitHeight + 24)
                padding: 12
                tappable: false
                borderRadius: KeluTheme.smallRadius

                IconLabel {
                    id: label

                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    asset: modelData.icon // qmllint disable unqualified
                    label: modelData.label // qmllint disable unqualified
                    iconSize: 24
                }
            }
        }
    }

    Text {
        width: parent.width
        text: root.overview.description
        font: KeluTheme.bodyMedium
        color: KeluTheme.bodyMediumColor
        wrapMode: Text.WordWrap
    }
}
