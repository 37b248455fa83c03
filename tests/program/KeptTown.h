// A town the kept second road's player left, continued from the title and
// played on by SDL events pushed into the host's queue: the store the game
// itself wrote before one of the road's later sessions, and a player that
// answers each screen as it settles (the notices tapped away, the screens a
// test cares about by its own answers).
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/Data.h"
#include "game/forms/templates/MenuBase.h"
#include "game/hud/SubFormTalk.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"

namespace ardel::testing::pushed {

using replay::ReadFile;

// The sessions of the second road recorded so far (3 up to this one).
constexpr int32_t kLastKeptSession = 38;

// The record files a kept session of the second road starts from, as its
// recording carries them after its passes.
inline std::vector<RecordFile> KeptSessionStore(int32_t session) {
  return replay::ParseReplay(
             ReadFile(fs::path(ARDEL_GOLDEN_DIR) / ("second-road-year-" + std::to_string(session) + ".bin")))
      .files;
}

inline std::string TopName() {
  auto* top = TopForm();
  return top ? String(top->GetTypeName().OrEmpty()).ToUtf8() : std::string("-");
}

// The player of a continued town: each frame it notes the screen on top;
// a screen that has stood `settle` frames is answered by its entry of
// `answers` (again every 40 frames while it stays), else by the closers
// below; the town itself by `inTown`.
class EventPlayer {
 public:
  using Answer = std::function<void(EventPlayer&)>;
  std::map<std::string, Answer> answers;
  Answer inTown;
  // Each screen's first frame on top, and each talk's text as it showed.
  std::map<std::string, int32_t> opened;
  std::vector<std::string> talks;
  int32_t settle = 30;

  void Frame(int32_t town) {
    now_ = town;
    const std::string top = TopName();
    if (top != last_) {
      if (!opened.count(top)) opened[top] = town;
      if (std::getenv("ARDEL_REPLAY_TRACE_EVENTS")) {
        const AppData& d = AppData::GetInstance();
        std::cout << town << " " << top << " y" << d.GetYear() << " m" << d.GetMonth() << " h" << d.GetHour()
                  << std::endl;
      }
      last_ = top, on_ = 0;
    }
    ++on_;
    if (auto* talk = dynamic_cast<SubFormTalkSub*>(TopForm())) {
      const std::string text = talk->talkText_.ToUtf8();
      if (talks.empty() || talks.back() != text) talks.push_back(text);
    }
    if (town == upAt_) PushMouse(SDL_MOUSEBUTTONUP, upX_, upY_);
    if (town == keyUpAt_) PushKey(key_, false);
    if (town < busyUntil_ || on_ < settle || (on_ - settle) % 40 != 0) return;
    if (const auto a = answers.find(top); a != answers.end()) {
      a->second(*this);
    } else if (top == "GameForm") {
      if (inTown) inTown(*this);
    } else if (const auto c = kClosers.find(top); c != kClosers.end()) {
      Click(c->second.first, c->second.second);
    } else if (top != "MenuSub") {
      // Any other screen: a tap on its middle, its "戻る", its "OK", a
      // reward's "受け取る" and a "戻る" at the left, in turn.
      static const std::pair<int32_t, int32_t> kTries[] = {{320, 240}, {605, 452}, {320, 360}, {318, 313}, {25, 452}};
      const auto& t = kTries[((on_ - settle) / 40) % 5];
      std::cout << "unknown screen " << top << " tapped at " << t.first << "," << t.second << std::endl;
      Click(t.first, t.second);
    }
  }
  // A click held three frames.
  void Click(int32_t x, int32_t y) {
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    upAt_ = now_ + 3, upX_ = x, upY_ = y, busyUntil_ = now_ + 10;
  }
  bool ClickArea(int32_t value) {
    const auto c = AreaCentre(value);
    if (c) Click(c->first, c->second);
    return c.has_value();
  }
  void Key(SDL_Keycode key) {
    PushKey(key, true);
    key_ = key, keyUpAt_ = now_ + 3, busyUntil_ = now_ + 10;
  }
  // The frames the screen on top has stood.
  int32_t On() const { return on_; }
  int32_t Now() const { return now_; }

