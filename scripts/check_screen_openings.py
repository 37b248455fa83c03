#!/usr/bin/env python3
"""Fails when the game's code opens a screen by its class name written out
(u"SubFormCitizenInfoSub") anywhere but where that name is kept:

- the file that registers the screen's maker (ScreenRegistry::Register),
  which also defines the screen's typed opening declared in its family's
  header (ResidentInfoScreen(citizenIds));
- game/state/ScreenOpenings.cpp, the typed openings of the screens that the
  areas below the screens' folders open;
- the tables whose rows name screens (the event engine's actions, the
  menu's entries, the map's taps) and the people's screen seam, whose
  methods are each the typed opening of one screen.

A screen's class name is a text that names a registered screen, or one that
looks like a screen's (a capital first, "Sub" last), so that a misspelt name
is found too.

Usage: check_screen_openings.py --root <source root>
"""

import argparse
import os
import re
import sys

SCANNED = ("game",)
# The files that keep screen names of other files' screens.
KEPT = {
    os.path.join("game", "state", "ScreenOpenings.cpp"): "the lower areas' typed openings",
    os.path.join("game", "state", "ScriptActions.cpp"): "the event engine's action rows",
    os.path.join("game", "data", "Script.h"): "the row kinds' names, one the ranking screen's",
    os.path.join("game", "state", "Menu.cpp"): "the menu's entries",
    os.path.join("game", "map", "MapTouchEvent.cpp"): "the map's taps by cell kind",
    os.path.join("game", "people", "services", "PeopleScreenServices.h"): "the people's screen seam",
    os.path.join("game", "screens", "visitors", "PeopleScreens.cpp"): "the people's screen seam",
}
REGISTERED = re.compile(r"\bRegister\(\s*(?:String\(\s*)?u?\"(\w+)\"")
LITERAL = re.compile(r"(?:u8|u|U|L)?\"([A-Za-z_]\w*)\"")
LOOKS_LIKE_A_SCREEN = re.compile(r"^[A-Z]\w*Sub$")
# A form's own name, as its ToString gives it.
OWN_NAME = re.compile(r"\bToString\(\)[^{]*\{\s*return\s+(?:u8|u|U|L)?\"(\w+)\"")


def strip_comments(text):
    """The text with its comments blanked, its lines kept where they were."""
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return "\n".join(line.split("//", 1)[0] for line in text.splitlines())


def registered_names(text):
    return set(REGISTERED.findall(strip_comments(text)))


def check_text(text, known=frozenset()):
    """The (line number, name) of each screen named by its text in a file's
    text, beside those the file registers itself; `known` is every
    registered name of the tree."""
    code = strip_comments(text)
    own = registered_names(text)
    found = []
    for n, line in enumerate(code.splitlines(), 1):
        for m in LITERAL.finditer(line):
            name = m.group(1)
            if name in own or name in OWN_NAME.findall(line):
                continue
            if name in known or LOOKS_LIKE_A_SCREEN.match(name):
                found.append((n, name))
    return found


def sources(root):
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, root), f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    root = parser.parse_args().root
    files = dict(sources(root))
    known = set()
    for text in files.values():
        known |= registered_names(text)
    problems = []
    for rel, text in files.items():
        if rel in KEPT:
            continue
        for n, name in check_text(text, known):
            problems.append(f"{rel}:{n}: the screen \"{name}\" named by its text")
    for p in sorted(problems):
        print(p)
    if problems:
        print(f"{len(problems)} screen(s) opened by name: open them through their typed openings "
              "(the family's header, or game/state/ScreenOpenings.h)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
