#!/usr/bin/python3
"""Walks the running program with the keyboard while Orca reads it, and checks
what Orca said, as written to SPEECH_LOG by the speech server: the signal's
percent and level on reaching the signal, the graph's description on reaching
it, the new value once the report changes, the footer link by its words and
without its address or tracking parameters, and the language and overflow
menus opened from the keyboard on their current and first entry.

The report program reads the signal from SIGNAL_FILE; it starts at 87 %
(level -57 dBm) and this script sets 40 % (-80 dBm).

Usage: listen_with_orca.py LANGUAGE SPEECH_LOG SIGNAL_FILE
Prints one line per check and what was heard; exits nonzero when a check
failed. Every wait has a time-out.
"""

import re
import subprocess
import sys
import time

language, speech_log, signal_file = sys.argv[1:4]
failures = 0

# What the program says in each language, as Orca passes it on. Words that a
# speech server may render differently (dashes, dots) are left out.
EXPECTED = {
    "en": {
        "signal": "Signal",
        "level": "minus 57 dBm, Excellent",
        "new level": "minus 80 dBm, Fair",
        "graph": "last 2 minutes",
        "footer": "Feedback on quorvel",
        "language menu": "Interface language",
        "current language": "English",
        "first entry": "About",
    },
    "ru": {
        "signal": "Сигнал",
        "level": "минус 57 дБм, Отличный",
        "new level": "минус 80 дБм, Средний",
        "graph": "последние 2 минуты",
        "footer": "Обратная связь на quorvel",
        "language menu": "Язык интерфейса",
        "current language": "Русский",
        "first entry": "О программе",
    },
    "ja": {
        "signal": "電波強度",
        "level": "マイナス57 dBm、非常に良い",
        "new level": "マイナス80 dBm、普通",
        "graph": "直近 2 分間",
        "footer": "でフィードバック",
        "language menu": "インターフェース言語",
        "current language": "日本語",
        "first entry": "このアプリについて",
    },
}[language]

# The percent as a screen reader speaks a progress bar's value.
def percent(value):
    return re.compile(rf"\b{value}\s*(percent|процент\w*|パーセント|%)")


def check(ok, what):
    global failures
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures += 1


def spoken():
    with open(speech_log, encoding="utf-8", errors="replace") as log:
        return log.read()


def heard(seconds, start, wanted):
    """What was said since offset start, once it holds all that is wanted
    (texts or patterns), or when the time is up."""
    end = time.monotonic() + seconds
    while True:
        said = spoken()[start:]
        found = all(w.search(said) if isinstance(w, re.Pattern) else w in said for w in wanted)
        if found or time.monotonic() >= end:
            return said, found


def press(key, wanted, seconds=10):
    """Presses a key and waits for what should be said."""
    start = len(spoken())
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=10)
    said, found = heard(seconds, start, wanted)
    print(f"  {key}: heard {said.strip()!r}", flush=True)
    return said, found


def quiet():
    """Waits until nothing new was said for a second (at most ten)."""
    end = time.monotonic() + 10
    size = len(spoken())
    while time.monotonic() < end:
        time.sleep(1)
        if len(spoken()) == size:
            return
        size = len(spoken())


# The window gets the keyboard.
window = subprocess.run(
    ["xdotool", "search", "--name", "^Korvane$"], capture_output=True, text=True, timeout=10
).stdout.split()
check(bool(window), "the program's window is found")
if not window:
    sys.exit(1)
subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], timeout=10)
quiet()

# Tab from the frame's controls to the signal: its heading, the percent and
# the level with the quality.
reached = False
for _ in range(6):
    said, reached = press("Tab", [EXPECTED["signal"], percent(87), EXPECTED["level"]], seconds=4)
    if reached:
        break
check(reached, f"Tab reaches the signal, heard as {EXPECTED['signal']!r}, 87 percent and {EXPECTED['level']!r}")
quiet()

# A new report: the new value is announced, as a progress bar's change is.
start = len(spoken())
with open(signal_file, "w") as out:
    out.write("40\n")
said, found = heard(30, start, [percent(40)])
print(f"  new report: heard {said.strip()!r}", flush=True)
check(found, "the new signal, 40 percent, is announced while the signal has the focus")
said, found = press("shift+Tab", [], seconds=1)
quiet()
said, found = press("Tab", [EXPECTED["signal"], percent(40), EXPECTED["new level"]])
check(found, f"back on the signal, it is heard as 40 percent and {EXPECTED['new level']!r}")
quiet()

# The graph, next: its description.
said, found = press("Tab", [EXPECTED["graph"], re.compile(r"\b40\b"), re.compile(r"\b87\b")])
check(found, f"the next Tab reaches the graph, heard by its heading ({EXPECTED['graph']!r}) "
             "and its description: now 40, highest 87")
quiet()

# The footer link, by its words only.
said, found = press("Tab", [EXPECTED["footer"]])
check(found, f"the next Tab reaches the footer link, heard as {EXPECTED['footer']!r}")
check("utm" not in said.lower() and "https" not in said.lower(),
      "the footer link is heard by its words, without its address or tracking parameters")
quiet()

# The language menu, opened from the keyboard: announced, on the current
# language. Tab goes round to the theme button, then the language button.
said, found = press("Tab", [], seconds=2)
said, found = press("Tab", [EXPECTED["language menu"]], seconds=4)
quiet()
said, found = press("space", [EXPECTED["current language"]])
check(found, f"the language menu opens on the current language, {EXPECTED['current language']!r}")
quiet()
press("Escape", [], seconds=2)
quiet()
said, found = press("Tab", [], seconds=2)
quiet()
said, found = press("Return", [EXPECTED["first entry"]])
check(found, f"the overflow menu opens on its first entry, {EXPECTED['first entry']!r}")
quiet()
press("Escape", [], seconds=2)
quiet()

check("utm" not in spoken().lower(), "no tracking parameter was ever spoken")
sys.exit(1 if failures else 0)
