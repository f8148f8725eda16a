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

    // One flat list of entries, made as they come into view and reused as they scroll: a
    // category's heading is part of its first row (a category without entries is a row of its
    // heading alone), and the title and the counter are part of the very first row (Qt 6.4
    // makes no header or section from a bound component). Each category starts 8 px further
    // down than the 12 between rows.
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
        model: root.model.rows

        delegate: Column {
            id: row

            required property bool startsCategory
            required property string heading
            required property bool hasEntry
            required property string title
            required property string description
            required property bool isComplete
            required property string imageUrl
            required property int category
            required property int entry
            required property int index

            width: scroller.width - 40
            spacing: 12

            Column {
                width: parent.width
                spacing: 12
                visible: row.index === 0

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
                topPadding: row.startsCategory ? 8 : 0

                Text {
                    objectName: "assessmentCategoryHeading"
                    width: parent.width
                    visible: row.heading !== ""
                    text: row.heading
                    font: KeluTheme.titleLarge
                    color: KeluTheme.assessments
                }

                AssessmentListItemInfo {
                    width: parent.width
                    visible: row.hasEntry
                    title: row.title
                    description: row.description
                    isComplete: row.isComplete
                    imageUrl: row.imageUrl
                    onTap: root.model.openEntry(row.category, row.entry)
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
