import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// Shows the pages of one navigator; the stack itself is kept by the navigator.
StackView {
    id: stack

    required property Navigator navigator

    Component.onCompleted: stack.push(navigator.initialRoute.page, navigator.initialRoute.properties, StackView.Immediate)

    Connections {
        function onPushed(route) {
            stack.push(route.page, route.properties);
        }

        function onReplaced(route) {
            stack.replace(route.page, route.properties);
        }

        function onPopped(count) {
            stack.pop(stack.get(Math.max(0, stack.depth - 1 - count), StackView.DontLoad));
        }

        target: stack.navigator
    }
}
