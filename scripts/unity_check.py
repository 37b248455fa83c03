#!/usr/bin/env python3
"""Finds the files that cannot share a unity build's translation unit.

For each target of a build folder configured without unity builds, the
target's files (less those already in ARDEL_UNITY_SKIP, cmake/Ardel.cmake)
are parsed as one translation unit, the worst case of any batch size, with
the compiler's -fsyntax-only. A file with an error there (a name at file
scope or a macro that clashes with an earlier file's) is printed, and the
pass repeats without it until the target parses. A file whose name hides a
header's only when the header comes after it shows in the build itself; the
error names both. The printed paths are the
ones to add to ARDEL_UNITY_SKIP, or to mend (docs/conventions.md).

  scripts/unity_check.py <build folder> [--compiler c++|clang++ ...] [--jobs N]
"""
import argparse
import collections
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def current_skips():
    text = open(os.path.join(ROOT, "cmake", "Ardel.cmake"), encoding="utf-8").read()
    block = re.search(r"set\(ARDEL_UNITY_SKIP\n(.*?)\n\)", text, re.S)
    return {line.strip() for line in block.group(1).splitlines() if line.strip() and not line.strip().startswith("#")}


def targets_of(build):
    commands = json.load(open(os.path.join(build, "compile_commands.json"), encoding="utf-8"))
    targets = collections.OrderedDict()
    for entry in commands:
        match = re.search(r" -o \S*CMakeFiles/([^/]+)\.dir/", entry["command"])
        if not match or "/Unity/" in entry["file"]:
            continue
        targets.setdefault(match.group(1), []).append(entry)
    return {name: entries for name, entries in targets.items() if len(entries) > 1}


def base_arguments(entry, compiler):
    args = shlex.split(entry["command"])
    out = [compiler]
    i = 1
    while i < len(args):
        arg = args[i]
        if arg in ("-o", "-MF", "-MT", "-c"):
            i += 2 if arg != "-c" else 1
            continue
        if arg in ("-MD", "-MMD", "-Winvalid-pch") or arg == entry["file"]:
            i += 1
            continue
        if arg == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            header = "Test.h" if "ardel_pch_test" in args[i + 1] else "Std.h"
            out += ["-include", os.path.join(ROOT, "cmake", "pch", header)]
            i += 2
            continue
        if arg.startswith("-fsanitize"):
            i += 1
            continue
        out.append(arg)
        i += 1
    return out


def check_target(name, entries, compiler, skips):
    found = []
    sources = [os.path.relpath(e["file"], ROOT) for e in entries]
    args = base_arguments(entries[0], compiler)
    for _ in range(50):
        kept = [s for s in sources if s not in skips and s not in found]
        with tempfile.NamedTemporaryFile("w", suffix=".cxx", delete=False) as unit:
            for source in kept:
                unit.write('#include "%s"\n' % os.path.join(ROOT, source))
        result = subprocess.run(args + ["-fsyntax-only", "-ferror-limit=0" if "clang" in compiler else "-fmax-errors=0",
                                        unit.name], cwd=entries[0]["directory"], capture_output=True, text=True)
        os.unlink(unit.name)
        if result.returncode == 0:
            return name, found, ""
        bad = []
        for line in result.stderr.splitlines():
            match = re.match(r"(/[^:]+):\d+:\d+: (?:fatal )?error:", line)
            if match:
                path = os.path.relpath(match.group(1), ROOT)
                if path in kept and path not in bad:
                    bad.append(path)
        if not bad:
            # An error in a header: blame the file whose own name the note
            # shows beside the header's.
            for line in result.stderr.splitlines():
                match = re.match(r"(/[^:]+):\d+:\d+: note:", line)
                if match:
                    path = os.path.relpath(match.group(1), ROOT)
                    if path in kept and path not in bad:
                        bad.append(path)
        if not bad:
            return name, found, result.stderr[-3000:]
        # The first file with an error leaves; the errors of later files may be
        # the same clash seen again.
        found.append(bad[0])
    return name, found, "gave up"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--compiler", action="append")
    parser.add_argument("--jobs", type=int, default=5)
    parser.add_argument("--target", action="append")
    options = parser.parse_args()
    targets = targets_of(options.build)
    if options.target:
        targets = {k: v for k, v in targets.items() if k in options.target}
    skips = current_skips()
    failed = False
    for compiler in options.compiler or ["c++", "clang++"]:
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            results = list(pool.map(lambda item: check_target(item[0], item[1], compiler, skips), targets.items()))
        for name, found, error in results:
            for path in found:
                print(path)
                skips.add(path)
                failed = True
            if error:
                failed = True
                print("%s (%s): no single file to blame:\n%s" % (name, compiler, error), file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
