#!/usr/bin/env python3
"""Fails when the game's code names a picture, a sprite set or a sound of a
pack by a bare number instead of its typed id (game/forms/layout/Res.h, the
sounds of AppSoundIds): a layout row's picture or sprite set given as a
number, a local RES..._SEB_/_IMG_ constant, a sound played or stopped by its
number (by any of the sound calls, or the people's in-screen effect), a
screen's own constant for a sound (SE_..., JINGLE_..., BGM_..., Se...,
Jingle..., Bgm... set to a number), or a pack's picture or sprite set asked
for by a number.

A line that must keep a number (an id our packs give no name, a sprite set
of the framework's own screens) says so with the words "by number" in a
comment on that line.

Usage: check_resource_ids.py --root <source root>
"""

import argparse
import os
import re
import sys

SCANNED = ("game",)
# The files that name the ids.
NAMING = (os.path.join("game", "forms", "layout", "Res.h"), os.path.join("game", "state", "AppSounds.h"))
# A sound given by number to any of the calls that play or stop one (the
# sound first), or to the people's in-screen effect (the sound third, after
# the place).
SOUND_CALLS = r"(?:PlaySe|PlaySeLow|PlaySeInScreen|PlaySeInScreenLow|PlayJingle|PlayJingleNotBusy|PlayBgm|StopSe)"
RULES = (
    (re.compile(r"\.(?:image|pressedImage|sebId)\s*=\s*\d+\b"), "a layout picture or sprite set by number"),
    (re.compile(r"\bconstexpr\s+int(?:16|32)_t\s+RES[A-Z]+_(?:SEB|IMG|SND)_"), "a local copy of a typed id"),
    (re.compile(r"\b" + SOUND_CALLS + r"\(\s*-?\d+"), "a sound by number"),
    (re.compile(r"\bPeopleServices\b.*\bPlaySeInScreen\(\s*[^,()]+,\s*[^,()]+,\s*-?\d+"), "a sound by number"),
    (re.compile(r"PACK::[A-Z_]+,\s*\d+\s*\)"), "a pack's picture or sprite set by number"),
)
# A sound's own number given a name outside the named ids: SE_..., JINGLE_...,
# BGM_... or Se..., Jingle..., Bgm... set to a number, and a constant named SE,
# JINGLE or BGM alone (as an enumeration's entry such a word names a kind, not
# a sound). A volume, a limit or a place named after a sound is no id.
LOCAL_SOUND = re.compile(r"\b((?:SE|JINGLE|BGM)_[A-Z0-9_]+|(?:Se|Jingle|Bgm)[A-Z0-9][A-Za-z0-9]*)\s*=\s*-?\d")
LOCAL_SOUND_WORD = re.compile(r"\bconstexpr\b.*\b(?:SE|JINGLE|BGM)\s*=\s*-?\d")
NOT_AN_ID = ("_VOLUME", "_MAX", "_X", "_Y")
EXEMPT = "by number"


def check_text(text):
    """The (line number, reason) of each bare id in a file's text."""
    found = []
    for n, line in enumerate(text.splitlines(), 1):
        if EXEMPT in line:
            continue
        code = line.split("//", 1)[0]
        for rule, reason in RULES:
            if rule.search(code):
                found.append((n, reason))
                break
        else:
            if LOCAL_SOUND_WORD.search(code) or any(
                    not m.group(1).endswith(NOT_AN_ID) for m in LOCAL_SOUND.finditer(code)):
                found.append((n, "a local copy of a sound's id"))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    root = parser.parse_args().root
    problems = []
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root)
                if rel in NAMING:
                    continue
                with open(path, encoding="utf-8") as f:
                    for n, reason in check_text(f.read()):
                        problems.append(f"{rel}:{n}: {reason}")
    for p in sorted(problems):
        print(p)
    if problems:
        print(f"{len(problems)} id(s) by number: name them by game/forms/layout/Res.h or AppSoundIds")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
