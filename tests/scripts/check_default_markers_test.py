"""The default-marker check on small trees: each virtual member with a body
in a services header needs the marker, other members and other folders do
not, and --add inserts the marker (and its include) so the tree passes."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check_default_markers.py")

HEADER = """#pragma once

#include "framework/base/Service.h"

class FooServices {
 public:
  virtual ~FooServices() {}
  // A comment with virtual int Fake() { return 1; } in it.
  virtual int Count() { return 0; }
  virtual void Pure(int x) = 0;
  virtual void Kept() = default;
  virtual bool Long(const char* text = "{", int n = 0) const {
    (void)text;
    return n > 0;
  }
  virtual void Marked() { ARDEL_DEFAULT_SERVED(); }
  void Plain() {}
  int Over() override { return 2; }
};
"""


def run(root, *extra):
    done = subprocess.run([sys.executable, SCRIPT, "--root", str(root), *extra], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class CheckDefaultMarkersTest(unittest.TestCase):
    def tree(self, work, files):
        root = pathlib.Path(work)
        for rel, text in files.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        return root

    def test_bodies_without_the_marker_fail_with_file_line_and_member(self):
        cases = [
            ({"framework/io/services/FooServices.h": HEADER},
             ["framework/io/services/FooServices.h:9: the default body of Count lacks ARDEL_DEFAULT_SERVED();",
              "framework/io/services/FooServices.h:12: the default body of Long lacks ARDEL_DEFAULT_SERVED();"]),
            # Outside a services folder nothing is asked.
            ({"framework/io/Foo.h": HEADER}, []),
        ]
        for files, expected in cases:
            with tempfile.TemporaryDirectory() as work:
                code, lines = run(self.tree(work, files))
                self.assertEqual(code, 1 if expected else 0, lines)
                self.assertEqual([l for l in lines if "lacks" in l], expected)

    def test_add_inserts_the_marker_and_its_include_and_the_tree_passes(self):
        with tempfile.TemporaryDirectory() as work:
            root = self.tree(work, {"game/x/services/FooServices.h": HEADER})
            code, _ = run(root, "--add")
            self.assertEqual(code, 0)
            text = (root / "game/x/services/FooServices.h").read_text()
            self.assertIn('#include "framework/base/DefaultsServed.h"\n#include "framework/base/Service.h"', text)
            self.assertIn("virtual int Count() { ARDEL_DEFAULT_SERVED(); return 0; }", text)
            self.assertIn("const {\n    ARDEL_DEFAULT_SERVED();\n    (void)text;", text)
            self.assertIn("virtual void Marked() { ARDEL_DEFAULT_SERVED(); }", text)
            self.assertIn("  void Plain() {}\n", text)
            self.assertIn("int Over() override { return 2; }", text)
            self.assertIn("virtual ~FooServices() {}", text)
            self.assertEqual(run(root), (0, []))


if __name__ == "__main__":
    unittest.main()
