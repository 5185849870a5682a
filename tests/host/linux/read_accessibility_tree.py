#!/usr/bin/python3
"""Reads the running program's accessibility tree through AT-SPI, as a screen
reader does, and checks what a screen-reader user is told: the window, the
names of the header buttons (with no description repeating them) and of the
footer link (without its address and its tracking parameters), the signal as a
progress bar with its level in dBm and quality, the graph's description, the
change events sent while the report stays the same and once it changes, and
the language and overflow menus with their entries once opened through the
buttons' own show-menu action; Escape, sent as a key, closes the open menu.

The report program reads the signal from SIGNAL_FILE, which holds 87 when
this starts; this script writes 40 into it.

Usage: read_accessibility_tree.py PID TREE_FILE SIGNAL_FILE
Prints one line per check; writes the main window's tree to TREE_FILE (again
with the language menu open); exits nonzero when a check failed. Every wait
has a time-out.
"""

import re
import sys
import time

import pyatspi

from gi.repository import GLib

pid = int(sys.argv[1])
tree_file = sys.argv[2]
signal_file = sys.argv[3]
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


def value(accessible):
    try:
        return accessible.queryValue().currentValue
    except NotImplementedError:
        return None


def events_during(seconds, kinds):
    """The change events of the given kinds that the program sent within the
    given time, as (kind, role, name) tuples."""
    seen = []

    def heard(event):
        try:
            if event.source.get_process_id() == pid:
                seen.append((event.type, event.source.getRoleName(), event.source.name))
        except Exception:  # an object that went away
            pass

    for kind in kinds:
        pyatspi.Registry.registerEventListener(heard, kind)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(heard, kind)
    return seen


def dump(accessible, depth=0):
    line = "  " * depth + f"[{accessible.getRoleName()}] {accessible.name!r}"
    if value(accessible) is not None:
        line += f" value={value(accessible):g}"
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
        check(found.description == "", f"{name!r} has no description repeating its name")
footer = "Quorvel — utilities for your PC · Feedback on quorvel.example"
link = named(window, "link", footer)
check(link is not None and "focusable" in states(link), f"the footer is a focusable link named {footer!r}")
if link is not None:
    check(link.description == "", f"the footer link is announced by its words alone (got {link.description!r})")

# The signal: a progress bar named by its heading, whose value is the percent
# and whose description says the level in words and the quality.
reading = wait_for(20, lambda: next((a for a in walk(window) if a.getRoleName() == "progress bar"), None))
check(reading is not None, "the signal is a progress bar")
if reading is not None:
    check(reading.name == "Signal", f"the signal is named \"Signal\" (got {reading.name!r})")
    check("focusable" in states(reading), "the signal is focusable")
    check(
        wait_for(10, lambda: value(reading) == 87 and reading.description == "minus 57 dBm, Excellent"),
        f"the signal's value is 87 and its description \"minus 57 dBm, Excellent\" "
        f"(got {value(reading)}, {reading.description!r})",
    )
    parts = [part.name for part in children(reading)]
    check(parts == ["\u221257 dBm", "Excellent"], f"the signal's parts are its level and quality as shown (got {parts})")
check(
    not any(re.fullmatch(r"\d{1,3}%", a.name) for a in walk(window)),
    "the percent is not read apart from the signal",
)

# The name says what is drawn; the description starts at the values.
graph_description = re.compile(r"Now \d{1,3}%, lowest \d{1,3}%, highest \d{1,3}%")
graph = wait_for(
    20,
    lambda: next(
        (
            a
            for a in walk(window)
            if a.name == "Signal — last 2 minutes" and graph_description.fullmatch(a.description)
        ),
        None,
    ),
)
check(graph is not None, "the graph is named by its heading and describes the signal")
if graph is not None:
    check("focusable" in states(graph), "the graph is focusable")

# While the report stays the same, nothing is announced as changed; once it
# changes, the signal's value and description and the graph's description.
CHANGES = (
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
)
steady = events_during(4, CHANGES)
check(steady == [], f"no change is announced while the report stays the same (got {steady})")
with open(signal_file, "w") as out:
    out.write("40\n")
changed = set(events_during(4, CHANGES))
for expected in (
    ("object:property-change:accessible-value", "progress bar", "Signal"),
    ("object:property-change:accessible-description", "progress bar", "Signal"),
    ("object:property-change:accessible-description", "chart", "Signal — last 2 minutes"),
):
    check(expected in changed, f"a new report announces {expected} (got {sorted(changed)})")
if reading is not None:
    check(
        value(reading) == 40 and reading.description == "minus 80 dBm, Fair",
        f"the signal then reads 40 and \"minus 80 dBm, Fair\" (got {value(reading)}, {reading.description!r})",
    )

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
