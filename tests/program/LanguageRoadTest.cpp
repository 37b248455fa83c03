// The title's language button, as a player meets it: from a fresh data
// folder the title draws the button at its top right; a click opens the
// language form, whose chooser lists the built-in packs; Down and Return
// pick English, the title asks for a restart in English, and its OK ends
// the run with the choice stored; the next start is in English. Choosing
// the pack in use, or leaving the chooser by Escape, closes it without a
// restart. Everything is done by SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "framework/form/FormManagerBase.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "game/main/SubFormTitle.h"
#include "game/main/TitleForm.h"
#include "game/services/LanguageForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace language_road {

using LanguageRoadTest = PushedInputTest;

// The red outline of the title's debug lines (FF0000).
bool OutlineRed(int32_t r, int32_t g, int32_t b) { return r > 200 && g < 60 && b < 60; }

// The button's globe: its sea blue (3F8FE0) between its white lines.
bool ButtonSea(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - 63) < 12 && std::abs(g - 143) < 12 && std::abs(b - 224) < 12;
}

TEST_F(LanguageRoadTest, APlayerPicksEnglishOnTheTitleAndTheTitleAsksForARestartInEnglish) {
  using stage::util::Language;
  LayStore(StartingStore());
  std::map<int32_t, std::u16string> tops;
  int32_t title = -1, sea = -1, debugLines = -1, pastTheEdge = -1, besideTheButton = -1;
  std::u16string restart, chooserFirst, chooserSecond, japaneseYes;
  bool japaneseKept = false;
  std::optional<std::pair<int32_t, int32_t>> button;
  Player player;
  // The run is the development configuration: the title's debug lines, which
  // must stand clear of the language button, are drawn only there.
  development_ = true;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    tops[title] = top;
    if (title == 20) {
      japaneseYes = Language::TranslateText(u"はい", true).OrEmpty();
      button = AreaCentre(game::LanguageForm::TOUCH_VALUE);
      const auto p = host.Device()->ReadScreen();
      KeepCapture(p, "language-title.png");
      // The debug lines stand right-aligned under the logo, inside the
      // screen, and nothing of them over the button's rows left of it
      // (the button and its red NEW mark stand clear).
      debugLines = CountPixels(p, p.width / 2, 150, p.width - 3, 232, OutlineRed);
      pastTheEdge = CountPixels(p, p.width - 3, 40, p.width, 232, OutlineRed);
      if (button) {
        sea =
            CountPixels(p, button->first - 16, button->second - 16, button->first + 16, button->second + 16, ButtonSea);
        besideTheButton = CountPixels(p, p.width / 2, 0, button->first - 24, 120, OutlineRed);
      }
    }
    // The chooser, and Japanese (the pack in use) chosen again.
    player.ClickArea(30, title, game::LanguageForm::TOUCH_VALUE);
    if (title == 55) {
      KeepCapture(host.Device()->ReadScreen(), "language-chooser.png");
      const auto list = game::LanguageForm::BuildList();
      if (list.size() >= 2) chooserFirst = list[0].first.OrEmpty(), chooserSecond = list[1].first.OrEmpty();
    }
    player.Key(60, title, SDLK_RETURN);
    if (title == 100)
      japaneseKept =
          Language::Japanese() && game::LanguageForm::CurrentPackFile() == stage::util::LanguageStartup::ARDEL_JAPANESE;
    // Opened again and left by Escape.
    player.ClickArea(120, title, game::LanguageForm::TOUCH_VALUE);
    player.Key(150, title, SDLK_ESCAPE);
    // Opened again: Down and Return pick English.
    player.ClickArea(200, title, game::LanguageForm::TOUCH_VALUE);
    player.Key(230, title, SDLK_DOWN);
    player.Key(250, title, SDLK_RETURN);
    if (title == 280) {
      KeepCapture(host.Device()->ReadScreen(), "language-restart.png");
      restart = Language::TranslateText(u"ゲームを再起動して下さい。", true).OrEmpty();
    }
    player.Key(300, title, SDLK_RETURN);
    if (title == 600) host.Quit();
  });
  ASSERT_TRUE(button.has_value()) << "the title drew the language button";
  EXPECT_GT(sea, 100) << "the button's face is drawn where its touch area is";
  EXPECT_GT(debugLines, 100) << "the debug lines are drawn within the screen";
  EXPECT_EQ(pastTheEdge, 0) << "nothing of them runs past the right edge";
  EXPECT_EQ(besideTheButton, 0) << "no debug line runs over the language button's rows";
  EXPECT_EQ(String(tops[50]).ToUtf8(), "LanguageSelectForm") << "the click opened the chooser";
  EXPECT_EQ(String(chooserFirst).ToUtf8(), "日本語");
  EXPECT_EQ(String(chooserSecond).ToUtf8(), "English");
  EXPECT_EQ(String(tops[90]).ToUtf8(), "TitleForm") << "the pack in use: no restart asked";
  EXPECT_TRUE(japaneseKept);
  EXPECT_EQ(String(tops[140]).ToUtf8(), "LanguageSelectForm");
  EXPECT_EQ(String(tops[190]).ToUtf8(), "TitleForm") << "Escape: closed without a choice";
  EXPECT_EQ(String(tops[280]).ToUtf8(), "SubFormDialogOKSub") << "the title asks for a restart";
  EXPECT_EQ(String(restart).ToUtf8(), "Please restart the game.");
  EXPECT_LT(title, 600) << "the notice's OK ends the run";
  // The choice is stored for the next start.
  EXPECT_EQ(Language::GetLanguagePackFile().ToUtf8(), String(stage::util::LanguageStartup::ARDEL_ENGLISH).ToUtf8());
  std::ifstream prefs(folder_ / "prefs.txt");
  const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("_language_pack\t*English"), std::string::npos) << stored;
  EXPECT_EQ(String(japaneseYes).ToUtf8(), "はい") << "in Japanese the texts stand as they are";

  // The next start on the same data folder, with the translator, the quit
  // flag, the replay tool and the host's layers as a new process has them:
  // the stored choice is applied and the texts are English.
  stage::util::LanguageStartup::InitStaticFields();
  java::lang::JThread::abort_.store(false);
  stage::ui::ActionReplay::Reset();
  stage::ui::Offscreen::DisposeAll();
  ASSERT_EQ(Language::TranslateText(u"はい", true).ToUtf8(), "はい") << "nothing kept from the first start";
  int32_t again = -1;
  std::u16string yes, quit, packAgain;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (again < 0 && top != u"TitleForm") return;
    if (++again == 5) {
      yes = Language::TranslateText(u"はい", true).OrEmpty();
      quit = Language::TranslateText(u"終了", true).OrEmpty();
      packAgain = game::LanguageForm::CurrentPackFile().OrEmpty();
      KeepCapture(host.Device()->ReadScreen(), "language-title-english.png");
      host.Quit();
    }
  });
  EXPECT_EQ(again, 5) << "the second start reached its title";
  EXPECT_EQ(String(packAgain).ToUtf8(), String(stage::util::LanguageStartup::ARDEL_ENGLISH).ToUtf8());
  EXPECT_EQ(String(yes).ToUtf8(), "Yes");
  EXPECT_EQ(String(quit).ToUtf8(), "Quit");
}

}  // namespace language_road

