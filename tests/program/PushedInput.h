// A player's input pushed into the host's SDL queue during a whole-program
// run without a replay (the live mouse and keyboard), and the store the run
// starts from laid in its data folder.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/io/stream/InputStream.h"
#include "framework/text/LanguageStartup.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/MenuBase.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/hud/MenuSub.h"
#include "game/main/BootForm.h"
#include "game/main/SubFormBoot.h"
#include "game/map/Map.h"
#include "game/services/LanguageForm.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/town/GameForm.h"
#include "tests/program/ContinueRun.h"

namespace ardel::testing::pushed {

using replay::ContinueTaps;
using replay::RecordFile;

// A left button event; `clicks` counts a press's place in a run of quick
// clicks as SDL does (2: a double-click's second press).
inline void PushMouse(Uint32 type, int32_t x, int32_t y, uint8_t clicks = 1) {
  SDL_Event e{};
  e.type = type;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = clicks;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}
inline void PushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}
// The window opened under the pointer resting at (x, y) of its pixels, as
// a real window learns it: SDL's entry of the pointer into the window and
// the motion to the pointer's place that comes with it (relative move 0).
inline void PushPointerResting(int32_t x, int32_t y) {
  SDL_Event enter{};
  enter.type = SDL_WINDOWEVENT;
  enter.window.event = SDL_WINDOWEVENT_ENTER;
  SDL_PushEvent(&enter);
  SDL_Event place{};
  place.type = SDL_MOUSEMOTION;
  place.motion.x = x, place.motion.y = y;
  SDL_PushEvent(&place);
}
// The pointer moved by the player to (x, y) of the window's pixels.
inline void PushPointerMove(int32_t x, int32_t y, int32_t dx = 1, int32_t dy = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y;
  e.motion.xrel = dx, e.motion.yrel = dy;
  SDL_PushEvent(&e);
}
// Text typed into the text-entry panel, as the host's text event brings it.
inline void PushTyped(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
  SDL_PushEvent(&e);
}

// The rectangle [x0, x1) x [y0, y1) of the touch area of `value` drawn this
// frame, in the window's pixels (none: not drawn).
struct AreaRect {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
inline std::optional<AreaRect> AreaBox(int32_t value) {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components()) {
    if (c->value == value) return AreaRect{c->x * s, c->y * s, (c->x + c->width) * s, (c->y + c->height) * s};
  }
  return std::nullopt;
}

// The centre of the touch area of `value` drawn this frame, in the window's
// pixels (none: not drawn).
inline std::optional<std::pair<int32_t, int32_t>> AreaCentre(int32_t value) {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components()) {
    if (c->value == value) return std::make_pair((c->x + c->width / 2) * s, (c->y + c->height / 2) * s);
  }
  return std::nullopt;
}

// The point of a list's first row on screen: 12 below the top of the
// tallest touch area drawn this frame (a list takes its touches over its
// whole area), across its middle, in the window's pixels.
inline std::optional<std::pair<int32_t, int32_t>> TallestAreaFirstRow() {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  std::optional<std::pair<int32_t, int32_t>> best;
  int32_t tallest = 0;
  for (const auto& c : view->Components()) {
    if (c->height <= tallest) continue;
    tallest = c->height;
    best = std::make_pair((c->x + c->width / 2) * s, (c->y + 12) * s);
  }
  return best;
}

// A script of player inputs keyed by frames counted from a start, or
// pressed as the screens ask (Frame each frame, Press when Idle). Every
// click and key is held three frames.
class Player {
 public:
  static constexpr int32_t kHeld = 3;
  // A click held at a point.
  void Click(int32_t at, int32_t now, int32_t x, int32_t y) {
    if (now == at) PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    if (now == at + kHeld) PushMouse(SDL_MOUSEBUTTONUP, x, y);
  }
  // A click on the area of `value`, found when the click starts.
  void ClickArea(int32_t at, int32_t now, int32_t value) {
    if (now == at) {
      found_ = AreaCentre(value);
      if (found_) PushMouse(SDL_MOUSEBUTTONDOWN, found_->first, found_->second);
    }
    if (now == at + kHeld && found_) PushMouse(SDL_MOUSEBUTTONUP, found_->first, found_->second);
  }
  void Key(int32_t at, int32_t now, SDL_Keycode key) {
    if (now == at) PushKey(key, true);
    if (now == at + kHeld) PushKey(key, false);
  }

  // The frame now: a key pressed by Press is let go once held.
  void Frame(int32_t now) {
    now_ = now;
    if (now == upAt_) PushKey(held_, false), upAt_ = -1;
  }
  // Whether the last Press's `gap` frames have passed.
  bool Idle() const { return now_ >= busyUntil_; }
  // Presses `key` now; the next one waits `gap` frames.
  void Press(SDL_Keycode key, int32_t gap = 12) {
    PushKey(key, true);
    held_ = key, upAt_ = now_ + kHeld, busyUntil_ = now_ + gap;
  }

