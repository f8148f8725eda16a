import QtQuick
import Kelu.Components

// Test page: a panel list of two tappable panels and one that is not; every callback is
// recorded as "index:isExpanded".
Rectangle {
    id: page

    property var calls: []

    objectName: "probePanels"
    color: "white"

    KeluExpansionPanelList {
        objectName: "probePanelList"
        y: 60
        width: parent.width
        onExpansionCallback: (index, isExpanded) => page.calls = page.calls.concat([index + ":" + isExpanded])

        Repeater {
            model: ["Panel A", "Panel B"]

            KeluExpansionPanelRadio {
                id: panel

                required property string modelData

                value: modelData === "Panel A" ? 100 : 101
                canTapOnHeader: true
                // Made by the panel's Loader, in a context of its own, which Qt 6.4 refuses to a
                // bound component: the file stays unbound and reads the panel's id unqualified.
                headerBuilder: Component {
                    Text {
                        text: panel.modelData // qmllint disable unqualified
                    }
                }
                // Made by the panel's Loader, in a context of its own, which Qt 6.4 refuses to a
                // bound component: the file stays unbound and reads the panel's id unqualified.
                body: Component {
                    Text {
                        text: panel.modelData + " body" // qmllint disable unqualified
                    }
                }
            }
        }

        KeluExpansionPanelRadio {
            value: 102
            canTapOnHeader: false
            headerBuilder: Component {
                Text {
                    text: "Panel C"
                }
            }
            body: Component {
                Text {
                    text: "Panel C body"
                }
            }
        }
    }
}
