#!/usr/bin/python3
"""Runs the installed Orca screen reader, unchanged, with its speech written as text to a file.

Usage: orca_run.py SETTINGS_FOLDER SPEECH_LOG

SETTINGS_FOLDER is an empty folder that takes Orca's settings: its defaults, with speech going to
orca_speech_log.py (beside this file), which writes each utterance as a line of SPEECH_LOG, and no key echo
or braille. DISPLAY, the message bus and the accessibility bus come from the environment.

Orca runs inside this process, which keeps the interpreter's name: /usr/bin/orca would refuse to start while
another Orca of the same user runs (the user's own, on another desktop), and would be found by one started
later. This Orca listens only to the buses it is given.
"""
import json
import os
import sys

settings_folder, speech_log = sys.argv[1], sys.argv[2]
os.environ["LUDARIUM_SPEECH_LOG"] = os.path.abspath(speech_log)
open(speech_log, "a").close()

# Orca's settings file holds only what differs from its defaults, under the default profile.
settings = {
    "general": {
        "firstStart": False,
        "speechServerFactory": "orca_speech_log",
        "speechServerInfo": None,
        "enableKeyEcho": False,
        "enableBraille": False,
    },
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {},
}
with open(os.path.join(settings_folder, "user-settings.conf"), "w") as file:
    json.dump(settings, file, indent=4)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca import orca  # noqa: E402 (Orca reads the display and the buses as it is imported)

manager = orca.getSettingsManager()
manager.activate(settings_folder, {})
sys.exit(orca.main())
