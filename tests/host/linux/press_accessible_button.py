#!/usr/bin/python3
"""Presses a button of a program's window as assistive technology does:
found through AT-SPI by its accessible name, pressed through its own action.

Usage: press_accessible_button.py PID NAME
Exits nonzero when no button of that name shows within the time-out.
"""

import sys
import time

import pyatspi

pid = int(sys.argv[1])
name = sys.argv[2]


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def button():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.get_process_id() != pid:
            continue
        for accessible in walk(application):
            if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON and accessible.name == name:
                return accessible
    return None


end = time.monotonic() + 30
found = None
while found is None and time.monotonic() < end:
    try:
        found = button()
    except Exception:  # an object that went away while being read
        found = None
    if found is None:
        time.sleep(0.3)
if found is None:
    print(f"FAIL: no button named {name!r} in process {pid}")
    sys.exit(1)
found.queryAction().doAction(0)
print(f"ok: pressed {name!r}")
