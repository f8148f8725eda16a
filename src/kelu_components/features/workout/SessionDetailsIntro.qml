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

        SessionDetailsCard {
            objectName: "durationCard"
            width: cards.cardWidth
            asset: "assets/clock_icon.svg"
            label: root.overview.durationText
        }

        SessionDetailsCard {
            objectName: "exercisesCard"
            width: cards.cardWidth
            asset: "assets/stat_icon.svg"
            label: root.overview.exercisesText
        }

        SessionDetailsCard {
            objectName: "modalityCard"
            width: cards.cardWidth
            asset: "assets/type_icon.svg"
            label: root.overview.modality
        }

        SessionDetailsCard {
            objectName: "equipmentCard"
            width: cards.cardWidth
            asset: "assets/weight_icon.svg"
            label: root.overview.equipmentText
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
