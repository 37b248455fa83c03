#!/usr/bin/env python3
"""Keeps the services table of docs/architecture.md true to the tree.

The table is made from the headers: every class of a `services/` header that
the tree reaches through `Service<T>` (a seam), with the header's first
comment sentence and the files outside the tests that install it. The doc
holds it between two marker lines; `--write` puts the made table there,
the default (`--check`) fails when the doc's table is not the made one.
"""
import argparse
import pathlib
import re
import sys
import tomllib

BEGIN = "<!-- services table: made by scripts/services_table.py from the headers; edit the headers, then run it with --write -->"
END = "<!-- end of the services table -->"
AREAS = ("framework", "platform", "game", "program", "tools")
SOURCE_SUFFIXES = (".h", ".cpp")


def sources(root):
    for area in AREAS:
        base = root / area
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def is_seam_header(rel):
    parts = rel.parts
    if "services" not in parts[:-1]:
        return False
    # game/services is the online features and the store, not a seam folder;
    # only a services/ folder below it would be one.
    if parts[0] == "game" and parts[1] == "services":
        return "services" in parts[2:-1]
    return True


def first_sentence(text):
    lines = []
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("//"):
            lines.append(stripped[2:].strip())
        elif lines or stripped:
            break
    words = " ".join(l for l in lines if l)
    match = re.match(r"(.+?[.:;])(\s|$)", words)
    sentence = match.group(1) if match else words
    return sentence.rstrip(".:;").replace("|", "\\|")


def intended_defaults(root):
    """The seams the shipped program leaves on their defaults, with why."""
    path = root / "tests" / "program" / "intended-defaults.toml"
    if not path.is_file():
        return {}
    entries = tomllib.loads(path.read_text(encoding="utf-8")).get("default", [])
    return {e["name"]: e.get("why", e.get("reason", "")) for e in entries if "::" not in e.get("name", "")}


def table(root):
    kept = intended_defaults(root)
    files = {p: p.read_text(encoding="utf-8", errors="replace") for p in sources(root)}
    used = set()
    for text in files.values():
        used.update(re.findall(r"Service<\s*(?:[\w:]+::)?(\w+)\s*>", text))
        used.update(re.findall(r"ServiceDefault<\s*(?:[\w:]+::)?(\w+)\s*>", text))
    installing = {p: text for p, text in files.items() if "Install" in text}
    rows = []
    for path, text in files.items():
        rel = path.relative_to(root)
        if path.suffix != ".h" or not is_seam_header(rel):
            continue
        classes = [c for c in re.findall(r"^(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]", text, re.M) if c in used]
        if not classes:
            continue
        installers = set()
        for cls in classes:
            # Service<T>::Install(...) or a facade's own T::Install(...), not
            # the restore to the default (nullptr), and not the header itself.
            install = re.compile(r"(?:Service<\s*(?:[\w:]+::)?" + cls + r"\s*>|\b" + cls +
                                 r")::(?:Install\s*\((?!\s*nullptr\s*\))|InstallUnowned\s*\()")
            # The search runs only on the files that name both the class and an
            # install: 140,000 searches over the whole tree took 23 s.
            for other, body in installing.items():
                if other != path and cls in body and install.search(body):
                    installers.add(str(other.relative_to(root)))
        if installers:
            by = ", ".join(f"`{i}`" for i in sorted(installers))
        else:
            why = "; ".join(kept[c] for c in classes if c in kept)
            by = "none, the built-in answers serve" + (f" ({why})" if why else "")
        names = ", ".join(f"`{c}`" for c in classes)
        rows.append(f"| {names} | {first_sentence(text)} | `{rel}` | {by} |")
    head = ["| Service | What it is | Declared in | Installed by |", "| --- | --- | --- | --- |"]
    return "\n".join(head + rows)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--write", action="store_true", help="put the made table into the doc")
    args = parser.parse_args()
    doc = args.root / "docs" / "architecture.md"
    text = doc.read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        print(f"{doc}: the services table's markers are missing", file=sys.stderr)
        return 1
    before, rest = text.split(BEGIN, 1)
    current, after = rest.split(END, 1)
    made = table(args.root)
    if args.write:
        doc.write_text(before + BEGIN + "\n" + made + "\n" + END + after, encoding="utf-8")
        return 0
    if current.strip() != made.strip():
        print(f"{doc}: the services table is stale; run scripts/services_table.py --write", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
