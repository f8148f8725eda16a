import QtQuick
import Kelu.Components

// The shared error screen.
ErrorScreen {
}