 private:
  // The notices a player taps away wherever they open, and where: a talk's
  // page, a reward's "受け取る", a new resident's "OK", a new building's
  // celebration, a mission's completion, and the screens "戻る" closes.
  // clang-format off
  inline static const std::map<std::string, std::pair<int32_t, int32_t>> kClosers = {
      {"SubFormTalkSub", {320, 300}},          {"SubFormGetSub", {318, 313}},
      {"SubFormNewCitizenSub", {415, 418}},    {"SubFormNewBuildingSub", {320, 300}},
      {"SubFormMissionCompleteSub", {320, 300}}, {"SubFormFeverSub", {605, 452}},
      {"SubFormGetRentMoneySub", {605, 452}},   {"SubFormTouristInfoSub", {605, 452}},
      {"SubFormNewPreCitizenSub", {320, 300}},  {"SubFormPreCitizenSatisfactionMaxSub", {320, 300}},
      {"SubFormNewsSub", {320, 240}},           {"SubFormYearlyEventSub", {40, 240}},
      {"SubFormHighScoreSub", {40, 240}},
  };
  // clang-format on
  std::string last_;
  int32_t now_ = 0, on_ = 0, upAt_ = -1, upX_ = 0, upY_ = 0, keyUpAt_ = -1, busyUntil_ = 0;
  SDL_Keycode key_ = SDLK_UNKNOWN;
};

// Whether a talk shown held `part`.
inline bool Told(const EventPlayer& player, const std::string& part) {
  for (const std::string& t : player.talks)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// A cell's centre on the window (640 x 480), as the town draws it now (a
// raised cell's centre already stands higher by its layer's height).
inline std::pair<int32_t, int32_t> OnWindow(const POS& p) {
  const GameForm* town = GameForm::current_;
  const MapChip& c = town->map_->GetChip(p.X, p.Y);
  return {(c.GetCenterX() - town->camX_) * 640 / town->GetGameWidth(),
          (c.GetCenterY() - town->camY_) * 480 / town->GetGameHeight()};
}
inline bool WellInView(const std::pair<int32_t, int32_t>& at) {
  return at.first >= 120 && at.first <= 520 && at.second >= 150 && at.second <= 380;
}

// Whether the town's cursor stands on `b`'s lot (where a select opens it).
inline bool OnLot(const MapBuilding& b) {
  const POS c = GameForm::current_->curCelPos_;
  const int32_t s = b.GetSize();
  return c.X <= b.pos_->X && c.X >= b.pos_->X - s && c.Y <= b.pos_->Y && c.Y >= b.pos_->Y - s;
}
// The arrow that moves the town's cursor (a point on its ground) towards
// the middle of the cell `target`; a cell is twice as wide as it is tall.
inline SDL_Keycode ArrowTowards(const POS& target) {
  const MapChip& c = GameForm::current_->map_->GetChip(target);
  const AppData& app = AppData::GetInstance();
  const int32_t dx = c.GetCenterX() - app.SaveI(AppData::SAVEI_CURSOR_X);
  const int32_t dy = c.GetCenterY() - app.SaveI(AppData::SAVEI_CURSOR_Y);
  if (std::abs(dx) >= 2 * std::abs(dy)) return dx > 0 ? SDLK_RIGHT : SDLK_LEFT;
  return dy > 0 ? SDLK_DOWN : SDLK_UP;
}

// A house in view with visitors waiting for the player's choice, tapped (a
// first tap chooses it, a second opens its applicants); false: none.
inline bool TapWaitingHouse(EventPlayer& player) {
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto house = std::dynamic_pointer_cast<MapBuilding>(b);
    if (!house || !house->pos_ || house->preCitizenList_.empty()) continue;
    const auto at = OnWindow(*house->pos_);
    if (!WellInView(at)) continue;
    player.Click(at.first, at.second);
    return true;
  }
  return false;
}

using MenuId = RuDoviRediro::MENU_BUTTON_ID;

// The main menu walked to `entry` of the column `column`: "メニュー" in the
// town, then the column, then the entry, each clicked where it shows.
inline void MenuTo(EventPlayer& player, MenuId column, MenuId entry) {
  player.inTown = [](EventPlayer& p) { p.Click(605, 452); };
  player.answers["MenuSub"] = [column, entry](EventPlayer& p) {
    constexpr int32_t kMenu = surface::GameView::VALUE_SELMENU;
    if (!p.ClickArea(kMenu | static_cast<int32_t>(entry))) p.ClickArea(kMenu | static_cast<int32_t>(column));
  };
}
inline void StayInTown(EventPlayer& player) {
  player.inTown = nullptr;
  player.answers.erase("MenuSub");
}

// The first rank applied for as a player does: the main menu's town rank
// and its "申請する"; the new rank's celebration tapped away once it has
// played; a town rank screen the town's event opens after it left by
// "戻る"; and the land-price ranking, when it is held, moved on by a tap
// every 40 frames to its end, its tier list left by "戻る". `rankScreens`
// counts the town rank screens met.
inline void ApplyForTheFirstRank(EventPlayer& player, int32_t& rankScreens) {
  MenuTo(player, MenuId::MAIN_1, MenuId::TOWN_RANK);
  player.answers["SubFormTownRankSub"] = [&player, &rankScreens](EventPlayer& p) {
    if (rankScreens++ == 0) {
      p.ClickArea(surface::GameView::VALUE_KEY | 1);
      StayInTown(player);
    } else {
      p.Click(605, 452);
    }
  };
  player.answers["SubFormTownRankUpSub"] = [](EventPlayer& p) {
    if (p.On() >= 190) p.Click(320, 240);
  };
  player.answers["SubFormRankingSub"] = [](EventPlayer& p) { p.Click(320, 300); };
  player.answers["SubFormRankingListSub"] = [](EventPlayer& p) { p.Click(605, 452); };
}

// A single grown man and woman of the town (its first single grown man and
// the next single grown resident, made a woman if it is not one), not
// family, made to like each other: his liking 90, hers 80.
inline std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>> ACouple() {
  std::shared_ptr<Citizen> man, woman;
  std::shared_ptr<CitizenData> womanKind;
  for (const auto& k : Data::GetInstance().citizenData().Slots())
    if (k && !womanKind && k->gender_ == CitizenData::GENDER::WOMAN) womanKind = k;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c || !c->IsAge(CitizenData::AGE::ADULT) || !Friendship::IsSingle(*c)) continue;
    if (!man && c->GetGender() == CitizenData::GENDER::MAN) {
      man = c;
    } else if (!woman) {
      // A man here is made a woman.
      if (c->GetGender() != CitizenData::GENDER::WOMAN && womanKind) c->data_ = womanKind;
      if (c->GetGender() == CitizenData::GENDER::WOMAN) woman = c;
    }
  }
  if (!man || !woman || Friendship::IsFamily(*man, *woman)) return {};
  if (!Friendship::GetFriend(*man, woman->id_)) Friendship::AddFriend(*man, woman->data_, woman->id_);
  if (!Friendship::GetFriend(*woman, man->id_)) Friendship::AddFriend(*woman, man->data_, man->id_);
  Friendship::GetFriend(*man, woman->id_)->friendship_ = 90;
  Friendship::GetFriend(*woman, man->id_)->friendship_ = 80;
  Requests::OnRequestChange(*man);
  return {man, woman};
}

