import QtQuick
import Kelu.Components

// The confirmation dialog, opened over a page.
KeluScaffold {
    backgroundColor: KeluTheme.assessmentsLight
    heightTop: 200
    contentTopPadding: 110

    Text {
        x: 20
        text: "Behind the dialog"
        font: KeluTheme.headlineMedium
        color: KeluTheme.keluNavy
    }

    KeluDialog {
        id: dialog

        AlertDialogView {
            title: "Leave without finishing?"
            content: "If you leave now, your responses won't be saved."
            confirmText: "Stay and Finish"
            cancelText: "Leave Anyway"
            colorTexts: KeluTheme.assessments
            onConfirm: dialog.finish()
            onCancel: dialog.finish()
        }
    }

    Component.onCompleted: dialog.show()
}
