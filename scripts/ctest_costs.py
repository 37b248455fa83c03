#!/usr/bin/env python3
"""Writes a build's costs file (tests/ctest-costs.txt, or
tests/ctest-costs-tsan.txt for a ThreadSanitizer build) from the test
durations of a build folder's last full run (Testing/Temporary/LastTest.log; CTestCostData.txt, which
averages each duration with the cost the test was given, where no log is):

    scripts/ctest_costs.py build-sanitize

or from the console output of a run's tests (a step's log of `.ci/run`,
which prints each step's log when it ends), the build folder naming the
groups its programs register:

    scripts/ctest_costs.py build --from-output build-ci-logs/test-sanitize.log
    scripts/ctest_costs.py build-tsan --from-output build-ci-logs/test-tsan.log

The file holds the durations of the cases: cmake/DiscoverSuites.cmake reads
it to run the long cases alone and to give each suite's process its cost. A
new build folder starts from that file, so that a first parallel run starts
the longest tests first. The ThreadSanitizer build reads a file of its own,
as its longest tests are not the sanitizer's; every other build reads the
one of the sanitizer build, whose tests are the longest of the rest: its
order suits the optimised build as well. Tests under half a second are left
out (CTest runs them in their own order after the listed ones). A case the
run did not time (skipped under a sanitizer, as the kept sessions are, or
failed) keeps the duration the file gave it, while the build still has it.

A folder whose tests ran a case a process (-DARDEL_TESTS_BY_CASE=ON) gives
each case its own duration. A folder that ran its suites together (the
default, and CI's) gives a case that ran alone its own duration, and shares
the duration of a group of cases (a suite's process, or a part of one) among
its cases in proportion to the costs the file gave them before (0.2 s for a
case it did not list), so that a suite that grew long is cut into parts and
its long cases run alone on the next run.
"""
import argparse
import pathlib
import re
import subprocess
import sys

SHORTEST = 0.5
# A case the file does not list is taken to be this long (as in
# cmake/DiscoverSuites.cmake).
UNLISTED = 0.2

ADD_TEST = re.compile(r"^add_test\(\[==\[(?P<name>[^]]+)\]==\] \[==\[(?P<program>[^]]+)\]==\] "
                      r"\[==\[--gtest_filter=(?P<filter>[^]]*)\]==\]\)$")


def groups_of(build):
    """The cases of each group's process, by the group's test name; a case
    that runs alone is a group of itself."""
    groups = {}
    for suites in sorted((build / "tests").glob("*_suites.cmake")):
        for line in suites.read_text().splitlines():
            m = ADD_TEST.match(line)
            if not m:
                continue
            if "*" not in m["name"]:
                groups[m["name"]] = [m["name"]]
                continue
            cases = []
            for pattern in m["filter"].split(":"):
                if not pattern.endswith(".*"):
                    cases.append(pattern)
                    continue
                listing = subprocess.run([m["program"], "--gtest_list_tests", f"--gtest_filter={pattern}"],
                                         capture_output=True, text=True, check=True).stdout
                suite = None
                for entry in listing.splitlines():
                    entry = entry.split("#")[0].rstrip()
                    if not entry.startswith(" ") and entry.endswith("."):
                        suite = entry[:-1]
                    elif entry.startswith("  ") and suite:
                        cases.append(f"{suite}.{entry.strip()}")
            groups[m["name"]] = cases
    return groups


def costs_file_of(build):
    """The costs file the build folder's registration reads (cmake/Ardel.cmake)."""
    tests = pathlib.Path(__file__).resolve().parent.parent / "tests"
    cache = build / "CMakeCache.txt"
    tsan = cache.is_file() and re.search(r"^ARDEL_TSAN:BOOL=(ON|TRUE|1)$", cache.read_text(errors="replace"),
                                         re.MULTILINE | re.IGNORECASE)
    return tests / ("ctest-costs-tsan.txt" if tsan else "ctest-costs.txt")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path, help="the file written (default: the build's costs file)")
    parser.add_argument("--before", type=pathlib.Path,
                        help="the costs a group's duration is shared by, and those of the cases the run did not "
                             "time (default: the build's costs file)")
    parser.add_argument("--from-output", type=pathlib.Path,
                        help="CTest's console output of a run, whose lines \"n/N Test #k: <name> ... Passed <s> sec\" "
                             "give the durations (instead of the build folder's records)")
    args = parser.parse_args()
    kept = costs_file_of(args.build)
    args.out = args.out or kept
    args.before = args.before or kept
    temporary = args.build / "Testing" / "Temporary"
    log, data = temporary / "LastTest.log", temporary / "CTestCostData.txt"
    if args.from_output:
        if not args.from_output.is_file():
            sys.exit(f"{args.from_output}: no such file")
        recorded = []
        for line in args.from_output.read_text(errors="replace").splitlines():
            m = re.match(r"^ *\d+/\d+ Test +#\d+: (\S+) \.* +Passed +([0-9.]+) sec$", line)
            if m:
                recorded.append((m[1], m[2]))
        if not recorded:
            sys.exit(f"{args.from_output}: no passed tests with their durations")
    elif log.is_file():
        recorded, name = [], None
        for line in log.read_text(errors="replace").splitlines():
            m = re.match(r"^\d+/\d+ Test: (.+)$", line)
            if m:
                name = m[1]
            m = re.match(r"^Test time = +([0-9.]+) sec$", line)
            if m and name:
                recorded.append((name, m[1]))
                name = None
            # A skipped or failed test's time follows its output: not timed.
            if recorded and (line.startswith("Skip regular expression found") or line == "Test Failed."):
                recorded.pop()
    elif data.is_file():
        recorded = []
        for line in data.read_text().splitlines():
            if line.strip() == "---":
                break  # the names of the tests that failed follow
            parts = line.split()
            if len(parts) == 3:
                recorded.append((parts[0], parts[2]))
    else:
        sys.exit(f"{temporary}: no recorded durations (run the build's tests first)")
    before = {}
    if args.before.is_file():
        for line in args.before.read_text().splitlines():
            parts = line.split()
            if len(parts) == 3:
                before[parts[0]] = float(parts[2])
    groups = groups_of(args.build)
    durations = {}
    for name, cost in recorded:
        if "*" not in name:
            durations[name] = float(cost)
            continue
        cases = groups.get(name)
        if not cases:
            continue  # a group this build no longer registers
        weights = [before.get(case, UNLISTED) for case in cases]
        for case, weight in zip(cases, weights):
            durations.setdefault(case, float(cost) * weight / sum(weights))
    present = {case for cases in groups.values() for case in cases}
    for name, cost in before.items():
        if name in present:
            durations.setdefault(name, cost)
    costs = sorted(((cost, name) for name, cost in durations.items() if cost >= SHORTEST),
                   key=lambda c: (-c[0], c[1]))
    args.out.write_text("".join(f"{name} 1 {cost:.2f}\n" for cost, name in costs))
    print(f"{args.out}: {len(costs)} tests")


if __name__ == "__main__":
    main()