 private:
  std::optional<std::pair<int32_t, int32_t>> found_;
  int32_t now_ = 0, upAt_ = -1, busyUntil_ = 0;
  SDL_Keycode held_ = SDLK_UNKNOWN;
};

// The development configuration's speed-up as a player holds it: the digit
// key 4 kept down while the town runs five logic passes a drawn frame, let
// go when the road no longer waits for the game's clock. Only a run of the
// development configuration (ProgramReplayTest::development_) speeds up.
class SpeedUp {
 public:
  void Hold(bool on) {
    if (on == held_) return;
    PushKey(SDLK_4, on);
    held_ = on;
  }

 private:
  bool held_ = false;
};

// The frame `p` written as `name` into the folder ARDEL_KEEP_CAPTURE names,
// for a person to look at (nothing without it, nor for a frame never read).
inline void KeepCapture(const stage::ui::RgbaPixels& p, const std::string& name) {
  if (p.width <= 0) return;
  if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"))
    platform::StbImageCodec().WritePng(p, String::FromUtf8(std::string(keep) + "/" + name));
}

// A list of a saved record's blob (its count, then each object), read back
// as the game reads it.
template <class T>
std::vector<std::shared_ptr<T>> SavedList(const ByteArray& blob) {
  java::io::ByteArrayInputStream in(blob);
  const int32_t n = stage::util::StreamUtil::ReadInt(in);
  std::vector<std::shared_ptr<T>> out;
  for (int32_t i = 0; i < n; ++i) {
    auto o = std::make_shared<T>();
    o->T::Deserialize(in);
    out.push_back(std::move(o));
  }
  return out;
}

// The maps of a saved record, read back as the game reads them.
inline std::vector<std::shared_ptr<Map>> SavedMaps(const ByteArray& record) {
  const stage::util::Property save = AppData::LoadGameSave(record);
  std::vector<std::shared_ptr<Map>> maps;
  java::io::ByteArrayInputStream in(save.bins[AppData::SAVEB_MAP]);
  const int32_t n = stage::util::StreamUtil::ReadInt(in);
  for (int32_t i = 0; i < n; ++i) {
    auto m = std::make_shared<Map>();
    m->Deserialize(in);
    maps.push_back(m);
  }
  java::io::ByteArrayInputStream fin(save.bins[AppData::SAVEB_MAP_FINAL]);
  (void)stage::util::StreamUtil::ReadInt(fin);
  for (const auto& m : maps) m->FinalDeserialize(fin);
  return maps;
}

// The pixels of [x0, x1) x [y0, y1) of `p` (clipped to the frame) that
// `is(r, g, b)` picks.
template <class Is>
int32_t CountPixels(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Is is) {
  int32_t n = 0;
  for (int32_t y = std::max(y0, 0); y < std::min(y1, p.height); ++y)
    for (int32_t x = std::max(x0, 0); x < std::min(x1, p.width); ++x) {
      const size_t i = p.Offset(x, y);
      n +=
          is(static_cast<uint8_t>(p.data[i]), static_cast<uint8_t>(p.data[i + 1]), static_cast<uint8_t>(p.data[i + 2]));
    }
  return n;
}

// The record files of the data folder's store, by name.
inline std::map<std::string, std::vector<uint8_t>> StoreFiles(const fs::path& folder) {
  std::map<std::string, std::vector<uint8_t>> out;
  if (fs::is_directory(folder / "rs"))
    for (replay::RecordFile& f : replay::RecordFilesIn(folder / "rs")) out[f.name] = std::move(f.bytes);
  return out;
}

// The form on top of the form stack (none before the first).
inline stage::form::FormBase* TopForm() {
  auto manager = FormManager::GetInstance();
  return manager ? manager->GetTopForm().get() : nullptr;
}

// What the screen's shown key focus stands on: a button by its uid, a row
// of a list ("row N") or a tab ("tab N"); empty while no focus shows.
inline std::string FocusedOn(game::SubFormEx& screen) {
  using RuDoviRediro::ScrollList;
  const auto& focus = screen.KeyFocus_();
  if (!focus.isVisible_ || !focus.RectFocus()) return {};
  const RuDoviRediro::KeyFocusRect& r = *focus.RectFocus();
  if (!r.scrollList_) return std::to_string(r.uId_);
  if (r.scrollListElementId_ >= 0) return "row " + std::to_string(r.scrollListElementId_);
  const ScrollList& list = *r.scrollList_;
  if (list.KeyFocusMode() == ScrollList::KEY_FOCUS_MODE::TAB) return "tab " + std::to_string(list.SelectingTabId());
  return "row " + std::to_string(list.KeyFocusId());
}

