// The title's language button, as a player meets it: from a fresh data
// folder the title draws the button at its top right; a click opens the
// language form, whose chooser lists the built-in packs; Down and Return
// pick English, the title asks for a restart in English, and its OK ends
// the run. Started again in the same folder, the title's soft keys are
// English. Everything is done by SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/form/FormManagerBase.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "game/services/LanguageForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace language_road {

using LanguageRoadTest = PushedInputTest;

// The button's grey face (808080) and its white "LANG".
bool ButtonGrey(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - 0x80) < 12 && std::abs(g - 0x80) < 12 && std::abs(b - 0x80) < 12;
}

TEST_F(LanguageRoadTest, APlayerPicksEnglishOnTheTitleAndTheTitleIsEnglishAfterTheRestart) {
  using stage::util::Language;
  LayStore(StartingStore());
  std::map<int32_t, std::u16string> tops;
  int32_t title = -1, grey = -1;
  std::u16string restart, softLeft, softRight, chooserFirst, chooserSecond;
  std::optional<std::pair<int32_t, int32_t>> button;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    tops[title] = top;
    if (title == 20) {
      button = AreaCentre(game::LanguageForm::TOUCH_VALUE);
      const auto p = host.Device()->ReadScreen();
      KeepCapture(p, "language-title.png");
      if (button) {
        grey = CountPixels(p, button->first - 16, button->second - 16, button->first + 16, button->second + 16,
                           ButtonGrey);
      }
    }
    player.ClickArea(30, title, game::LanguageForm::TOUCH_VALUE);
    if (title == 55) {
      KeepCapture(host.Device()->ReadScreen(), "language-chooser.png");
      const auto list = game::LanguageForm::BuildList();
      if (list.size() >= 2) chooserFirst = list[0].first.OrEmpty(), chooserSecond = list[1].first.OrEmpty();
    }
    player.Key(60, title, SDLK_DOWN);
    player.Key(80, title, SDLK_RETURN);
    if (title == 110) {
      KeepCapture(host.Device()->ReadScreen(), "language-restart.png");
      restart = Language::TranslateText(u"ゲームを再起動して下さい。", true).OrEmpty();
    }
    player.Key(130, title, SDLK_RETURN);
    if (title == 400) host.Quit();
  });
  ASSERT_TRUE(button.has_value()) << "the title drew the language button";
  EXPECT_GT(grey, 100) << "the button's face is drawn where its touch area is";
  EXPECT_EQ(String(tops[50]).ToUtf8(), "LanguageSelectForm") << "the click opened the chooser";
  EXPECT_EQ(String(chooserFirst).ToUtf8(), "日本語");
  EXPECT_EQ(String(chooserSecond).ToUtf8(), "English");
  EXPECT_EQ(String(tops[110]).ToUtf8(), "SubFormDialogOKSub") << "the title asks for a restart";
  EXPECT_EQ(String(restart).ToUtf8(), "Please restart the game.");
  EXPECT_LT(title, 400) << "the notice's OK ends the run";

  // The same data folder started again: the title is English. What the
  // first run left set in the process is put back first (as at a run's end).
  stage::ui::ActionReplay::Reset();
  stage::ui::Offscreen::DisposeAll();
  java::lang::JThread::abort_.store(false);
  title = -1;
  int32_t frames = 0;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (++frames == 3000) host.Quit();
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    if (title == 20) {
      auto form = FormManager::GetInstance()->GetTopForm();
      softLeft = form->GetLeftSoftLabel().OrEmpty(), softRight = form->GetRightSoftLabel().OrEmpty();
      KeepCapture(host.Device()->ReadScreen(), "language-title-english.png");
      host.Quit();
    }
  });
  EXPECT_EQ(String(softLeft).ToUtf8(), "Site");
  EXPECT_EQ(String(softRight).ToUtf8(), "Quit");
  EXPECT_EQ(Language::GetLanguagePackFile().ToUtf8(), String(stage::util::LanguageStartup::ARDEL_ENGLISH).ToUtf8());
}

}  // namespace language_road
