import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// Shows the pages of one navigator; the stack itself is kept by the navigator. A page that
// does not load or cannot be created is reported to the navigator instead of leaving a
// blank or broken page (a route without a page the navigator has refused already).
StackView {
    id: stack

    required property Navigator navigator

    // The route's page, loaded; null (and reported) when its file does not load.
    function load(route, replacing) {
        const component = Qt.createComponent(route.page);
        if (component.status === Component.Ready)
            return component;
        stack.navigator.pageNotCreated(route.name, replacing);
        return null;
    }

    function show(route, operation) {
        const replacing = operation === "replace";
        const component = stack.load(route, replacing);
        if (!component)
            return;
        const before = stack.currentItem;
        const item = operation === "first" ? stack.push(component, route.properties, StackView.Immediate) : replacing ? stack.replace(component, route.properties) : stack.push(component, route.properties);
        if (item && item !== before)
            return;
        // Created nothing (a required property missing, say): drop the broken entry.
        if (!replacing && stack.depth > stack.navigator.depth - 1)
            stack.pop(StackView.Immediate);
        stack.navigator.pageNotCreated(route.name, replacing);
    }

    Component.onCompleted: {
        if (navigator.initialRoute.isValid())
            stack.show(navigator.initialRoute, "first");
    }

    Connections {
        function onPushed(route) {
            stack.show(route, "push");
        }

        function onReplaced(route) {
            stack.show(route, "replace");
        }

        function onPopped(count) {
            stack.pop(stack.get(Math.max(0, stack.depth - 1 - count), StackView.DontLoad));
        }

        target: stack.navigator
    }
}
