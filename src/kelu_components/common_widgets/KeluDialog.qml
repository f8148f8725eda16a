import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kelu.Components

// A modal dialog: the child on a white rounded card with a close button on its top right
// corner. A tap outside does not close it. The close button runs `closeAction` when there is
// one (the caller then closes the dialog itself), otherwise closes with the result false.
// `show()` opens it; finished(result) tells the result when it closes (null when closed by
// `finish()` without a value).
Popup {
    id: root

    // An optional function run by the close button instead of closing.
    property var closeAction: null
    // Of the last closing; undefined while open or before the first.
    property var result: undefined
    readonly property real closeButtonSize: 35
    default property alias child: body.data

    signal finished(var result)

    function show() {
        result = undefined;
        open();
    }

    function finish(value) {
        result = value === undefined ? null : value;
        close();
    }

    // The platform's back: what the close button does.
    function platformBack() {
        pressClose();
    }

    function pressClose() {
        // Through call(), as the function is held in a variant property.
        if (typeof closeAction === "function")
            closeAction.call(root);
        else
            finish(false);
    }

    // Drawn over the whole window, but only while the item it was declared in is shown: a page
    // pushed over it hides it (without closing it) until that page is popped.
    readonly property bool hostShown: parent ? parent.visible : true

    anchors.centerIn: T.Overlay.overlay
    width: T.Overlay.overlay ? Math.min(T.Overlay.overlay.width - 80, 560) : 310
    modal: hostShown
    dim: hostShown
    opacity: hostShown ? 1 : 0
    enabled: hostShown
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    topPadding: closeButtonSize / 2
    onClosed: root.finished(root.result)

    T.Overlay.modal: Rectangle {
        color: "#8A000000"
    }

    background: Item {
    }

    // The popup's own content item holds this one child (ids inside an assigned contentItem
    // would make its deferred creation immediate).
    contentData: Item {
        anchors.fill: parent
        implicitHeight: card.implicitHeight

        RoundedButton {
            objectName: "keluDialogClose"
            // Over the card's corner, and read first as it comes first.
            z: 1
            x: parent.width - width * 0.75
            y: -height / 2
            size: root.closeButtonSize
            source: "assets/icon_close.svg"
            foregroundColor: KeluTheme.iconsColor
            accessibleName: "Close"
            onTap: root.pressClose()
        }

        ShadowSurface {
            id: card

            objectName: "keluDialogCard"
            anchors.fill: parent
            implicitHeight: (body.children.length > 0 ? body.children[0].implicitHeight : 0) + 48
            radius: KeluTheme.mediumRadius

            Item {
                id: body

                anchors.fill: parent
                // The child takes the card's width.
                function fit() {
                    for (let i = 0; i < children.length; ++i)
                        children[i].width = Qt.binding(() => body.width);
                }

                anchors.margins: 24
                onChildrenChanged: fit()
                Component.onCompleted: fit()
            }
        }
    }
}
