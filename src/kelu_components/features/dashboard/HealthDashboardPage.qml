pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components
import Kelu.Features.Dashboard

// The host-configured hub: a header and one tile per dashboard item the host chose.
Rectangle {
    id: page

    objectName: "healthDashboardPage"
    color: KeluTheme.keluBeige

    HealthDashboardViewModel {
        id: dashboard
    }

    // The white sheet over the lower part of the page.
    Rectangle {
        objectName: "dashboardSheet"
        x: 0
        y: 200
        width: page.width
        height: page.height - y + radius
        radius: KeluTheme.mediumRadius
        color: "white"
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: 20
            y: 24
            width: scroller.width - 40
            spacing: 24

            Item {
                objectName: "dashboardHeader"
                width: column.width
                height: Math.max(title.implicitHeight, close.height)

                Text {
                    id: title

                    anchors.left: parent.left
                    anchors.right: close.left
                    anchors.rightMargin: 12
                    text: "Movement\nHealth Dashboard"
                    font: KeluTheme.headlineMedium
                    color: KeluTheme.keluNavy
                    wrapMode: Text.WordWrap
                }

                CustomCloseButton {
                    id: close

                    anchors.right: parent.right
                    anchors.top: parent.top
                }
            }

            Column {
                width: column.width
                spacing: 16

                Repeater {
                    model: dashboard.tiles

                    delegate: RoundedContainer {
                        id: tile

                        required property string item
                        required property string title
                        required property string subtitle
                        required property string icon

                        objectName: "dashboardTile_" + item
                        width: column.width
                        height: Math.max(circle.height, texts.implicitHeight) + 2 * padding
                        padding: 16
                        Accessible.role: Accessible.Button
                        Accessible.name: tile.title
                        Accessible.onPressAction: tile.tap()
                        onTap: ModuleScope.navigator.push(dashboard.routeFor(tile.item))

                        Item {
                            anchors.fill: parent

                            ShadowSurface {
                                id: circle

                                objectName: "tileIconCircle"
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                width: 64
                                height: 64
                                radius: 32
                                color: "white"

                                KeluIcon {
                                    anchors.centerIn: parent
                                    width: 30
                                    height: 30
                                    source: tile.icon
                                    color: KeluTheme.iconsColor
                                }
                            }

                            Column {
                                id: texts

                                anchors.left: circle.right
                                anchors.leftMargin: 16
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4

                                Text {
                                    width: parent.width
                                    text: tile.title
                                    font: KeluTheme.headlineSmall
                                    color: KeluTheme.keluNavy
                                    wrapMode: Text.WordWrap
                                }

                                Text {
                                    width: parent.width
                                    text: tile.subtitle
                                    font: KeluTheme.bodyMedium
                                    color: KeluTheme.bodyMediumColor
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 4
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
