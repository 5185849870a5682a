#!/usr/bin/python3
"""Reads the running program's accessibility tree through AT-SPI, as a screen
reader does, and checks what a screen-reader user is told: the window, the
names of the header buttons and of the footer link, the signal with its level
in dBm, the graph's description, and the language and overflow menus with
their entries once opened through the buttons' own show-menu action; Escape,
sent as a key, closes the open menu.

Usage: read_accessibility_tree.py PID TREE_FILE
Prints one line per check; writes the main window's tree to TREE_FILE (again
with the language menu open); exits nonzero when a check failed. Every wait
has a time-out.
"""

import re
import sys
import time

import pyatspi

pid = int(sys.argv[1])
tree_file = sys.argv[2]
failures = 0
ESCAPE = 0xFF1B  # the key's X keysym


def check(ok, what):
    global failures
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures += 1


def wait_for(seconds, condition):
    """The condition's first true value, or None when the time is up."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # an object that went away while being read
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            return None
        time.sleep(0.2)


def children(accessible):
    result = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def walk(accessible):
    yield accessible
    for child in children(accessible):
        yield from walk(child)


def states(accessible):
    names = []
    state = accessible.getState()
    for name in ("focusable", "focused", "checked", "showing"):
        if state.contains(getattr(pyatspi, "STATE_" + name.upper())):
            names.append(name)
    return names


def dump(accessible, depth=0):
    line = "  " * depth + f"[{accessible.getRoleName()}] {accessible.name!r}"
    if accessible.description:
        line += f" description={accessible.description!r}"
    marks = [s for s in states(accessible) if s != "showing"]
    if marks:
        line += " (" + ", ".join(marks) + ")"
    lines = [line]
    for child in children(accessible):
        # What is not on screen is not read.
        if "showing" in states(child):
            lines += dump(child, depth + 1)
    return lines


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            return app
    return None


def main_window():
    app = application()
    if app is None:
        return None
    for window in children(app):
        if window.getRoleName() == "frame" and window.name == "Korvane":
            return window
    return None


def named(root, role, name):
    for accessible in walk(root):
        if accessible.getRoleName() == role and accessible.name == name:
            return accessible
    return None


def button(root, name):
    """A push button, with a menu or without."""
    return named(root, "push button", name) or named(root, "push button menu", name)


def show_menu(owner):
    action = owner.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "ShowMenu":
            return action.doAction(i)
    return False


def open_menu(owner):
    """The button's menu once it shows, named as the button, with its entries."""

    def showing_menu():
        for child in children(owner):
            if (
                child.getRoleName() in ("menu", "popup menu")
                and child.name == owner.name
                and "showing" in states(child)
                and child.childCount > 0
            ):
                return child
        return None

    check(show_menu(owner), f"the {owner.name!r} button has a show-menu action")
    return wait_for(10, showing_menu)


window = wait_for(30, main_window)
check(window is not None, "the program's main window is a frame named \"Korvane\"")
if window is None:
    sys.exit(1)
app = application()
print(f"note: application {app.name!r}", flush=True)

for name in ("Switch to light", "Interface language", "Menu"):
    found = wait_for(10, lambda: button(window, name))
    check(found is not None, f"a header button named {name!r}")
    if found is not None:
        check("focusable" in states(found), f"{name!r} is focusable")
footer = "Quorvel — utilities for your PC · Feedback on quorvel.example"
link = named(window, "link", footer)
check(link is not None and "focusable" in states(link), f"the footer is a focusable link named {footer!r}")
reading = wait_for(
    20, lambda: next((a for a in walk(window) if re.fullmatch(r"\d{1,3}%, \u2212\d+ dBm", a.name)), None)
)
check(reading is not None, "the signal is read as one text with its level, as \"70%, \u221265 dBm\"")
check(
    not any(re.fullmatch(r"\u2212\d+ dBm", a.name) for a in walk(window)),
    "the level is not read apart from the signal",
)
graph_prefix = "Signal over the last 2 minutes: now "
graph = wait_for(
    20,
    lambda: next(
        (
            a
            for a in walk(window)
            if a.name == "Signal — last 2 minutes" and a.description.startswith(graph_prefix)
        ),
        None,
    ),
)
check(graph is not None, "the graph is named by its heading and describes the signal")
if graph is not None:
    first = graph.description
    changed = wait_for(5, lambda: graph.description != first)
    check(changed, "the graph's description follows the samples")

tree = dump(window)

language = button(window, "Interface language")
if language is not None:
    menu = open_menu(language)
    check(menu is not None, "the language menu shows in the tree once opened")
    if menu is not None:
        entries = [item.name for item in children(menu)]
        checked = [item.name for item in children(menu) if "checked" in states(item)]
        check(len(entries) == 16 and entries[0] == "English" and entries[15] == "한국어",
              f"the language menu lists the sixteen languages (got {entries})")
        check(checked == ["English"], f"English is the checked language (got {checked})")
        tree += ["", "with the language menu open:"] + dump(language)
        # Escape, sent as the keyboard would, closes it.
        pyatspi.Registry.generateKeyboardEvent(ESCAPE, None, pyatspi.KEY_SYM)
        check(wait_for(10, lambda: "showing" not in states(menu)), "Escape closes the menu")

overflow = button(window, "Menu")
if overflow is not None:
    menu = open_menu(overflow)
    check(menu is not None and [item.name for item in children(menu)] == ["About"],
          "the overflow menu shows in the tree once opened, with its entry \"About\"")

with open(tree_file, "w", encoding="utf-8") as out:
    out.write("\n".join(tree) + "\n")
sys.exit(1 if failures else 0)
