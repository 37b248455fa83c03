"""The services table check on a small tree: the made table names each seam
of a services/ header with its first sentence and its installer (not the
restore to the default, not the tests), the doc's table is stale until
--write puts the made one in, and a header of game/services/ is no seam."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "services_table.py")
BEGIN = "<!-- services table: made by scripts/services_table.py from the headers; edit the headers, then run it with --write -->"
END = "<!-- end of the services table -->"

FILES = {
    "framework/app/services/FooServices.h":
        "// What the shell asks of the foo. More words.\n#pragma once\nclass FooServices {\n public:\n};\n",
    "framework/app/services/BarServices.h":
        "// The bar: a seam nobody installs.\n#pragma once\nclass BarServices {};\n",
    "game/services/Online.h": "// Not a seam folder.\nclass OnlineServices {};\n",
    "platform/host/Start.cpp":
        "void Start() { Service<ui::FooServices>::Install(make()); Service<BarServices>::Install(nullptr);\n"
        "  Service<OnlineServices>::Get(); Service<BarServices>::Get(); }\n",
    "tests/app/FooTest.cpp": "void T() { Service<BarServices>::Install(make()); }\n",
    "tests/program/intended-defaults.toml": '[[default]]\nname = "BarServices"\nreason = "off-device"\nwhy = "no bar here"\n',
}


def run(root, *extra):
    done = subprocess.run([sys.executable, SCRIPT, "--root", str(root), *extra], capture_output=True, text=True)
    return done.returncode, done.stderr


class ServicesTableTest(unittest.TestCase):
    def test_the_made_table_and_the_stale_check(self):
        with tempfile.TemporaryDirectory() as work:
            root = pathlib.Path(work)
            for rel, text in {**FILES, "docs/architecture.md": f"# Doc\n\n{BEGIN}\n| old |\n{END}\n\nafter\n"}.items():
                (root / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / rel).write_text(text)
            code, err = run(root)
            self.assertEqual(code, 1)
            self.assertIn("stale", err)
            self.assertEqual(run(root, "--write")[0], 0)
            self.assertEqual(run(root)[0], 0)
            doc = (root / "docs/architecture.md").read_text()
            self.assertIn("| `FooServices` | What the shell asks of the foo | `framework/app/services/FooServices.h` | "
                          "`platform/host/Start.cpp` |", doc)
            self.assertIn("| `BarServices` | The bar | `framework/app/services/BarServices.h` | "
                          "none, the built-in answers serve (no bar here) |", doc)
            self.assertNotIn("OnlineServices", doc)
            self.assertTrue(doc.endswith("\n\nafter\n"))
            # A new installer makes the table stale again.
            (root / "platform/host/Bar.cpp").write_text("void B() { Service<BarServices>::Install(make()); }\n")
            self.assertEqual(run(root)[0], 1)


if __name__ == "__main__":
    unittest.main()
