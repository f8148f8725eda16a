pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components
import Kelu.Features.Assessments

// The catalogue: the title and the counter, then each category's heading (none for a category
// without a name) over its entries. The list can always be pulled, even when short.
KeluScaffold {
    id: root

    required property AssessmentsViewModel model

    objectName: "assessmentsContentList"
    backgroundColor: KeluTheme.assessmentsLight
    heightTop: height

    appBar: Item {
        implicitHeight: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // One row per category, made as it comes into view. The title and the counter are part of
    // the first row: Qt 6.4 makes no header from a bound component.
    ListView {
        id: scroller

        objectName: "assessmentsList"
        anchors.fill: parent
        anchors.topMargin: 100
        leftMargin: 20
        rightMargin: 20
        bottomMargin: 40
        spacing: 12
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        reuseItems: true
        model: root.model.categories

        delegate: Column {
            id: block

            required property string heading
            required property RecordListModel entries
            required property int index

            width: scroller.width - 40
            spacing: 12

            Column {
                width: parent.width
                spacing: 12
                visible: block.index === 0

                Text {
                    width: parent.width
                    text: "Assessments"
                    font: KeluTheme.headlineLarge
                    color: KeluTheme.assessments
                    horizontalAlignment: Text.AlignHCenter
                }

                AssessmentCounter {
                    width: parent.width
                    model: root.model
                }
            }

            Column {
                width: parent.width
                spacing: 12
                topPadding: 8

                Text {
                    objectName: "assessmentCategoryHeading"
                    width: parent.width
                    visible: block.heading !== ""
                    text: block.heading
                    font: KeluTheme.titleLarge
                    color: KeluTheme.assessments
                }

                Repeater {
                    model: block.entries

                    delegate: AssessmentListItemInfo {
                        id: entry

                        required property int index

                        width: block.width
                        onTap: root.model.openEntry(block.index, entry.index)
                    }
                }
            }
        }
    }

    // With no category at all, the title and the counter stand alone.
    Column {
        x: 20
        y: 100
        width: parent.width - 40
        spacing: 12
        visible: scroller.count === 0

        Text {
            width: parent.width
            text: "Assessments"
            font: KeluTheme.headlineLarge
            color: KeluTheme.assessments
            horizontalAlignment: Text.AlignHCenter
        }

        AssessmentCounter {
            width: parent.width
            model: root.model
        }
    }
}
