#!/usr/bin/python3
"""Listens to the program as a screen reader does, through AT-SPI, while keys are pressed in it.

Usage: screen_reader.py TITLE READY_FILE MAIN_WINDOW

Registers as a listener, as a screen reader running before the program does, and creates READY_FILE; once
the program is started, finds its main window (titled MAIN_WINDOW) on the AT-SPI desktop, then, one step after another, presses keys with
xdotool and waits for what a screen reader would be told:
  0. Tab and Shift+Tab, from the game list to "Выход" and back, until the program tells that the list has the
     focus: it learns that someone listens only a while after the listener is registered;
  1. Down on the game list: the focus goes to a row that reads TITLE first;
  2. Ctrl+E: the edit dialog shows as a dialog named by its caption;
  3. Space on its "Не Оk", which has the focus, closes it: the focus comes back to the row, which reads
     TITLE first again.
Exits 0 when every step was heard, 1 with what was heard otherwise.
"""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

GAME_LIST = "Список пройденных игр:"
EDIT_DIALOG = "Редактирование игры"
STEP_SECONDS = 20

title = sys.argv[1]
ready_file = sys.argv[2]
MAIN_WINDOW = sys.argv[3]
pid = None
heard = []
failure = []


def press(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def window_named(role, name):
    """The window of the program, the one application with such a main window, if it shows."""
    global pid
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is None or (pid is not None and application.get_process_id() != pid):
                continue
            for window in application:
                if window is not None and window.getRole() == role and window.name == name:
                    pid = application.get_process_id()
                    return window
        except GLib.Error:  # an application that went away meanwhile
            continue
    return None


def says_title(name):
    return name.startswith(title)


# Each step: what it does, and what must be heard (or found) for the next step to start. The step that only
# waits for the program to speak at all repeats its keys until it does.
steps = [
    ("the main window on the AT-SPI desktop", None,
     lambda: window_named(pyatspi.ROLE_FRAME, MAIN_WINDOW) is not None),
    ("Tab and Shift+Tab: the focus back on the game list", lambda: press("Tab", "shift+Tab"),
     lambda: bool(heard) and heard[-1] == GAME_LIST),
    ("Down: a row that reads the title first", lambda: press("Down"),
     lambda: any(says_title(name) for name in heard)),
    ("Ctrl+E: the edit dialog as a dialog", lambda: press("ctrl+e"),
     lambda: window_named(pyatspi.ROLE_DIALOG, EDIT_DIALOG) is not None),
    ("Space on \"Не Оk\": the focus back on the row", lambda: press("space"),
     lambda: any(says_title(name) for name in heard)),
]
REPEATED_STEP = 1
current = {"index": -1, "deadline": 0, "repeat_at": 0}


def start_next_step():
    current["index"] += 1
    if current["index"] == len(steps):
        pyatspi.Registry.stop()
        return
    heard.clear()
    current["deadline"] = GLib.get_monotonic_time() + STEP_SECONDS * 1000000
    run_action()


def run_action():
    current["repeat_at"] = GLib.get_monotonic_time() + 1000000
    action = steps[current["index"]][1]
    if action:
        action()


def check_step():
    description, _, done = steps[current["index"]]
    try:
        return check(description, done)
    except Exception as error:  # a key that could not be pressed ends the listening
        failure.append(f"{description} ({error})")
        pyatspi.Registry.stop()
        return False


def check(description, done):
    if done():
        start_next_step()
    elif GLib.get_monotonic_time() > current["deadline"]:
        failure.append(description)
        pyatspi.Registry.stop()
        return False
    elif current["index"] == REPEATED_STEP and GLib.get_monotonic_time() > current["repeat_at"]:
        run_action()
    return current["index"] < len(steps)


def on_focus(event):
    try:
        if pid is None or event.source.get_application().get_process_id() != pid:
            return
        if event.type.startswith("object:active-descendant-changed"):
            heard.append(event.any_data.name)
        elif event.detail1 == 1:
            heard.append(event.source.name)
    except Exception:  # an object gone meanwhile tells nothing
        pass


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused",
                                       "object:active-descendant-changed")
with open(ready_file, "w"):
    pass
start_next_step()
# The steps are checked often, since an event may come before the check that waits for it.
GLib.timeout_add(50, check_step)
pyatspi.Registry.start()

if failure:
    print(f"not heard: {failure[0]}; heard: {heard}", file=sys.stderr)
    sys.exit(1)
