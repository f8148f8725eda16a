pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// The answers as buttons: one column, or two under a muted looping preview of the video. A
// press selects and reports a value; a value given at the start shows selected without being
// reported.
Column {
    id: root

    property var assessment
    property string selectedValue

    signal valueChanged(string value)

    objectName: "multipleChoiceValues"
    spacing: 16

    MultipleChoiceValuesModel {
        id: choice

        assessment: root.assessment
        Component.onCompleted: selectedValue = root.selectedValue
        onValueChanged: value => root.valueChanged(value)
    }

    // The video, when the assessment has one.
    Repeater {
        model: choice.videoUrl !== "" ? [choice.videoUrl] : []

        delegate: CachedVideoPlayerWidget {
            required property string modelData

            width: root.width
            height: 260
            url: modelData
        }
    }

    Grid {
        id: grid

        width: parent.width
        columns: choice.columns
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: choice.values

            delegate: ShadowSurface {
                id: tile

                required property string description
                required property bool selected
                required property int index

                objectName: "multipleChoiceTile"
                width: (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns
                height: Math.max(56, label.implicitHeight + 24)
                radius: 8
                color: KeluTheme.keluBeige
                border.width: 2
                border.color: selected ? KeluTheme.assessments : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: description

                Text {
                    id: label

                    anchors.fill: parent
                    anchors.margins: 12
                    text: tile.description
                    font: KeluTheme.bodyLarge
                    color: KeluTheme.keluBlack
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: choice.press(tile.index)
                }
            }
        }
    }
}
