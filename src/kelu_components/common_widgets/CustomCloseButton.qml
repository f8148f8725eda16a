import QtQuick
import Kelu.Components

// Leaves the module from any page.
RoundedButton {
    objectName: "customCloseButton"
    source: "assets/icon_close.svg"
    foregroundColor: KeluTheme.iconsColor
    accessibleName: "Close"
    onTap: ModuleScope.exitSdk()
}
