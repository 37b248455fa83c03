// One quit question, the game's own: Escape on the title asks with the
// game's yes/no dialog "ゲームを終了します" (no framework dialog opens), NO
// goes back to the title and YES removes every form, which ends the run.
// In a continued town Escape asks the same question (the main menu's
// "設定" and "ゲーム終了" are a road of steps,
// roads/main-menu-settings-and-quit.toml). Everything is done by SDL
// events pushed into the host's queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/app/IApplication.h"
#include "framework/form/screens/DialogFormServices.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace quit_road {

constexpr int32_t kYes = 0x10000 | 0, kNo = 0x10000 | 1;

using QuitRoadTest = PushedInputTest;

// The titles of the modal (native) dialogs the run's dialog services were
// shown so far (read while the program runs: its services go with it).
std::vector<std::string> NativeDialogs() {
  std::vector<std::string> out;
  if (auto forms =
          std::dynamic_pointer_cast<stage::form::DialogFormServices>(Service<stage::ui::DialogServices>::Get()))
    if (auto native = std::dynamic_pointer_cast<stage::ui::ScriptedDialogServices>(forms->Native()))
      for (const auto& d : native->ShownDialogs()) out.push_back(d.title.ToUtf8() + "/" + d.message.ToUtf8());
  return out;
}

TEST_F(QuitRoadTest, EscapeOnTheTitleAsksWithTheGamesOwnDialogWhoseYesEndsTheGame) {
  LayStore(StartingStore());
  std::map<int32_t, std::u16string> tops;
  bool frameworkDialog = false, emptied = false;
  std::vector<std::string> native;
  int32_t title = -1, yesAt = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    tops[title] = top;
    frameworkDialog = frameworkDialog || stage::ui::Dialog::Current() != nullptr;
    native = NativeDialogs();
    player.Key(30, title, SDLK_ESCAPE);
    player.ClickArea(60, title, kNo);
    player.Key(90, title, SDLK_ESCAPE);
    player.ClickArea(120, title, kYes);
    if (title == 120) yesAt = title;
    if (title > 120 && FormManager::GetInstance()->GetFormsNum() == 0) emptied = true;
    if (title == 300) host.Quit();
  });
  EXPECT_FALSE(frameworkDialog) << "no framework dialog opens";
  EXPECT_TRUE(native.empty()) << "a modal system window asked: " << (native.empty() ? "" : native.front());
  EXPECT_EQ(String(tops[55]).ToUtf8(), "SubFormDialogSub") << "Escape asks with the game's dialog";
  EXPECT_EQ(String(tops[85]).ToUtf8(), "TitleForm") << "NO goes back to the title";
  EXPECT_EQ(String(tops[115]).ToUtf8(), "SubFormDialogSub");
  EXPECT_GE(yesAt, 0);
  EXPECT_LT(title, 300) << "YES ends the run";
  EXPECT_TRUE(emptied || title < 300) << "every form removed";
}

// Escape in the town with nothing open asks once, with the game's own
// dialog and no modal system window; its keys start on "いいえ", so a
// Return pressed after Escape keeps the game. A second Escape and "はい"
// clicked end the run.
TEST_F(QuitRoadTest, EscapeInTheTownAsksOnceWithTheGamesDialogWhoseFirstFocusIsNo) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, size_t> dialogsOnStack;
  std::vector<std::string> native;
  int32_t town = -1;
  bool ended = false;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    size_t n = 0;
    for (int32_t i = 0; i < FormManager::GetInstance()->GetFormsNum(); ++i)
      if (dynamic_cast<SubFormDialogSub*>(FormManager::GetInstance()->GetForm(i).get())) ++n;
    dialogsOnStack[town] = n;
    native = NativeDialogs();
    player.Key(40, town, SDLK_ESCAPE);
    player.Key(80, town, SDLK_RETURN);
    player.Key(160, town, SDLK_ESCAPE);
    player.ClickArea(200, town, kYes);
    if (town > 200 && FormManager::GetInstance()->GetFormsNum() == 0) ended = true;
    if (town == 400) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_TRUE(native.empty()) << "a modal system window asked: " << (native.empty() ? "" : native.front());
  EXPECT_EQ(String(tops[75]).ToUtf8(), "SubFormDialogSub") << "Escape asks with the game's dialog";
  EXPECT_EQ(dialogsOnStack[75], 1u) << "one question";
  EXPECT_EQ(String(tops[110]).ToUtf8(), "GameForm") << "Return answers いいえ: the town goes on";
  EXPECT_EQ(dialogsOnStack[110], 0u) << "no second question";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "GameForm");
  EXPECT_EQ(String(tops[195]).ToUtf8(), "SubFormDialogSub");
  EXPECT_TRUE(ended || town < 400) << "はい ends the game";
}