namespace language_road {

// The language button by the keys, as every other title button: from the
// start button, where the title puts its focus, the up arrow walks the focus
// to the language button at the top right, Return opens the chooser there
// and Escape leaves it; the down arrow walks back to the start button.
TEST_F(LanguageRoadTest, TheKeysReachTheLanguageButtonAndOpenTheChooser) {
  LayStore(StartingStore());
  int32_t title = -1;
  std::map<int32_t, int32_t> focus;
  std::map<int32_t, std::u16string> tops;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    tops[title] = top;
    if (auto t = Top<game::TitleForm>(); t && t->TitleSub()) focus[title] = t->TitleSub()->KeyFocus_().GetFocusUId();
    player.Key(30, title, SDLK_UP);
    player.Key(50, title, SDLK_RETURN);
    player.Key(100, title, SDLK_ESCAPE);
    player.Key(150, title, SDLK_DOWN);
    if (title == 180) host.Quit();
  });
  EXPECT_EQ(focus[20], game::SubFormTitle::START_UID) << "the title's focus starts on its start button";
  EXPECT_EQ(focus[45], game::SubFormTitle::LANGUAGE_UID) << "the up arrow reaches the language button";
  EXPECT_EQ(String(tops[80]).ToUtf8(), "LanguageSelectForm") << "Return on it opens the chooser";
  EXPECT_EQ(String(tops[130]).ToUtf8(), "TitleForm") << "Escape leaves the chooser";
  EXPECT_EQ(focus[170], game::SubFormTitle::START_UID) << "the down arrow walks back to the start button";
}

}  // namespace language_road
