import QtQuick
import QtQuick.Controls
import Kelu.Components

// A modal card with a close button on its top right corner, not closed by a tap outside.
// Stands in for the shared dialog frame until that one is available here; same interface:
// the close button runs `closeAction` (the caller then closes the dialog itself).
Popup {
    id: root

    property var closeAction: null
    readonly property real closeButtonSize: 35
    default property alias child: body.data

    function show() {
        open();
    }

    function finish() {
        close();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 80, 560) : 310
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    topPadding: closeButtonSize / 2

    Overlay.modal: Rectangle {
        color: "#8A000000"
    }

    background: Item {
    }

    contentItem: Item {
        implicitHeight: card.height

        Rectangle {
            id: card

            objectName: "keluDialogCard"
            width: parent.width
            height: (body.children.length > 0 ? body.children[0].implicitHeight : 0) + 48
            radius: KeluTheme.mediumRadius
            color: "white"

            Item {
                id: body

                anchors.fill: parent
                anchors.margins: 24
                onChildrenChanged: {
                    for (let i = 0; i < children.length; ++i)
                        children[i].width = Qt.binding(() => body.width);
                }
            }
        }

        RoundedButton {
            objectName: "keluDialogClose"
            x: parent.width - width * 0.75
            y: -height / 2
            size: root.closeButtonSize
            source: "assets/icon_close.svg"
            foregroundColor: KeluTheme.iconsColor
            accessibleName: "Close"
            onTap: {
                if (typeof root.closeAction === "function")
                    root.closeAction();
                else
                    root.close();
            }
        }
    }
}
