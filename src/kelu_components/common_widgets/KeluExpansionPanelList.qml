pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components

// A column of KeluExpansionPanelRadio cards of which at most one is open (radio behaviour).
// expansionCallback(index, isExpanded) tells the new state of a panel a press changed.
Item {
    id: root

    property color iconColor: "#8A000000"
    readonly property alias controller: rules
    readonly property var panels: column.panelList
    default property alias content: column.data

    signal expansionCallback(int index, bool isExpanded)

    // Finds the panels among the column's children, in order, and tells the rules their values.
    function collect() {
        const found = [];
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i];
            if (child.isKeluExpansionPanel === true)
                found.push(child);
        }
        for (let j = 0; j < found.length; ++j) {
            found[j].list = root;
            found[j].index = j;
        }
        column.panelList = found;
        rules.values = found.map(p => p.value);
    }

    implicitWidth: 320
    implicitHeight: column.implicitHeight
    Component.onCompleted: collect()

    KeluExpansionPanelListController {
        id: rules

        onExpansionCallback: (index, isExpanded) => root.expansionCallback(index, isExpanded)
    }

    Column {
        id: column

        property var panelList: []

        width: parent.width
        spacing: 0
        // Later, so a Repeater has put its panels in their places first. Through call(), as
        // the linter of Qt 6.4 takes Qt.callLater for a property.
        onChildrenChanged: Qt.callLater.call(Qt, root.collect)
    }
}
