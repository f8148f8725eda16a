pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components

// Test page: an accordion of three tiles, the middle one disabled.
Rectangle {
    id: page

    property int taps: 0

    objectName: "probeTiles"
    color: "white"

    ExpandedTileList {
        id: list

        objectName: "probeTileList"
        y: 60
        width: parent.width
        height: 700
        itemCount: 3
        itemBuilder: Component {
            ExpandedTile {
                id: tile

                enabled: tile.index !== 1
                title: Text {
                    text: "Tile " + (tile.index + 1)
                }
                content: Text {
                    text: "Tile " + (tile.index + 1) + " content"
                }
                onTapped: page.taps += 1
            }
        }
    }
}
