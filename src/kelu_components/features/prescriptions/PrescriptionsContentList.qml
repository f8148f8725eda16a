pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components
import Kelu.Features.Prescriptions

// The heading, then one section per body segment: its label in capitals over a sideways row of
// its exercises. Both lists make only the rows on screen. The heading is part of the first
// section (Qt 6.4 makes no header from a bound component, and one made from its file settles
// its height after the list placed its rows); with no section it stands alone over the words
// that say nothing is prescribed.
KeluScaffold {
    id: root

    // Its sections: label, items (prescribedExerciseId, title, imageUrl, position); a tap on
    // an exercise opens it by its id (64-bit: a double holds it exactly) and position. Without
    // one it is the empty list.
    property PrescriptionsViewModel model: null

    objectName: "prescriptionsContentList"
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: height

    appBar: Item {
        implicitHeight: back.height

        CustomBackButton {
            id: back
        }
    }

    Column {
        x: 20
        y: 100
        width: parent.width - 40
        spacing: 24
        visible: body.count === 0

        PrescriptionsHeading {
            width: parent.width
        }

        PrescriptionsEmptyList {
            width: parent.width
        }
    }

    ListView {
        id: body

        objectName: "prescriptionsBody"
        anchors.fill: parent
        anchors.topMargin: 100
        leftMargin: 20
        rightMargin: 20
        bottomMargin: 40
        spacing: 24
        clip: true
        reuseItems: true
        // No rows made ahead of the view: made ahead while the page is put together, they took
        // the slices of the rows on screen, and a long list showed later than a short one. A
        // section made as it scrolls in fits in its frame.
        cacheBuffer: 0
        model: root.model ? root.model.sections : null

        delegate: Column {
            id: section

            required property string label
            required property RecordListModel items
            required property int index

            objectName: "prescriptionsSection_" + index
            width: body.width - 40

            // Made in the first section only: every section on screen made it, hidden, and laid
            // out its texts.
            Repeater {
                model: section.index === 0 ? 1 : 0

                delegate: Item {
                    width: section.width
                    height: heading.height + 24

                    PrescriptionsHeading {
                        id: heading

                        width: parent.width
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 12

                Text {
                    width: parent.width
                    text: section.label
                    font: KeluTheme.labelSmall
                    color: KeluTheme.labelSmallColor
                }

                ListView {
                    width: parent.width
                    height: 150
                    orientation: ListView.Horizontal
                    spacing: 12
                    clip: true
                    reuseItems: true
                    cacheBuffer: 0
                    model: section.items

                    delegate: PrescribedExeciseItem {
                        id: item

                        required property double prescribedExerciseId
                        required property int position

                        objectName: "prescribedExercise_" + position
                        onTap: root.model.open(item.prescribedExerciseId, item.position)
                    }
                }
            }
        }
    }
}
