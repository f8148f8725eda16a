"""Walks the module's pages with a screen reader's eyes.

Drives the sample host through its step protocol ("kelu-host --flow -") and reads the
accessibility tree the host process publishes over AT-SPI. On every start page and every page
and dialog reachable from one it checks that:
  - every control that takes a tap is exposed with a role (button, slider, list item, check
    box, ...) and a name, under the point a finger would tap;
  - a dialog hides the page under it from the tree;
  - the tree's order follows the page's reading order (top to bottom, then left to right);
  - a slider exposes its value.
Run with the system's Python (python3-pyatspi), inside one dbus-run-session with the host.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi

# Roles a control that takes a tap may have.
TAPPABLE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LINK, pyatspi.ROLE_DIALOG,
}
# Taps that would leave the module or its host (the walk goes back with the platform's back).
LEAVING = {"close", "back", "go back", "leave anyway", "close the module"}
MAX_DEPTH = 4
# Taps tried on one page at most: enough to reach each of its destinations.
MAX_TAPS_PER_PAGE = 14


class Host:
    def __init__(self, binary):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.proc = subprocess.Popen([binary, "--flow", "-"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, env=env, bufsize=1)

    def step(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        out = self.proc.stdout.readline().strip()
        if not out:
            raise RuntimeError("the host ended at: " + line)
        return out

    def json_step(self, line, verb):
        out = self.step(line)
        if not out.startswith(verb + " {") and not out.startswith(verb + " ["):
            raise RuntimeError(f"{line}: {out}")
        return json.loads(out[len(verb) + 1:])

    def routes(self):
        return self.json_step("routes", "routes")

    def targets(self):
        return self.json_step("tap-targets", "tap-targets")

    def quit(self):
        try:
            self.step("quit")
        except Exception:
            pass
        self.proc.wait(10)


def host_app():
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.time() + 20
    while time.time() < deadline:
        # Registration takes a moment.
        if desktop.childCount > 0:
            for app in desktop:
                if app is not None and app.name == "kelu-host":
                    return app
        time.sleep(0.1)
    raise RuntimeError("the host never appeared on the accessibility bus")


def extents(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return None


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


class Node:
    def __init__(self, acc, depth):
        self.acc = acc
        self.role = acc.getRole()
        self.role_name = acc.getRoleName()
        self.name = (acc.name or "").strip()
        self.rect = extents(acc)
        self.depth = depth

    def __repr__(self):
        return f"{self.role_name} {self.name!r} at {self.rect}"

    def contains(self, x, y):
        if not self.rect:
            return False
        rx, ry, rw, rh = self.rect
        return rx <= x < rx + rw and ry <= y < ry + rh


def module_tree(app):
    """Every showing accessible of the module's view, depth first (the tree's order)."""
    nodes = []

    def visit(acc, depth, inside):
        if acc is None or depth > 60:
            return
        node = Node(acc, depth)
        # The module's pages live in its page stack; its dialogs and sheets in the popup layer.
        is_module = inside or node.role in (pyatspi.ROLE_LAYERED_PANE, pyatspi.ROLE_DIALOG,
                                             pyatspi.ROLE_WINDOW)
        if is_module and showing(acc) and node.role != pyatspi.ROLE_LAYERED_PANE:
            nodes.append(node)
        for child in acc:
            visit(child, depth + 1, is_module)

    for frame in app:
        visit(frame, 0, False)
    return nodes


def everything(app):
    """Every showing accessible of the host process, module or not."""
    nodes = []

    def visit(acc, depth):
        if acc is None or depth > 60:
            return
        if showing(acc):
            nodes.append(Node(acc, depth))
        for child in acc:
            visit(child, depth + 1)

    for frame in app:
        visit(frame, 0)
    return nodes


class Walk:
    def __init__(self, host, app):
        self.host = host
        self.app = app
        self.faults = []
        self.checked = set()
        self.visited = set()
        self.pages = 0

    def fault(self, where, text):
        line = f"{where}: {text}"
        if line not in self.faults:
            self.faults.append(line)
            print("FAULT " + line, flush=True)

    def settle(self):
        """Waits until what can be tapped stops changing (a page that fetches shows its
        placeholder first)."""
        last = None
        for _ in range(20):
            self.host.step("sleep 300")
            now = self.host.step("tap-targets")
            if now == last:
                return
            last = now

    def where(self):
        return "/".join(self.host.routes())

    def check_page(self, where, below=None):
        """Checks what is shown now. `below`: the tree of the page a dialog opened over."""
        # The tree and the scene are read one after the other: take them while nothing moves
        # (a sheet that opens by itself, a list still filling).
        for _ in range(10):
            state = self.host.targets()
            # The tree follows the scene a moment later.
            time.sleep(0.3)
            tree = module_tree(self.app)
            if self.host.targets() == state:
                break
        controls = [n for n in tree if n.role in TAPPABLE_ROLES]
        self.pages += 1
        if os.environ.get("KELU_WALK_VERBOSE"):
            print(f"  {where}: {len(state['targets'])} tap targets, {len(controls)} controls "
                  f"in the tree{' (dialog)' if state['dialog'] else ''}", flush=True)
        # 1. Every tap target is exposed with a role and a name where a finger taps it.
        for target in state["targets"]:
            cx = target["x"] + target["width"] / 2
            cy = target["y"] + target["height"] / 2
            over = [n for n in controls if n.contains(cx, cy)]
            label = target["text"] or f"at {target['x']},{target['y']}"
            if not over:
                self.fault(where, f"a control that takes a tap is not exposed with a role: {label!r}")
            elif not any(n.name for n in over):
                self.fault(where, f"a control has no name: {label!r} ({over[-1].role_name})")
        # 2. A dialog hides the page under it.
        if state["dialog"] and below is not None:
            now = {(n.role, n.name, n.rect) for n in everything(self.app)}
            for n in below:
                if n.role in TAPPABLE_ROLES and (n.role, n.name, n.rect) in now and not any(
                        t["x"] <= n.rect[0] + n.rect[2] / 2 < t["x"] + t["width"] and
                        t["y"] <= n.rect[1] + n.rect[3] / 2 < t["y"] + t["height"]
                        for t in state["targets"]):
                    self.fault(where, f"the page under the dialog is still in the tree: {n}")
                    break
        # 3. Reading order: each control comes after the one before it, a row below or to its
        # right on the same row.
        placed = [n for n in controls if n.rect and n.rect[2] > 0 and n.rect[3] > 0 and
                  n.role != pyatspi.ROLE_DIALOG]
        for a, b in zip(placed, placed[1:]):
            ax, ay, aw, ah = a.rect
            bx, by, bw, bh = b.rect
            same_row = by < ay + ah and ay < by + bh
            if (same_row and bx + bw <= ax) or (not same_row and by + bh <= ay):
                self.fault(where, f"tree order is not reading order: {b} comes after {a}")
                break
        # 4. A slider exposes its value.
        for n in controls:
            if n.role == pyatspi.ROLE_SLIDER:
                try:
                    value = n.acc.queryValue()
                    if not (value.minimumValue <= value.currentValue <= value.maximumValue) or \
                            value.maximumValue <= value.minimumValue:
                        self.fault(where, f"the slider's value is out of its range: {n}")
                except NotImplementedError:
                    self.fault(where, f"the slider exposes no value: {n}")
        return state, tree

    def press(self, name):
        for n in module_tree(self.app):
            if n.name == name and n.role in TAPPABLE_ROLES:
                try:
                    action = n.acc.queryAction()
                except NotImplementedError:
                    return False
                for i in range(action.nActions):
                    if action.getName(i) == "Press":
                        return action.doAction(i)
                return False
        return False

    def back_to(self, routes, tries=4):
        for _ in range(tries):
            state = self.host.targets()
            if self.host.routes() == routes and not state["dialog"]:
                return True
            self.host.step("back")
            self.settle()
        return self.host.routes() == routes and not self.host.targets()["dialog"]

    def explore(self, depth):
        routes = self.host.routes()
        where = "/".join(routes)
        state, tree = self.check_page(where)
        key = routes[-1] if routes else ""
        if key in self.visited or depth >= MAX_DEPTH:
            return
        self.visited.add(key)
        names = []
        for n in tree:
            if n.role in TAPPABLE_ROLES and n.name and n.name.lower() not in LEAVING \
                    and n.name not in names:
                names.append(n.name)
        for name in names[:MAX_TAPS_PER_PAGE]:
            # Pressed as a screen reader presses it: through the control's own action.
            if not self.press(name):
                continue
            self.settle()
            after = self.host.routes()
            opened = self.host.targets()
            if after == routes and not opened["dialog"]:
                continue  # it changed something on the page, or nothing
            inner = "/".join(after) + (" (dialog after " + json.dumps(name) + ")"
                                       if opened["dialog"] else "")
            if opened["dialog"]:
                self.check_page(inner, below=tree)
            elif len(after) > len(routes) and after[:len(routes)] == routes:
                self.explore(depth + 1)
            else:
                self.check_page(inner)
            if not self.back_to(routes):
                # Somewhere the back does not return from (a replaced page): start again.
                return


def main():
    binary = sys.argv[1]
    starts = [("directory", {}), ("movement-health-dashboard", {}), ("assessments", {}),
              ("assessment", {"assessmentId": 307}), ("prescriptions", {}), ("workout", {}),
              ("minis", {}), ("relief", {"reliefId": 1})]
    host = Host(binary)
    app = None
    walk = None
    try:
        for page, extra in starts:
            message = dict({"startingPage": page, "apiBaseUrl": "${API_BASE_URL}",
                            "apiKey": "${API_KEY}", "userId": "walk-user"}, **extra)
            out = host.step("launch " + json.dumps(message))
            if out != "getResult ok":
                raise RuntimeError(f"launch {page}: {out}")
            if app is None:
                app = host_app()
                walk = Walk(host, app)
            host.step("wait-route %s 5000" % ("relief" if page == "relief" else page))
            walk.settle()
            print(f"start page {page}", flush=True)
            walk.explore(0)
    finally:
        host.quit()
    print(f"pages and dialogs checked: {walk.pages if walk else 0}")
    if walk is None or walk.faults:
        print(f"{len(walk.faults) if walk else 'no'} faults")
        return 1
    print("accessibility walk ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
