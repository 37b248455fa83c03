#!/usr/bin/env python3
"""Writes tests/ctest-costs.txt from the test durations CTest recorded in a
build folder (Testing/Temporary/CTestCostData.txt), after a full run:

    scripts/ctest_costs.py build-sanitize

The folder's tests must have run a case a process (configured with
-DARDEL_TESTS_BY_CASE=ON), since the file holds the durations of the cases:
cmake/DiscoverSuites.cmake reads it to run the long cases alone and to give
each suite's process its cost. A new build folder starts from that file, so that a first parallel run starts
the longest tests first. Take the durations of the sanitizer build, whose
tests are the longest: its order suits the other builds as well. Tests under
half a second are left out (CTest runs them in their own order after the
listed ones).
"""
import argparse
import pathlib
import sys

SHORTEST = 0.5


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "tests" / "ctest-costs.txt")
    args = parser.parse_args()
    data = args.build / "Testing" / "Temporary" / "CTestCostData.txt"
    if not data.is_file():
        sys.exit(f"{data}: no recorded durations (run the build's tests first)")
    costs = []
    for line in data.read_text().splitlines():
        if line.strip() == "---":
            break  # the names of the tests that failed follow
        parts = line.split()
        if len(parts) != 3:
            continue
        name, _, cost = parts
        if "*" in name:
            continue  # a suite's process, not a case
        if float(cost) >= SHORTEST:
            costs.append((float(cost), name))
    costs.sort(key=lambda c: (-c[0], c[1]))
    args.out.write_text("".join(f"{name} 1 {cost:.2f}\n" for cost, name in costs))
    print(f"{args.out}: {len(costs)} tests")


if __name__ == "__main__":
    main()