// The form on top as a `T` (none when another is on top).
template <class T>
std::shared_ptr<T> Top() {
  return std::dynamic_pointer_cast<T>(FormManager::GetInstance()->GetTopForm());
}

// The menu's save as a player makes it by keys from the town: "M" opens the
// main menu, its left soft key "セーブ" saves (the saving notice takes the
// menu's place) and Return closes the notice once it says the save is done.
// The town stands still while the menu and the notice are on top. Asked
// every frame; each key waits until its screen has stood `kSettle` frames.
class KeySave {
 public:
  static constexpr int32_t kSettle = 10;
  // This frame's step, the save wanted from the first frame `start` holds
  // on. True on the one frame the notice first says the save is done: the
  // saved record, and the town as it was saved, read then.
  bool Frame(bool start = true) {
    started_ = started_ || start;
    if (!started_) return false;
    keys_.Frame(++now_);
    stage::form::FormBase* top = TopForm();
    if (top != last_) last_ = top, on_ = 0;
    ++on_;
    if (done_) return false;
    const auto notice = Top<game::SubFormDialogSaveSub>();
    const bool finished = notice && notice->stat_ == game::SubFormDialogSaveSub::STAT::FINISH;
    const bool justSaved = finished && !saved_;
    saved_ = saved_ || finished;
    const bool town = dynamic_cast<game::GameForm*>(top) != nullptr;
    // Back in the town with the Return let go.
    done_ = saved_ && town && on_ > Player::kHeld;
    if (done_ || on_ < kSettle || !keys_.Idle()) return justSaved;
    if (town && !saved_) {
      keys_.Press(SDLK_m);
    } else if (dynamic_cast<game::MenuSub*>(top) != nullptr && !saved_) {
      keys_.Press(SDLK_LSHIFT);
    } else if (finished) {
      keys_.Press(SDLK_RETURN);
    }
    return justSaved;
  }
  // Whether the save has been wanted.
  bool Started() const { return started_; }
  // Whether the save is done and the town back on top.
  bool Done() const { return done_; }

 private:
  Player keys_;
  stage::form::FormBase* last_ = nullptr;
  int32_t now_ = 0, on_ = 0;
  bool started_ = false, saved_ = false, done_ = false;
};

// The visible entries of the main menu's column of `earlier` (the entries
// before the one a key walk aims at), as the menu shows them now.
inline int32_t MenuEntriesBefore(std::initializer_list<game::MenuSub::BUTTON_ID> earlier) {
  int32_t visible = 0;
  for (game::MenuSub::BUTTON_ID child : earlier) {
    const int32_t type = game::MenuSub::GetMenuType(child);
    for (const game::Menu::Item& item : game::Menu::LIST())
      if (item.type_ == type && game::Menu::IsView(item)) ++visible;
  }
  return visible;
}

// The keys from the menu's selection to `target` (one of a group's
// entries): up or down the first column to its group, right into the
// group's column, down to the entry and Return. Empty: the entry is not
// shown.
inline std::vector<SDL_Keycode> MenuKeysTo(RuDoviRediro::MenuBase& menu, RuDoviRediro::MENU_BUTTON_ID target) {
  using RuDoviRediro::MenuBase;
  constexpr SDL_Keycode D = SDLK_DOWN, U = SDLK_UP, R = SDLK_RIGHT, RET = SDLK_RETURN;
  std::vector<int32_t> shownGroups;
  int32_t group = -1, entry = -1;
  for (const auto& g : menu.listMenuButtons_) {
    if (!g->IsVisible) continue;
    int32_t shownEntries = 0;
    for (const auto& c : g->ListChildren) {
      if (!c->IsVisible) continue;
      if (c->ButtonId() == target) group = static_cast<int32_t>(shownGroups.size()), entry = shownEntries;
      ++shownEntries;
    }
    if (g->ButtonId() == target) group = static_cast<int32_t>(shownGroups.size());
    shownGroups.push_back(static_cast<int32_t>(g->ButtonId()));
  }
  if (group < 0) return {};
  // The first column's selection, counted among its shown buttons.
  const int32_t sel = MenuBase::selectingMenuButtonId_[0];
  int32_t at = 0;
  for (int32_t i = 0; i < sel && i < static_cast<int32_t>(menu.listMenuButtons_.size()); ++i)
    at += menu.listMenuButtons_[static_cast<size_t>(i)]->IsVisible ? 1 : 0;
  std::vector<SDL_Keycode> keys;
  for (; at < group; ++at) keys.push_back(D);
  for (; at > group; --at) keys.push_back(U);
  if (entry < 0) return keys.push_back(RET), keys;  // a button of the first column
  keys.push_back(R);
  for (int32_t i = 0; i < entry; ++i) keys.push_back(D);
  keys.push_back(RET);
  return keys;
}

