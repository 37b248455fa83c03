#!/usr/bin/env python3
"""Checks the order of areas: a file may include headers of its own area and of
the areas below it, never of an area above it.

The areas and their order are the numbered list with backticked folders under
"## Order of areas" in docs/architecture.md. A file belongs to the area whose
folder is the longest prefix of its path; files outside every area (tests/,
bench/, scripts/) are not checked. Only quoted includes that name a file
under an area folder count (system headers and relative includes do not).

Usage: check_include_order.py [--root DIR]   (default: the repository root)
Exit status 0 when every include is in order, 1 otherwise (each wrong include
is printed as "path:line: includes <header> of <area> above <area>"), 2
without a readable order of areas.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
AREA_ITEM = re.compile(r"^\s*\d+\.\s+`([^`]+)`")


def read_areas(architecture_path):
    """The area folders in their order, lowest first."""
    areas = []
    in_section = False
    with open(architecture_path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_section = line.strip() == "## Order of areas"
                continue
            if in_section:
                m = AREA_ITEM.match(line)
                if m:
                    areas.append(m.group(1).strip("/"))
    if not areas:
        raise ValueError(f"{architecture_path}: no numbered list of areas under '## Order of areas'")
    return areas


def area_of(path, areas):
    """The index of the area holding `path` (a path relative to the root), or None."""
    best = None
    for i, area in enumerate(areas):
        if path == area or path.startswith(area + "/"):
            if best is None or len(area) > len(areas[best]):
                best = i
    return best


def check(root, areas):
    """Every wrong include under `root`, as messages."""
    problems = []
    for area in areas:
        top = os.path.join(root, area)
        if not os.path.isdir(top):
            continue
        for folder, dirs, files in os.walk(top):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                own = area_of(rel, areas)
                if own is None:
                    continue
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        header = m.group(1)
                        other = area_of(header, areas)
                        if other is not None and other > own:
                            problems.append(
                                f"{rel}:{number}: includes {header} of {areas[other]} above {areas[own]}")
    return problems


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Check the order of areas in includes.")
    parser.add_argument("--root", default=os.path.dirname(here), help="the tree to check")
    args = parser.parse_args(argv)
    try:
        areas = read_areas(os.path.join(args.root, "docs", "architecture.md"))
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 2
    problems = check(args.root, areas)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) out of the order of areas (docs/architecture.md)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
