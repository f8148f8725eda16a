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
                headerBuilder: Component {
                    Text {
                        text: panel.modelData
                    }
                }
                body: Component {
                    Text {
                        text: panel.modelData + " body"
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
