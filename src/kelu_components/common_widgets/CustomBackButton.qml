import QtQuick
import Kelu.Components

// Goes back one page when the navigator could go back when this button was built; otherwise
// leaves the module.
RoundedButton {
    id: root

    readonly property bool canGoBack: action.canGoBack

    objectName: "customBackButton"
    source: "assets/icon_arrow_back.svg"
    foregroundColor: KeluTheme.iconsColor
    accessibleName: "Back"
    onTap: action.trigger()

    GoBackAction {
        id: action
    }
}