// The single grown resident who likes a single grown friend of the other
// sex best while that liking is below a confession's (a friendship
// letter's use lifts it to or past it), and that liking (none: -1).
inline std::pair<std::shared_ptr<Citizen>, int32_t> LetterCandidate() {
  std::shared_ptr<Citizen> best;
  int32_t liking = -1;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c || !c->IsAge(CitizenData::AGE::ADULT) || !Friendship::IsSingle(*c)) continue;
    for (CitizenFriend* f : Friendship::GetSingleFriendList(*c)) {
      auto other = Friendship::FriendCitizen(*f);
      if (!other || other->GetGender() == c->GetGender() || !other->IsAge(CitizenData::AGE::ADULT)) continue;
      if (f->friendship_ < Friendship::PROPOSE_POPUP_FRIENDSHIP && f->friendship_ > liking)
        liking = f->friendship_, best = c;
    }
  }
  return {best, liking};
}

class KeptTownTest : public PushedInputTest {
 protected:
  // Plays the town continued from kept session `session`'s store with
  // `player` until `done` (asked every frame) or `limit` town frames.
  int32_t PlayFrom(int32_t session, EventPlayer& player, const std::function<bool(platform::SdlHost&)>& done,
                   int32_t limit) {
    return PlayOn(KeptSessionStore(session), player, done, limit);
  }
  // The same from the store of `files`.
  int32_t PlayOn(const std::vector<RecordFile>& files, EventPlayer& player,
                 const std::function<bool(platform::SdlHost&)>& done, int32_t limit) {
    LayStore(files);
    Player opener;
    int32_t town = -1;
    PlayTown(opener, town, [&](const std::u16string&, platform::SdlHost& host) {
      player.Frame(town);
      if (done(host) || town >= limit) host.Quit();
    });
    return town;
  }
};

}  // namespace ardel::testing::pushed
