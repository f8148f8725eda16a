import QtQuick
import QtQuick.Templates as T
import Kelu.Components

// Shows the pages of one navigator; the stack itself is kept by the navigator. A page that
// does not load or cannot be created is reported to the navigator instead of leaving a
// blank or broken page (a route without a page the navigator has refused already).
// Built on the template with its own slide transitions: the start page then needs nothing of
// the controls library, whose import alone costs the first frame about ten milliseconds.
T.StackView {
    id: stack

    required property Navigator navigator
    // The page on screen covers this view with opaque colour (a page says so with a true
    // `opaque` property) and nothing moves: during a transition both pages show, and what
    // they leave uncovered shows through.
    readonly property bool coveredOpaquely: {
        const page = stack.currentItem;
        return !stack.busy && page !== null && page["opaque"] === true && page.visible && page.opacity === 1 && stack.opacity === 1 && page.x <= 0 && page.y <= 0 && page.x + page.width >= stack.width && page.y + page.height >= stack.height && stack.x <= 0 && stack.y <= 0 && stack.width >= (parent ? parent.width : 0) && stack.height >= (parent ? parent.height : 0);
    }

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
        const item = operation === "first" ? stack.push(component, route.properties, T.StackView.Immediate) : replacing ? stack.replace(component, route.properties) : stack.push(component, route.properties);
        if (item && item !== before)
            return;
        // Created nothing (a required property missing, say): drop the broken entry.
        if (!replacing && stack.depth > stack.navigator.depth - 1)
            stack.pop(T.StackView.Immediate);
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
            stack.pop(stack.get(Math.max(0, stack.depth - 1 - count), T.StackView.DontLoad));
        }

        target: stack.navigator
    }

    pushEnter: Transition {
        XAnimator {
            from: stack.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    pushExit: Transition {
        XAnimator {
            from: 0
            to: -stack.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    popEnter: Transition {
        XAnimator {
            from: -stack.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    popExit: Transition {
        XAnimator {
            from: 0
            to: stack.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    replaceEnter: Transition {
        XAnimator {
            from: stack.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    replaceExit: Transition {
        XAnimator {
            from: 0
            to: -stack.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
}