// The opening of a road from a kept game: the title's start, slot 1 and
// "つづきから" clicked, then the town's frames counted from its first.
class ContinuedTown {
 public:
  // This frame's number in the town (1 on its first), or -1 while the
  // title and its lists still run; the run is ended after `giveUp` title
  // frames without a town.
  int32_t Frame(const std::u16string& top, platform::SdlHost& host, Player& player, int32_t giveUp = 600) {
    if (title_ < 0 && top != u"TitleForm") return -1;
    ++title_;
    player.Click(ContinueTaps::kTitleStart, title_, 320, 340);
    player.Click(ContinueTaps::kSlot, title_, 313, 198);
    player.Click(ContinueTaps::kContinue, title_, 320, 172);
    if (town_ < 0 && TownOpen(top)) town_ = 0;
    if (town_ < 0) {
      if (title_ == giveUp) host.Quit();
      return -1;
    }
    return ++town_;
  }
  // The town's frames so far (-1: not opened).
  int32_t Town() const { return town_; }

 private:
  // The town is open once it is on top, or once it lies under a screen that
  // is not the loading one (a kept game whose event opens a screen at once).
  static bool TownOpen(const std::u16string& top) {
    if (top == u"GameForm") return true;
    if (top == u"SubFormLoadingSub") return false;
    auto manager = FormManager::GetInstance();
    for (int32_t i = 0; manager && i < manager->GetFormsNum(); ++i) {
      if (dynamic_cast<game::GameForm*>(manager->GetForm(i).get()) != nullptr) return true;
    }
    return false;
  }

  int32_t title_ = -1, town_ = -1;
};

// The main menu opened by a click on "メニュー" at town frame 40 and walked
// by the keys to its inventory: down to the item column, into it, down
// past the `before` entries above "アイテム一覧" and into it. Answers the
// frame of the last key.
inline int32_t WalkToInventory(Player& player, int32_t town, int32_t before) {
  player.Click(40, town, 605, 452);
  int32_t at = 70;
  player.Key(at, town, SDLK_DOWN);
  player.Key(at += 8, town, SDLK_RIGHT);
  for (int32_t i = 0; i < before; ++i) player.Key(at += 8, town, SDLK_DOWN);
  player.Key(at += 8, town, SDLK_RIGHT);
  return at;
}

class PushedInputTest : public replay::ContinueRunTest {
 protected:
  // Runs a kept game from the title into its town (`ContinuedTown`); `each`
  // sees every frame of the town, whose number stands in `town` (left as it
  // is until the town opens; after the run, the last frame's). `options`
  // may change the host's options first, as for Play.
  void PlayTown(Player& player, int32_t& town,
                const std::function<void(const std::u16string& top, platform::SdlHost& host)>& each,
                const std::function<void(platform::HostOptions&)>& options = nullptr) {
    ContinuedTown opener;
    Play(
        [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
          const int32_t now = opener.Frame(top, host, player);
          if (now < 1) return;
          town = now;
          each(top, host);
        },
        options);
  }
  // A first start on which the player picks English with the title's
  // language button, Down and Return, and ends it with the restart
  // notice's OK; the next start is then in English, as a new process. On
  // an empty data folder (`noticeFirst`) the first-start notice is passed
  // by Return before the title.
  void ChooseEnglishOnTheTitle(bool noticeFirst = false) {
    int32_t title = -1, boot = 0;
    Player player, notice;
    Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
      if (noticeFirst && boot <= 30) {
        // The notice's frames counted from its first; its Return is let go
        // on the title that follows.
        auto sub = AppSetup::frmBoot_ ? AppSetup::frmBoot_->BootSub() : nullptr;
        if (boot > 0 || (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention))
          notice.Key(20, ++boot, SDLK_RETURN);
      }
      if (noticeFirst && boot <= 30 && title < 0) return;
      if (title < 0 && top != u"TitleForm") return;
      ++title;
      player.ClickArea(30, title, game::LanguageForm::TOUCH_VALUE);
      player.Key(60, title, SDLK_DOWN);
      player.Key(80, title, SDLK_RETURN);
      player.Key(130, title, SDLK_RETURN);
      if (title == 600) host.Quit();
    });
    ASSERT_LT(title, 600) << "the restart notice's OK ended the first start";
    stage::util::LanguageStartup::InitStaticFields();
    java::lang::JThread::abort_.store(false);
    stage::ui::ActionReplay::Reset();
    stage::ui::Offscreen::DisposeAll();
  }
  // The record files of `files` laid in the data folder's store, as the
  // program finds them at its start.
  void LayStore(const std::vector<RecordFile>& files) {
    fs::create_directories(folder_ / "rs");
    for (const RecordFile& f : files) {
      std::ofstream(folder_ / "rs" / f.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    }
  }
};

}  // namespace ardel::testing::pushed
