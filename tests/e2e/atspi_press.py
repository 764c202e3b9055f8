"""Run by the system's Python, which has pyatspi: finds a push button of
the game by its name over the accessibility bus, does its press action,
and prints its description afterwards."""

import sys
import time

import pyatspi


def find(node, role, name):
    if node is None:
        return None
    try:
        if node.getRole() == role and node.name == name:
            return node
        for child in node:
            found = find(child, role, name)
            if found:
                return found
    except Exception:       # an object that went away while we looked
        return None
    return None


def main():
    name = sys.argv[1]
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "pairwick-game":
                button = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
                if button:
                    action = button.queryAction()
                    names = [action.getName(i) for i in range(action.nActions)]
                    if "Press" not in names:
                        print("no press action: %s" % names)
                        return 1
                    action.doAction(names.index("Press"))
                    time.sleep(0.5)
                    print(button.description)
                    return 0
        time.sleep(0.2)
    print("no push button named %r" % name)
    return 1


if __name__ == "__main__":
    sys.exit(main())
