pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// "Your Sessions" and exactly one of: the empty text, the grid of every template, or the
// recommended list followed by the host's categories, each a row that scrolls sideways. The
// rows (a pair of the grid, the heading, a recommended template, a category) are made as they
// come into view and reused; the title belongs to the first row (Qt 6.4 makes no header from a
// bound component).
StackScaffold {
    id: root

    required property SessionsViewModel model
    readonly property bool grid: model.layout === SessionsLayout.Grid

    objectName: "workoutPregeneratedContent"
    backgroundColor: KeluTheme.sessionLight

    ListView {
        id: scroller

        objectName: root.grid ? "sliverWorkouts" : "sliverRecommendedWorkouts"
        anchors.fill: parent
        leftMargin: 20
        rightMargin: 20
        bottomMargin: 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        model: root.model.rows

        delegate: Column {
            id: row

            required property int index
            required property string categoryName
            required property RecordListModel templates

            width: scroller.width - 40
            topPadding: index === 0 ? 0 : root.grid ? 16 : 12
            spacing: 16

            Text {
                visible: row.index === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Your Sessions"
                font: KeluTheme.headlineLarge
                color: KeluTheme.session
            }

            Text {
                objectName: "emptyWorkouts"
                visible: root.model.layout === SessionsLayout.Empty
                width: parent.width
                topPadding: 40
                horizontalAlignment: Text.AlignHCenter
                text: "You don’t have any sessions yet!"
                font: KeluTheme.titleLarge
                color: KeluTheme.keluNavy
                wrapMode: Text.WordWrap
            }

            Text {
                visible: row.index === 0 && root.model.layout === SessionsLayout.RecommendedAndCategories
                text: "Recommended for you"
                font: KeluTheme.titleLarge
                color: KeluTheme.keluNavy
            }

            Row {
                visible: root.grid
                width: parent.width
                spacing: 16

                Repeater {
                    model: root.grid ? row.templates : null

                    delegate: WorkoutItem {
                        width: (row.width - 16) / 2
                        onTap: root.model.openTemplate(templateId)
                    }
                }
            }

            Repeater {
                model: !root.grid && row.categoryName === "" ? row.templates : null

                delegate: WorkoutRecommendedItem {
                    width: row.width
                    onTap: root.model.openTemplate(templateId)
                }
            }

            Column {
                objectName: "workoutCategory-" + row.categoryName
                visible: row.categoryName !== ""
                width: parent.width
                spacing: 8

                Text {
                    topPadding: 8
                    text: row.categoryName
                    font: KeluTheme.titleLarge
                    color: KeluTheme.keluNavy
                }

                ListView {
                    width: parent.width
                    height: 200
                    orientation: ListView.Horizontal
                    spacing: 16
                    clip: true
                    reuseItems: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: row.categoryName !== "" ? row.templates : null

                    delegate: WorkoutItem {
                        width: 150
                        onTap: root.model.openTemplate(templateId)
                    }
                }
            }
        }
    }
}
