#!/usr/bin/env python3
"""Checks that every default member body of a services class carries the
default marker.

A header in a `services/` folder declares what a lower area asks of a higher
one; the bodies of its virtual members are the built-in answers that serve
until the higher area installs its own. Each such body must begin with
`ARDEL_DEFAULT_SERVED();` (framework/base/DefaultsServed.h), which counts the
answer in the process's table of served defaults, so that the whole-program
wiring test sees every default the program still runs. A member declared
`virtual` with a body (not `= 0`, not `= default`, not a destructor) without
the marker fails the check.

    check_default_markers.py --root REPO        # check
    check_default_markers.py --root REPO --add  # insert the missing markers

Members that override without the word `virtual` belong to implementations
(the built-in default types named by ServiceDefault, the in-memory stores),
which Service<T>::Get counts as a whole.
"""

import argparse
import pathlib
import re
import sys

MARKER = "ARDEL_DEFAULT_SERVED();"
INCLUDE = '#include "framework/base/DefaultsServed.h"'
AREAS = ("framework", "game", "platform", "program", "tools")
WIDTH = 120


def blank_comments_and_literals(text):
    """The text with comments and string and character literals replaced by
    spaces (line breaks kept), so offsets stay those of the source."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c in "\"'":
            # Raw strings are not used in the services headers; a digit
            # separator (1'000) is a quote after a digit.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                out[k] = " "
            i = j + 1
        else:
            i += 1
    return "".join(out)


def bodies(text):
    """(name, offset of the body's opening brace) of each member declared
    virtual with a body."""
    code = blank_comments_and_literals(text)
    found = []
    for m in re.finditer(r"\bvirtual\b", code):
        depth = 0
        i = m.end()
        name_end = None
        while i < len(code):
            c = code[i]
            if c == "(":
                if depth == 0 and name_end is None:
                    name_end = i
                depth += 1
            elif c == ")":
                depth -= 1
            elif depth == 0 and c == ";":
                break
            elif depth == 0 and c == "{":
                head = code[m.end():name_end if name_end is not None else i]
                if "~" not in head:
                    name = re.findall(r"[A-Za-z_]\w*", head)
                    found.append((name[-1] if name else "?", i))
                break
            i += 1
    return found


def missing(text):
    """The members of `text` whose body lacks the marker, as (name, line,
    offset of the brace)."""
    out = []
    for name, brace in bodies(text):
        rest = text[brace + 1:].lstrip()
        if not rest.startswith(MARKER):
            out.append((name, text.count("\n", 0, brace) + 1, brace))
    return out


def closing_brace(code, brace):
    depth = 0
    for i in range(brace, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    raise ValueError("unbalanced braces")


def add_markers(text):
    """`text` with the marker put first in every body that lacks it."""
    # From the last body up, so earlier offsets stay valid.
    for _, _, brace in reversed(missing(text)):
        code = blank_comments_and_literals(text)
        close = closing_brace(code, brace)
        line_start = text.rfind("\n", 0, brace) + 1
        line_end = text.find("\n", brace)
        line_end = len(text) if line_end < 0 else line_end
        indent = re.match(r"\s*", text[line_start:]).group(0)
        inner = text[brace + 1:close].strip()
        if close < line_end:
            one = text[line_start:brace + 1] + " " + MARKER + (" " + inner if inner else "") + " }"
            tail = text[close + 1:line_end]
            if len(one + tail) <= WIDTH:
                text = text[:line_start] + one + text[close + 1:]
            else:
                block = text[line_start:brace + 1] + "\n" + indent + "  " + MARKER + "\n"
                if inner:
                    block += indent + "  " + inner + "\n"
                block += indent + "}"
                text = text[:line_start] + block + text[close + 1:]
        else:
            text = text[:brace + 1] + "\n" + indent + "  " + MARKER + text[brace + 1:]
    if MARKER in text and INCLUDE not in text:
        lines = text.split("\n")
        includes = [i for i, l in enumerate(lines) if l.startswith('#include "')]
        if includes:
            at = includes[0]
            while at < len(lines) and lines[at].startswith('#include "') and lines[at] < INCLUDE:
                at += 1
            lines.insert(at, INCLUDE)
        else:
            pragma = next(i for i, l in enumerate(lines) if l.startswith("#pragma once"))
            lines.insert(pragma + 1, "")
            lines.insert(pragma + 2, INCLUDE)
        text = "\n".join(lines)
    return text


def services_headers(root):
    for area in AREAS:
        base = root / area
        if base.is_dir():
            yield from sorted(p for p in base.rglob("*.h") if "services" in p.relative_to(root).parts[:-1])


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    ap.add_argument("--add", action="store_true", help="insert the missing markers")
    args = ap.parse_args(argv)
    faults = []
    for path in services_headers(args.root):
        text = path.read_text(encoding="utf-8")
        if args.add:
            fixed = add_markers(text)
            if fixed != text:
                path.write_text(fixed, encoding="utf-8")
            text = fixed
        for name, line, _ in missing(text):
            faults.append(f"{path.relative_to(args.root)}:{line}: the default body of {name} lacks {MARKER}")
        if MARKER in text and INCLUDE not in text:
            faults.append(f"{path.relative_to(args.root)}: uses the marker without {INCLUDE}")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} default member bodies without the marker", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
