pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components

// A scrolling list of `itemCount` ExpandedTiles of which at most one is open (accordion).
// `itemBuilder` is a Component whose root is an ExpandedTile; it is created with `index` and
// its `controller` set. Given `rows` (a list model), there is one tile per row, also made with
// `row`: the row's roles, which follow the model's changes. A new `key` starts afresh with every
// tile closed.
ListView {
    id: root

    property Component itemBuilder: null
    property Component seperatorBuilder: null
    property int itemCount: rows ? rows.count : 0
    property RecordListModel rows: null
    property int maxOpened: 1
    property bool reverse: false
    property bool shrinkWrap: false
    property real padding: 0
    property string key
    readonly property alias state: rules

    implicitWidth: 350
    implicitHeight: shrinkWrap ? contentHeight + topMargin + bottomMargin : 400
    topMargin: padding
    bottomMargin: padding
    leftMargin: padding
    rightMargin: padding
    verticalLayoutDirection: reverse ? ListView.BottomToTop : ListView.TopToBottom
    clip: !shrinkWrap
    interactive: !shrinkWrap
    boundsBehavior: Flickable.StopAtBounds
    model: rows ? rows : rules.itemCount

    ExpandedTileListState {
        id: rules

        itemCount: root.itemCount
        maxOpened: root.maxOpened
        key: root.key
    }

    delegate: Item {
        id: entry

        required property int index
        required property var model
        property Item tile: null
        property Item separator: null

        width: root.width - root.leftMargin - root.rightMargin
        height: (tile ? tile.height : 0) + (separator ? separator.height : 0)

        Component.onCompleted: {
            if (root.itemBuilder) {
                const initial = {
                    "index": entry.index,
                    "trailingRotation": 0,
                    "expansionDuration": 200
                };
                if (root.rows)
                    initial.row = entry.model;
                tile = root.itemBuilder.createObject(entry, initial);
                if (tile) {
                    // Re-read when the list starts afresh with new controllers.
                    tile.controller = Qt.binding(() => rules.itemCount >= 0 ? rules.controllerAt(entry.index) : null);
                    tile.width = Qt.binding(() => entry.width);
                    tile.tapped.connect(() => rules.tileToggled(entry.index));
                }
            }
            if (root.seperatorBuilder && entry.index < root.itemCount - 1) {
                separator = root.seperatorBuilder.createObject(entry);
                if (separator) {
                    separator.width = Qt.binding(() => entry.width);
                    separator.y = Qt.binding(() => entry.tile ? entry.tile.height : 0);
                }
            }
        }
    }
}
