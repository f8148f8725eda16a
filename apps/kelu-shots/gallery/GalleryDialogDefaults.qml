import QtQuick
import Kelu.Components

// A confirmation without colours: navy title, buttons in the theme's primary colour.
KeluScaffold {
    backgroundColor: KeluTheme.sessionLight
    heightTop: 200

    KeluDialog {
        id: plain

        AlertDialogView {
            title: "Leave without finishing?"
            content: "If you leave now, this session won't be saved."
            confirmText: "Stay and Finish"
            cancelText: "Leave Anyway"
        }
    }

    Component.onCompleted: plain.show()
}