// The main menu's "ゲーム終了", chosen by keys ("M", the arrows to the
// entry, Return), asks the same quit question as Escape, on its own with
// no modal system window, and its keys start on "いいえ": a Return pressed
// by habit keeps the game and closes the question.
TEST_F(QuitRoadTest, TheMenusQuitEntryAsksTheOneQuitQuestionWhoseFirstFocusIsNo) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::string asked;
  std::vector<std::string> native;
  std::vector<SDL_Keycode> path;
  int32_t town = -1, since = 0, answeredAt = -1;
  size_t dialogs = 0;
  const void* last = nullptr;
  Player player, keys;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    keys.Frame(town);
    tops[town] = top;
    stage::form::FormBase* form = TopForm();
    since = form == last ? since + 1 : 0;
    last = form;
    native = NativeDialogs();
    if (town > 400 || (answeredAt > 0 && town == answeredAt + 30)) return host.Quit();
    if (!keys.Idle() || answeredAt > 0) return;
    if (top == u"GameForm" && since >= 30 && path.empty()) return keys.Press(SDLK_m);
    if (auto* menu = dynamic_cast<RuDoviRediro::MenuBase*>(form); menu && since >= 8) {
      if (path.empty()) {
        path = MenuKeysTo(*menu, RuDoviRediro::MENU_BUTTON_ID::TERMINATE_GAME);
        std::reverse(path.begin(), path.end());
      }
      if (path.empty()) return host.Quit();
      const SDL_Keycode k = path.back();
      path.pop_back();
      return keys.Press(k, 6);
    }
    if (auto dialog = Top<SubFormDialogSub>(); dialog && since == 20) {
      asked = dialog->msg_.ToUtf8();
      for (int32_t i = 0; i < FormManager::GetInstance()->GetFormsNum(); ++i)
        dialogs += dynamic_cast<SubFormDialogSub*>(FormManager::GetInstance()->GetForm(i).get()) != nullptr;
      answeredAt = town;
      keys.Press(SDLK_RETURN);
    }
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_GT(answeredAt, 0) << "the menu's quit entry asked a question";
  EXPECT_EQ(asked, MyFormBase::LT(u"ゲームを終了します").ToUtf8()) << "the quit question";
  EXPECT_EQ(dialogs, 1u) << "one question";
  EXPECT_TRUE(native.empty()) << "a modal system window asked: " << (native.empty() ? "" : native.front());
  EXPECT_EQ(String(tops[answeredAt + 20]).ToUtf8(), "GameForm") << "Return answers いいえ: the town goes on";
  EXPECT_EQ(town, answeredAt + 30) << "the game went on after the Return";
}

// A request for the yes/no dialog by its name is that dialog with the
// request's text (or, with a number, that record of the dialog table), not
// the quit question: its "はい" reports 0 to the request's answer and the
// town stays; "いいえ" reports 1.
TEST_F(QuitRoadTest, TheYesNoDialogAskedByNameShowsTheRequestsQuestionAndReportsItsAnswer) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, std::string> shown;
  std::vector<int64_t> answers;
  std::string recordText;
  int32_t town = -1;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (auto dialog = Top<SubFormDialogSub>()) shown[town] = dialog->msg_.ToUtf8();
    auto note = [&answers](const std::vector<int64_t>& numbers, const String&) {
      answers.push_back(numbers.empty() ? -1 : numbers.front());
    };
    if (town == 40) {
      ScreenRequest ask{String(u"SubFormDialogSub"), {}, String(u"橋を架けますか")};
      ask.answer = note;
      ScriptScreenServices::Get()->Push(ask);
    }
    player.ClickArea(80, town, kYes);
    if (town == 120) {
      recordText = MyFormBase::LT(CommonScreenServices::Get()->GetDialogRecord(2).text, String()).ToUtf8();
      ScreenRequest ask{String(u"SubFormDialogSub"), {2}, String()};
      ask.answer = note;
      ScriptScreenServices::Get()->Push(ask);
    }
    player.ClickArea(160, town, kNo);
    if (town == 220) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(shown[70], "橋を架けますか") << "the request's text";
  EXPECT_EQ(String(tops[110]).ToUtf8(), "GameForm") << "はい leaves the town standing";
  EXPECT_EQ(shown[150], recordText) << "the dialog table's record";
  EXPECT_EQ(String(tops[200]).ToUtf8(), "GameForm");
  EXPECT_EQ(answers, (std::vector<int64_t>{0, 1}));
}

}  // namespace quit_road

