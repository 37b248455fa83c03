"""The bare-id check on sample lines: each kind of bare id is found with its
line, named ids and lines that say why they keep a number pass."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)

import check_resource_ids  # noqa: E402


class CheckResourceIdsTest(unittest.TestCase):
    def test_each_kind_of_bare_id_is_found_on_its_line(self):
        text = "\n".join([
            "    {.uid = 3, .kind = KIND::SPRITE, .pack = PACK::GAME, .sebId = 64},",
            "  yes.image = 1, yes.pressedImage = 35;",
            "constexpr int32_t RESGAME_SEB_BALL = 62;",
            "  AppData::PlaySe(7);",
            "  GameSoundServices::Get()->PlayJingle(18, 0, 20);",
            "  auto image = LayoutResourceServices::Get()->GetImage(layout::PACK::GAUGE, 4);",
        ])
        self.assertEqual([n for n, _ in check_resource_ids.check_text(text)], [1, 2, 3, 4, 5, 6])

    def test_every_form_of_a_sound_by_number_is_found(self):
        cases = [
            ("  sound->PlaySeInScreen(37, p.crntX_, p.crntY_, 30, 0);", "a sound by number"),
            ("  AppRes::PlaySeInScreenLow(8, pos, 0);", "a sound by number"),
            ("  AppData::PlaySeLow(7, 2);", "a sound by number"),
            ("  AppRes::PlayJingleNotBusy(25);", "a sound by number"),
            ("  AppRes::StopSe(45);", "a sound by number"),
            ("  AppRes::PlayBgm(-1, true);", "a sound by number"),
            ("  Service<PeopleServices>::Get()->PlaySeInScreen(p.crntX_, p.crntY_, 62, -1, 9);", "a sound by number"),
            ("  static constexpr int32_t SE_CLOSE = 7;", "a local copy of a sound's id"),
            ("  static constexpr int32_t TOAST_NO_MISSION = 31, SE_CHOOSE = 8;", "a local copy of a sound's id"),
            ("  static constexpr int32_t JINGLE_HAPPY_MT = 24, JINGLE_SAD_MT = 30;", "a local copy of a sound's id"),
            ("  static constexpr int32_t BGM_DEAL = 5;", "a local copy of a sound's id"),
            ("  static constexpr int32_t BGM = 6;", "a local copy of a sound's id"),
            ("  static constexpr int32_t SeRankUpReportAll = 66, SeRankUpReport1 = 53;", "a local copy of a sound's id"),
            ("                           SeRanking1st = 24, EVENT_LOSE = 3;", "a local copy of a sound's id"),
            ("  static constexpr int32_t JingleTownRankUp = 31;", "a local copy of a sound's id"),
        ]
        for line, reason in cases:
            with self.subTest(line=line):
                self.assertEqual(check_resource_ids.check_text(line), [(1, reason)])

    def test_sounds_by_name_and_numbers_that_are_no_sound_pass(self):
        text = "\n".join([
            "  sound->PlaySeInScreen(AppData::SeAddParam, p.crntX_, p.crntY_, 30, 0);",
            "  Service<PeopleServices>::Get()->PlaySeInScreen(p.crntX_, p.crntY_, AppData::SeExclamation, -1, 9);",
            "  AppRes::PlayBgm(AppRes::BgmNone, true);",
            "  static constexpr int32_t SE_DEATH_VOLUME = 70, POINT_VOLUME = 60;",
            "inline constexpr int32_t SE_VOLUME_MAX = 5, BGM_VOLUME_MAX = 5;",
            "  static constexpr int32_t SE_Y = 12;",
            "enum class SETTING_ITEM_ID : int32_t { BGM = 0, SE = 1, ROTATION = 2 };",
            "      INVITE_FINISH = 221, JINGLE = 222,",
            "  if (c.se == 7) return;",
            "  if (SeCount() <= 3) return;",
        ])
        self.assertEqual(check_resource_ids.check_text(text), [])

    def test_named_ids_comments_and_lines_that_say_why_pass(self):
        text = "\n".join([
            "    {.uid = 3, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::HAPPINESS_ICON_0},",
            "  AppData::PlaySe(AppData::SeCloseSubForm);",
            "  // the old code played PlaySe(7) here",
            "  yesMark.sebId = 3;  // the framework's own sprite set, by number",
            "    {.uid = 5, .image = -1},",
        ])
        self.assertEqual(check_resource_ids.check_text(text), [])

    def test_the_check_fails_on_a_tree_with_a_bare_id_and_names_it(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "game", "hud"))
            with open(os.path.join(root, "game", "hud", "Bad.cpp"), "w", encoding="utf-8") as f:
                f.write("// a screen\n  AppData::PlaySe(8);\n")
            done = subprocess.run([sys.executable, os.path.join(SCRIPTS, "check_resource_ids.py"), "--root", root],
                                  capture_output=True, text=True)
            self.assertEqual(done.returncode, 1)
            self.assertIn(os.path.join("game", "hud", "Bad.cpp") + ":2: a sound by number", done.stdout)


if __name__ == "__main__":
    unittest.main()
