import QtQuick
import Kelu.Components

// Test page: the error screen.
ErrorScreen {
}
