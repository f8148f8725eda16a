import QtQuick

// Keeps content clear of the app bar.
Item {
    implicitHeight: 91
}
