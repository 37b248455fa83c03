#!/usr/bin/env python3
"""The tree's one format (.clang-format at the root) on every C++ file git
tracks: `format.py` rewrites them, `format.py --check` lists the files that
are not in format and fails. Tables written as rows (layout tables, code
tables) stand between `// clang-format off` and `// clang-format on`.

Usage: format.py [--check] [--root DIR] [--clang-format PROGRAM]
"""

import argparse
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys

SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
# Files kept as they are: the checks' own fixtures, wrong on purpose.
KEPT = ("tests/scripts/fixtures/",)


def tracked(root):
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], capture_output=True, check=True).stdout
    names = listed.decode("utf-8").split("\0")
    return [root / n for n in names if n.endswith(SUFFIXES) and not n.startswith(KEPT)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="only list the files out of format")
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--clang-format", default=os.environ.get("CLANG_FORMAT", "clang-format"))
    args = parser.parse_args()
    program = shutil.which(args.clang_format)
    if program is None:
        print(f"{args.clang_format} is not installed (scripts/install-deps.sh installs it)", file=sys.stderr)
        return 2
    files = tracked(args.root)
    chunks = [files[i:i + 64] for i in range(0, len(files), 64)]

    def run(chunk):
        if args.check:
            done = subprocess.run([program, "--dry-run", "--Werror", "--style=file", *map(str, chunk)],
                                  capture_output=True, text=True)
            return [line.split(":", 1)[0] for line in done.stderr.splitlines() if ": error:" in line]
        subprocess.run([program, "-i", "--style=file", *map(str, chunk)], check=True)
        return []

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        unformatted = sorted({f for result in pool.map(run, chunks) for f in result})
    for f in unformatted:
        print(f"{os.path.relpath(f, args.root)}: not in the tree's format (run `make format`)")
    return 1 if unformatted else 0


if __name__ == "__main__":
    sys.exit(main())
