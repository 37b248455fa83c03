"""The screen-name check on sample files: a screen opened by its class name
outside the file that registers it is found with its line, misspelt names
too; the registering file, comments and the kept tables pass."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)

import check_screen_openings  # noqa: E402

KNOWN = frozenset({"SubFormCitizenInfoSub", "MenuSub", "SettingSub"})


class CheckScreenOpeningsTest(unittest.TestCase):
    def test_each_form_of_a_screen_by_name_is_found_on_its_line(self):
        cases = [
            ('  ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormCitizenInfoSub", {}, ids});',
             "SubFormCitizenInfoSub"),
            ('  ScriptScreenServices::Get()->Push(ScreenRequest{String(u"MenuSub"), {}, String()});', "MenuSub"),
            ('  const ScreenRegistry::Maker maker = ScreenRegistry::Find(u"SettingSub");', "SettingSub"),
            ('  PushNamed(u"SubFormItemBuildingListSub", {id}, String(), nullptr);', "SubFormItemBuildingListSub"),
            ('  const String name(u"SubFormBuildingInfoSub");', "SubFormBuildingInfoSub"),
            # A misspelt name, which no screen registers.
            ('  ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormCitizenInfSub", {}, ids});', "SubFormCitizenInfSub"),
        ]
        for line, name in cases:
            with self.subTest(line=line):
                self.assertEqual(check_screen_openings.check_text("// a screen\n" + line, KNOWN), [(2, name)])

    def test_a_file_names_only_the_screens_it_registers(self):
        text = "\n".join([
            'ScreenRegistry::Register(u"SubFormCitizenInfoSub", MakeInfo);',
            "ScreenRequest ResidentInfoScreen(const String& ids) {",
            '  return ScreenRequest{u"SubFormCitizenInfoSub", {}, ids};',
            "}",
            '  ScreenRegistry::MakeAndPush(ScreenRequest{u"MenuSub", {}, String()});',
        ])
        self.assertEqual(check_screen_openings.check_text(text, KNOWN), [(5, "MenuSub")])

    def test_comments_typed_openings_and_other_texts_pass(self):
        text = "\n".join([
            "// opens \"SubFormCitizenInfoSub\" for the tapped resident",
            "/* \"MenuSub\" */ ScreenRegistry::MakeAndPush(MenuScreen());",
            "  ScreenRegistry::MakeAndPush(ResidentInfoScreen(ids));",
            '  Log::Print(u"SubForm: no such resident");',
            '  const char* key = "Sub";',
            '  String ToString() override { return u"MenuSub"; }',
        ])
        self.assertEqual(check_screen_openings.check_text(text, KNOWN), [])

    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                    f.write(text)
            return subprocess.run(
                [sys.executable, os.path.join(SCRIPTS, "check_screen_openings.py"), "--root", root],
                capture_output=True, text=True)

    def test_the_check_fails_on_a_tree_with_a_screen_by_name_and_names_it(self):
        done = self.run_on({
            os.path.join("game", "screens", "residents", "ResidentScreens.cpp"):
                'ScreenRegistry::Register(u"SubFormCitizenInfoSub", MakeInfo);\n',
            os.path.join("game", "hud", "Bad.cpp"):
                '// a screen\n  ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormCitizenInfoSub", {}, ids});\n',
        })
        self.assertEqual(done.returncode, 1)
        self.assertIn(os.path.join("game", "hud", "Bad.cpp") + ':2: the screen "SubFormCitizenInfoSub"', done.stdout)

    def test_the_kept_tables_may_name_screens(self):
        done = self.run_on({
            os.path.join("game", "state", "Menu.cpp"): '  entry(TYPE::SETTINGS, opens(u"SettingSub")),\n',
            os.path.join("game", "state", "ScreenOpenings.cpp"):
                'ScreenRequest MenuScreen() { return Request(u"MenuSub"); }\n',
        })
        self.assertEqual(done.returncode, 0, done.stdout)


if __name__ == "__main__":
    unittest.main()