namespace quit_road {

// The window events a switch of full screen brings where no window manager
// gives the focus back: the window loses its focus, and the keys keep
// coming to it.
void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}
void PushAltKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = KMOD_LALT;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// Alt+Return in the town, the window's focus lost with the switch, then
// Escape: the game's quit question, as without the switch; its いいえ by
// Return keeps the town.
TEST_F(QuitRoadTest, EscapeAfterAltReturnAsksTheQuitQuestionThoughTheWindowLostItsFocus) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  int32_t town = -1;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 40) PushAltKey(SDLK_LALT, true), PushAltKey(SDLK_RETURN, true);
    if (town == 43) {
      PushAltKey(SDLK_RETURN, false), PushKey(SDLK_LALT, false);
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
      e.window.data1 = 1024, e.window.data2 = 768;
      SDL_PushEvent(&e);
      PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    }
    player.Key(80, town, SDLK_ESCAPE);
    player.Key(130, town, SDLK_RETURN);
    // The same over the main menu: Escape closes it.
    player.Key(180, town, SDLK_m);
    if (town == 240) PushAltKey(SDLK_LALT, true), PushAltKey(SDLK_RETURN, true);
    if (town == 243)
      PushAltKey(SDLK_RETURN, false), PushKey(SDLK_LALT, false), PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    player.Key(280, town, SDLK_ESCAPE);
    if (town == 330) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[70]).ToUtf8(), "GameForm") << "Alt+Return is no Return for the game";
  EXPECT_EQ(String(tops[120]).ToUtf8(), "SubFormDialogSub") << "Escape after Alt+Return asks the quit question";
  EXPECT_EQ(String(tops[165]).ToUtf8(), "GameForm") << "its いいえ keeps the town";
  EXPECT_EQ(String(tops[270]).ToUtf8(), "MenuSub");
  EXPECT_EQ(String(tops[320]).ToUtf8(), "GameForm") << "Escape after Alt+Return closes the menu";
}

// Alt+Return over the main menu, the switch reported as some window
// managers bring it: the window unmapped and mapped again (hidden and
// minimised, then shown), its focus lost, its size changed, and no restore.
// The game pauses at the minimise; Escape, which a minimised window would
// never get, ends the pause and closes the menu.
TEST_F(QuitRoadTest, EscapeAfterAltReturnReportedAsAMinimiseWithoutARestoreClosesTheMenu) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  int32_t town = -1;
  bool pausedAtTheMinimise = false, pausedAfterEscape = true;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    player.Key(40, town, SDLK_m);
    if (town == 80) PushAltKey(SDLK_LALT, true), PushAltKey(SDLK_RETURN, true);
    if (town == 83) {
      PushAltKey(SDLK_RETURN, false), PushKey(SDLK_LALT, false);
      PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
      PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
      PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
      PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
      e.window.data1 = 1024, e.window.data2 = 768;
      SDL_PushEvent(&e);
    }
    auto* app = stage::ui::IApplication::GetCurrentApp();
    if (town == 110) pausedAtTheMinimise = app && app->IsPause();
    player.Key(130, town, SDLK_ESCAPE);
    if (town == 180) {
      pausedAfterEscape = app && app->IsPause();
      host.Quit();
    }
  });
  ASSERT_GE(town, 180) << "the continued town ran";
  EXPECT_EQ(String(tops[70]).ToUtf8(), "MenuSub");
  EXPECT_EQ(String(tops[120]).ToUtf8(), "MenuSub") << "the switch closes nothing";
  EXPECT_TRUE(pausedAtTheMinimise) << "the reported minimise pauses the game";
  EXPECT_EQ(String(tops[175]).ToUtf8(), "GameForm") << "Escape after the switch closes the menu";
  EXPECT_FALSE(pausedAfterEscape) << "the key ended the pause";
}

}  // namespace quit_road
