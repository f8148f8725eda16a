import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// Test page: a dialog without a close action and one with.
Rectangle {
    id: page

    property var results: []
    property int closeActions: 0

    objectName: "probeDialog"
    color: "white"

    Column {
        y: 100
        x: 20
        spacing: 20

        Button {
            text: "Open plain"
            onClicked: plain.show()
        }

        Button {
            text: "Open with action"
            onClicked: withAction.show()
        }
    }

    KeluDialog {
        id: plain

        objectName: "plainDialog"
        onFinished: result => page.results = page.results.concat([result])

        AlertDialogView {
            title: "Plain title"
            content: "Plain content"
            confirmText: "Plain confirm"
            cancelText: "Plain cancel"
            onConfirm: plain.finish(true)
            onCancel: plain.finish()
        }
    }

    KeluDialog {
        id: withAction

        objectName: "actionDialog"
        closeAction: () => page.closeActions += 1
        onFinished: result => page.results = page.results.concat([result])

        AlertDialogView {
            title: "Action title"
            content: "Action content"
            confirmText: "Action confirm"
            cancelText: "Action cancel"
            colorActions: "#F58E65"
            colorTexts: "#3E66B9"
            onConfirm: withAction.finish("confirmed")
            onCancel: withAction.finish()
        }
    }
}
