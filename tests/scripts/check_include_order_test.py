"""The include-order check on a fixture tree with deliberately wrong includes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check_include_order.py")
FIXTURE = os.path.join(HERE, "fixtures", "include_order")


def run(root):
    done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class CheckIncludeOrderTest(unittest.TestCase):
    def test_wrong_includes_fail_with_file_line_and_areas(self):
        code, lines = run(FIXTURE)
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            "lib/low/Low.h:5: includes lib/mid/Mid.h of lib/mid above lib/low",
            "lib/mid/sub/Deep.cpp:3: includes lib/high/High.h of lib/high above lib/mid",
            "2 include(s) out of the order of areas (docs/architecture.md)",
        ])

    def test_the_tree_passes_once_the_wrong_includes_are_gone(self):
        with tempfile.TemporaryDirectory() as work:
            tree = os.path.join(work, "tree")
            shutil.copytree(FIXTURE, tree)
            for rel, bad in (("lib/low/Low.h", "lib/mid/Mid.h"), ("lib/mid/sub/Deep.cpp", "lib/high/High.h")):
                path = os.path.join(tree, rel)
                with open(path, encoding="utf-8") as f:
                    kept = [line for line in f if bad not in line]
                with open(path, "w", encoding="utf-8") as f:
                    f.writelines(kept)
            self.assertEqual(run(tree), (0, []))

    def test_a_page_without_the_order_is_an_error(self):
        with tempfile.TemporaryDirectory() as work:
            os.makedirs(os.path.join(work, "docs"))
            with open(os.path.join(work, "docs", "architecture.md"), "w", encoding="utf-8") as f:
                f.write("# Architecture\n\n1. `lib/low` under no heading\n")
            code, _ = run(work)
            self.assertNotEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
