import QtQuick

// Holds an item given as a property (an app bar, a tile's title): takes it as a child, sizes
// itself after it and, with `fillWidth`, stretches it to its own width.
Item {
    id: slot

    property Item item: null
    property bool fillWidth: true

    function adopt() {
        if (!item)
            return;
        item.parent = slot;
        if (fillWidth)
            item.width = Qt.binding(() => slot.width);
    }

    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.height : 0
    onItemChanged: adopt()
    Component.onCompleted: adopt()
}
