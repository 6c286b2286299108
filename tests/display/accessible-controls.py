#!/usr/bin/python3
"""What a screen reader finds in one window of a running program, through AT-SPI.

    accessible-controls.py PID TITLE

Prints one JSON object per line for every control of the window titled TITLE that is shown and
can take the focus: {"role": ..., "name": ..., "description": ..., "path": ...}. The cells of
tables and lists are left out (a grid of a school's week has thousands); the table itself is
listed. Exits 2 when the program or its window is not on the accessibility bus.
"""
import json
import sys
import time

import pyatspi

# Roles whose children are the rows and cells of their content, read through the control itself.
CONTENT_ROLES = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE,
                 pyatspi.ROLE_LIST_BOX}


def find_window(pid, title, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                if app.get_process_id() != pid:
                    continue
                for window in app:
                    if window is not None and (window.name or "").strip() == title.strip():
                        return window
            except Exception:  # an application leaving the bus while it is read
                continue
        time.sleep(0.3)
    return None


def walk(node, path, out):
    try:
        states = node.getState()
        role = node.getRole()
        showing = states.contains(pyatspi.STATE_SHOWING)
    except Exception:
        return
    if not showing:
        return
    if states.contains(pyatspi.STATE_FOCUSABLE) and role not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
        out.append({"role": node.getRoleName(), "name": node.name or "", "description": node.description or "",
                    "path": path})
    if role in CONTENT_ROLES:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, f"{path}/{child.getRoleName()}[{index}]", out)


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    window = find_window(pid, title)
    if window is None:
        print(f"no window {title!r} of process {pid} on the accessibility bus", file=sys.stderr)
        return 2
    controls = []
    walk(window, window.getRoleName(), controls)
    for control in controls:
        print(json.dumps(control, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
