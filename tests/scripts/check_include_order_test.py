"""The include-order check on a fixture tree with deliberately wrong includes
and links."""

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
            "lib/low/CMakeLists.txt: fx_low links fx_mid of lib/mid above lib/low",
            "lib/high/CMakeLists.txt: fx_tool links fx_top of lib/low2 above lib/high",
            "4 include(s) or link(s) out of the order of areas (docs/architecture.md)",
        ])

    def test_the_tree_passes_once_the_wrong_includes_and_links_are_gone(self):
        with tempfile.TemporaryDirectory() as work:
            tree = os.path.join(work, "tree")
            shutil.copytree(FIXTURE, tree)
            for rel, bad, good in (("lib/low/Low.h", '#include "lib/mid/Mid.h"', ""),
                                   ("lib/mid/sub/Deep.cpp", '#  include "lib/high/High.h"', ""),
                                   ("lib/low/CMakeLists.txt", "DEPS fx_mid", "DEPS"),
                                   ("lib/high/CMakeLists.txt", " fx_top)", ")")):
                path = os.path.join(tree, rel)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                self.assertIn(bad, text)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text.replace(bad, good))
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
