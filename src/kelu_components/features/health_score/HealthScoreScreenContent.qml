pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components
import Kelu.Features.HealthScore

// The score ring and the flagged body segments. While "see all" is on the header goes and the
// score card shrinks to make room for the full list; every change of size animates.
StackScaffold {
    id: root

    required property HealthScoreViewModel model
    readonly property bool seeAll: model.seeAll
    readonly property int sizeDuration: 500
    readonly property real gap: 20

    objectName: "healthScoreContent"
    backgroundColor: Qt.rgba(KeluTheme.keluNavy.r, KeluTheme.keluNavy.g, KeluTheme.keluNavy.b, 0.1)

    // The flags are rows made as they come into view. The part above them (header,
    // score card, "Body Segments") is no row: it sits in the list's top margin and scrolls with
    // it, so it is there with no flag at all, and the list, at its start, follows its size.
    ListView {
        id: scroller

        objectName: "healthScoreFlags"
        anchors.fill: parent
        topMargin: column.height
        leftMargin: 20
        rightMargin: 20
        bottomMargin: 40
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Not reused: rows "see less" takes away leave the tree at once (a pooled row stays in
        // it, undrawn, and would still be found as shown). A flag's row is cheap to make.
        model: root.model.bodyFlags

        delegate: BodyFlagTile {
            required property double bodySegmentId
            required property int index

            objectName: "bodyFlag_" + bodySegmentId
            width: scroller.width - 40
            color: index % 2 === 0 ? KeluTheme.keluBeige : "white"
        }

        // Rows that "see all" brings fade in (rows made with the page come without).
        add: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: root.sizeDuration
            }
        }

        displaced: Transition {
            NumberAnimation {
                property: "y"
                duration: root.sizeDuration
            }
        }

        // In the content, not on the view, so it scrolls.
        Column {
            id: column

            parent: scroller.contentItem
            y: -height
            width: scroller.width - 40

            // Folds away while every flag is listed.
            Item {
                id: headerBox

                width: column.width
                height: root.seeAll ? 0 : header.implicitHeight + root.gap
                clip: true

                Column {
                    id: header

                    objectName: "healthScoreHeader"
                    width: parent.width
                    spacing: 8
                    visible: headerBox.height > 0
                    opacity: root.seeAll ? 0 : 1

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 92
                        height: 38
                        source: "qrc:/kelu/assets/kelu_logo_small.png"
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }

                    Text {
                        width: parent.width
                        text: "Health Score"
                        font: KeluTheme.headlineLarge
                        color: KeluTheme.keluNavy
                        horizontalAlignment: Text.AlignHCenter
                    }

                    Behavior on opacity  {
                        NumberAnimation {
                            duration: root.sizeDuration
                        }
                    }
                }

                Behavior on height  {
                    NumberAnimation {
                        duration: root.sizeDuration
                    }
                }
            }

            RoundedContainer {
                id: card

                objectName: "healthScoreCard"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.seeAll ? 200 : 275
                height: root.seeAll ? 180 : 235
                tappable: false

                ScoreRing {
                    id: ring

                    objectName: "healthScoreRing"
                    anchors.centerIn: parent
                    width: root.seeAll ? 130 : 180
                    height: width
                    strokeWidth: root.seeAll ? 24 : 36
                    progress: root.model.ringProgress
                    color: KeluTheme.keluNavy

                    Behavior on width  {
                        NumberAnimation {
                            duration: root.sizeDuration
                        }
                    }

                    Behavior on strokeWidth  {
                        NumberAnimation {
                            duration: root.sizeDuration
                        }
                    }
                }

                Text {
                    objectName: "healthScoreValue"
                    anchors.centerIn: ring
                    text: root.model.score
                    font: root.seeAll ? KeluTheme.displaySmall : KeluTheme.displayLarge
                    color: KeluTheme.keluNavy
                }

                Text {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: 16
                    anchors.bottomMargin: 12
                    text: "/100"
                    font: KeluTheme.labelMedium
                    color: KeluTheme.keluNavy
                }

                Behavior on width  {
                    NumberAnimation {
                        duration: root.sizeDuration
                    }
                }

                Behavior on height  {
                    NumberAnimation {
                        duration: root.sizeDuration
                    }
                }
            }

            Item {
                width: 1
                height: root.gap
            }

            Item {
                width: column.width
                height: Math.max(heading.implicitHeight, toggle.visible ? toggle.height : 0)

                Text {
                    id: heading

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Body Segments"
                    font: KeluTheme.headlineSmall
                    color: KeluTheme.keluNavy
                }

                AbstractButton {
                    id: toggle

                    objectName: "healthScoreSeeAll"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.canSeeAll
                    text: root.seeAll ? "SEE LESS" : "SEE ALL"
                    padding: 8
                    Accessible.name: text
                    onClicked: root.model.toggleSeeAll()

                    contentItem: Row {
                        spacing: 4

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: toggle.text
                            font: KeluTheme.labelMedium
                            color: KeluTheme.keluNavy
                        }

                        KeluIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            source: root.seeAll ? "assets/icon_arrow_up.svg" : "assets/icon_arrow_down.svg"
                            color: KeluTheme.iconsColor
                        }
                    }

                    background: Rectangle {
                        radius: KeluTheme.smallRadius
                        color: KeluTheme.keluNavy
                        opacity: toggle.down ? 0.08 : 0
                    }
                }
            }

            Item {
                width: 1
                height: 12
            }
        }
    }
}
