// The screens a player meets in a continued town (and those the title
// opens, from an empty data folder), walked by the keyboard
// alone (every other screen the program registers is listed below with the
// reason it is not walked). A screen is opened by the keys: "M" opens the
// menu, the arrows walk to the entry and Return opens its screen; or the
// arrows walk the town's cursor onto a building and Return opens its
// screen; or the town brings a notice by itself, the other notices met on
// the way closed by Escape (a notice that comes only after days: those days
// played first in the development configuration with its speed-up and the
// game saved there by keys, the walk continuing that save); then, for a
// screen opened from that one, the keys of its row below (on each screen
// between, the arrows walked until the focus stands on the element that
// opens the next, and Return). There
// the arrows (never Return) move the focus around in a fixed pattern, and
// every rectangle the screen registers as choosable must be stood on by
// the focus, without another screen opening, and a screen of more than one
// page must show another (the walks play the released program, whose number
// keys reach none of these screens);
// Escape must then close the screen onto what lay under it, without asking
// to quit the game, and where the window draws its ✕, the screen is opened
// once more and a pushed click on the ✕ must close it too (a notice comes
// once: its ✕ is not tried). A screen not opened, an element not reached or
// a screen not left fails by its name. Each test case walks one family of
// screens, from the kept store it needs, so that they run side by side.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame of each element's first focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/form/screens/LanguageSelectForm.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/templates/SettingBase.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/hud/MenuSub.h"
#include "game/hud/SubFormCommand.h"
#include "game/hud/SubFormMainBtmBar.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormTitle.h"
#include "game/main/TitleForm.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/people/Action.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/construction/SubFormBuildingRoad.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/screens/contests/SubFormContestTop.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/screens/items/SubFormItemBuildingList.h"
#include "game/screens/items/SubFormItemDevelopList.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/UseItemScene.h"
#include "game/screens/owners/SubFormOwnerDeal.h"
#include "game/screens/owners/SubFormStockPrice.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/screens/requests/SubFormFriendList.h"
#include "game/screens/requests/SubFormPropose.h"
#include "game/screens/requests/SubFormProposeTop.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/standing/SubFormTownRank.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/weddings/SubFormMarry.h"
#include "game/services/LanguageForm.h"
#include "game/services/Migration.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Records.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace menu_screens_key_walk {

using MenuScreensKeyWalkTest = PushedInputTest;
using RuDoviRediro::MenuBase;
using RuDoviRediro::SettingBase;
using B = MenuBase::BUTTON_ID;
constexpr SDL_Keycode D = SDLK_DOWN, U = SDLK_UP, L = SDLK_LEFT, R = SDLK_RIGHT, RET = SDLK_RETURN;
// The settings' own rows stand in the walk as these uids and up.
constexpr int32_t kSettingRow = 100000;

// The uid of what the top screen's shown focus stands on (-1: none), a
// list counted as its own uid.
int32_t FocusedUid(SubFormEx& screen) {
  const auto& focus = screen.KeyFocus_();
  if (!focus.isVisible_ || !focus.RectFocus()) return -1;
  return focus.RectFocus()->uId_;
}

// The arrows walked on a screen: down and up its column and a step right,
// five times, then the same leftwards; then down and a step across. A screen whose left and
// right change a value (the settings) is walked up and down only.
std::vector<SDL_Keycode> Walk(bool upDownOnly) {
  std::vector<SDL_Keycode> keys;
  if (upDownOnly) {
    for (int32_t i = 0; i < 8; ++i) keys.push_back(D);
    for (int32_t i = 0; i < 8; ++i) keys.push_back(U);
    return keys;
  }
  for (const SDL_Keycode across : {R, L})
    for (int32_t col = 0; col < 5; ++col) {
      for (int32_t i = 0; i < 12; ++i) keys.push_back(D);
      for (int32_t i = 0; i < 12; ++i) keys.push_back(U);
      keys.push_back(across);
    }
  // Then across from lower down (where the focus wraps between a list and
  // the button below it, an odd count of downs ends on the button).
  for (const SDL_Keycode across : {R, L})
    for (int32_t col = 0; col < 5; ++col) {
      for (int32_t i = 0; i < 11; ++i) keys.push_back(D);
      keys.push_back(across);
    }
  return keys;
}
// The back keys pressed at most to leave a screen.
constexpr int32_t kBackPresses = 8;
// The keys walked at least before a screen whose every choosable element
// was stood on is left: two columns each way.
constexpr int32_t kLeastWalk = 25 * 2;

// The window's ✕ as drawn this frame: the back key's touch area nearest
// the window's top (the soft key "戻る" lies at the view's foot).
std::optional<std::pair<int32_t, int32_t>> CrossCentre() {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  constexpr int32_t kBack = surface::GameView::VALUE_KEY | static_cast<int32_t>(RuDoviRediro::Key::ID::BACK);
  std::optional<std::pair<int32_t, int32_t>> best;
  int32_t top = 1 << 30;
  for (const auto& c : view->Components()) {
    if (c->value != kBack || c->y >= top) continue;
    top = c->y;
    best = std::make_pair((c->x + c->width / 2) * s, (c->y + c->height / 2) * s);
  }
  return best;
}

// How a walked screen is reached from the town: by the main menu's entry;
// by the town's cursor walked onto a building by the arrows and Return on
// it (a tap on the building as a key player makes it); or by waiting for
// the town to bring it (a notice), the other notices met on the way
// closed by Escape; or by a click on a touch area of the town's bar; or,
// once the town asks for a lot (an invitation), by its cursor walked onto
// the nearest lot and Return on it.
enum class Way { MENU, CELL, AWAIT, AREA, LOT };

using KeyID = RuDoviRediro::Key::ID;
// A step on the way to a screen opened from another one, taken once the
// screen `on` stands on top: the arrows walked (as on a walked screen)
// until the focus stands on the element whose key is `focus`, then Return;
// or, without `focus`, the key `key` pressed (a soft key), once the
// screen has stood `wait` frames (a celebration that takes its key only
// once it has played); or, with `place`, the building being placed in
// the town put down by Return on the nearest lot where it stands with its
// door on a road (or on the lot `lot`), the town's cursor walked there by
// the arrows; or, with `building`, the town's cursor walked onto that
// building once there is one and Return on it (again while the town stays
// on top); or, with `between`, the town's cursor walked to the point
// halfway between the two cells' middles and Return there once it stands
// over two buildings; or, with `building` and `remove`, once the town is
// removing buildings, its cursor walked onto that building as while
// placing and Return, until it stands no more.
struct Hop {
  const char* on;
  KeyID focus = KeyID::MAX;
  SDL_Keycode key = SDLK_UNKNOWN;
  int32_t wait = 30;
  bool place = false;
  std::function<std::shared_ptr<MapBuilding>()> building = nullptr;
  std::optional<POS> lot = std::nullopt;
  std::optional<std::pair<POS, POS>> between = std::nullopt;
  bool remove = false;
};
Hop PlaceNearby() { return {"GameForm", KeyID::MAX, SDLK_UNKNOWN, 30, true}; }
Hop PlaceOn(POS lot) { return {"GameForm", KeyID::MAX, SDLK_UNKNOWN, 30, true, nullptr, lot}; }
Hop Between(POS back, POS front) {
  return {"GameForm", KeyID::MAX, SDLK_UNKNOWN, 30, false, nullptr, std::nullopt, std::pair{back, front}};
}
Hop OnTheBuilding(std::function<std::shared_ptr<MapBuilding>()> building) {
  return {"GameForm", KeyID::MAX, SDLK_UNKNOWN, 30, false, std::move(building)};
}
Hop Removed(std::function<std::shared_ptr<MapBuilding>()> building) {
  return {"GameForm", KeyID::MAX, SDLK_UNKNOWN, 30, false, std::move(building), std::nullopt, std::nullopt, true};
}
Hop ReturnOn(const char* on, KeyID focus) { return {on, focus}; }
Hop Press(const char* on, SDL_Keycode key, int32_t wait = 30) { return {on, KeyID::MAX, key, wait}; }

// One screen walked: the main menu's entry that opens it (or the screen it
// is opened from; none: the menu itself, whose soft keys `then` presses),
// and the keys pressed on that screen to open it.
struct Target {
  B entry;
  std::vector<SDL_Keycode> then;
  const char* name;                // the screen expected on top
  const char* under = "GameForm";  // what leaving it shows
  Way way = Way::MENU;
  // For Way::CELL: the building the cursor goes to (none: none yet).
  std::function<std::shared_ptr<MapBuilding>()> building = nullptr;
  // The town frames waited for it (a notice) or for the menu.
  int32_t patience = 240;
  // For Way::AREA: the touch area's value.
  int32_t area = 0;
  // The back key is pressed the moment it is on top, while it still opens
  // (no walk): it must not ask to quit the game.
  bool backAtOnce = false;
  // After `then`, the steps through the screens between (opened again for
  // the ✕ from the first step taken on `under`).
  std::vector<Hop> hops = {};
  // After the keys `then`: the next key that brings the screen walked
  // nearer, asked of the screen on top (0: none now).
  std::function<SDL_Keycode()> steer = nullptr;
  // The way to it holds a decision the player made on its hops (the first
  // rank applied for): it opens once, and its ✕ is not tried; `after`
  // names the state the decision leaves it in.
  bool once = false;
  const char* after = nullptr;
  // Run as the town opens: what the kept store lacks for the way to it
  // (none: nothing).
  std::function<void()> prepare = nullptr;
  // The frames the screens on the way to it stand at most, from the menu's
  // close or the last hop taken (a scene on the way plays longer).
  int32_t opening = 400;
};
// `t` reached through `hops` after its keys.
Target Through(Target t, std::vector<Hop> hops) {
  t.hops = std::move(hops);
  return t;
}
// `t` reached once, through `hops` that decide what opens it, in the
// state `after`.
Target Decided(Target t, std::vector<Hop> hops, const char* after) {
  t.hops = std::move(hops);
  t.once = true, t.after = after;
  return t;
}
// The first rank applied for as a player does: the menu's town rank, the
// arrows to "申請する" and Return, the celebration closed by Return once it
// has played; then the town rank the rank's event shows.
Target FirstRankAppliedFor() {
  return Decided({B::TOWN_RANK, {}, "SubFormTownRankSub"},
                 {ReturnOn("SubFormTownRankSub", static_cast<KeyID>(SubFormTownRankSub::KEY_APPLY)),
                  Press("SubFormTownRankUpSub", RET, 200)},
                 "the first rank held");
}
// A screen opened by a click on the touch area `area` over the town.
Target ByArea(int32_t area, const char* name) {
  return {B::BUILD, {}, name, "GameForm", Way::AREA, nullptr, 240, area};
}
// A screen opened by a click on the touch area `area` of the bar a
// building shows at the foot of the town, the cursor walked onto it first.
Target ByAreaOf(std::function<std::shared_ptr<MapBuilding>()> building, int32_t area, const char* name) {
  Target t = ByArea(area, name);
  t.building = std::move(building), t.patience = 2400;
  return t;
}
// A screen opened by Return on a building the cursor was walked onto.
Target AtBuilding(std::function<std::shared_ptr<MapBuilding>()> building, std::vector<SDL_Keycode> then,
                  const char* name, const char* under = "GameForm") {
  return {B::BUILD, std::move(then), name, under, Way::CELL, std::move(building), 2400};
}
// A notice the town brings by itself within `patience` frames.
Target Awaited(const char* name, int32_t patience) {
  return {B::BUILD, {}, name, "GameForm", Way::AWAIT, nullptr, patience};
}

// A notice the town brings, pressed away by the back key the moment it
// appears.
Target PressedAway(const char* name, int32_t patience) {
  Target t = Awaited(name, patience);
  t.backAtOnce = true;
  return t;
}

// A screen that answers a request, opened from the main menu's request
// list as a player chooses the request: the list turned to the request's
// tab by the side keys, the focus brought down onto its first row, and
// Return.
Target AnsweringRequest(int32_t tab, const char* name) {
  Target t{B::REQUEST, {}, name, "SubFormAllCitizenRequestListSub"};
  t.steer = [tab]() -> SDL_Keycode {
    auto* all = dynamic_cast<SubFormAllCitizenRequestListSub*>(TopForm());
    if (!all || !all->List()) return 0;
    const bool onTabs = all->List()->KeyFocusMode() == RuDoviRediro::ScrollList::KEY_FOCUS_MODE::TAB;
    if (std::getenv("ARDEL_REPLAY_TRACE_EVENTS"))
      std::cout << "  tab " << all->tab_ << " on tabs " << onTabs << " row " << all->List()->GetSelectId(false)
                << std::endl;
    if (all->tab_ != tab) return onTabs ? R : U;
    // Down from the tab onto its first row.
    if (onTabs) return D;
    return all->List()->GetSelectId(false) == 0 ? RET : D;
  };
  return t;
}

// A screen of an owner's deal the town brings, the negotiator chosen on
// the way as a player does: Return on the resident the focus stands on.
Target InADeal(const char* name, int32_t patience) {
  Target t = Awaited(name, patience);
  t.steer = []() -> SDL_Keycode { return TopName() == "SubFormOwnerDealCitizenListSub" ? RET : 0; };
  return t;
}

// The buildings a walk goes to: the cafe the road placed, the first
// occupied house, the first house with applicants waiting.
std::shared_ptr<MapBuilding> Cafe() {
  return std::dynamic_pointer_cast<MapBuilding>(GameForm::current_->map_->FindBuilding(kCafeCell.X, kCafeCell.Y));
}
std::shared_ptr<MapBuilding> OccupiedHouse() {
  for (const auto& b : SubFormHouseSub::OccupiedHouses())
    if (b->pos_ && !b->citizenList_.empty()) return b;
  return nullptr;
}
std::shared_ptr<MapBuilding> HouseAskingFirst() {
  for (const auto& b : SubFormHouseSub::OccupiedHouses())
    if (b->pos_ && !b->citizenList_.empty() && b->citizenList_.front() &&
        Requests::HasAnyRequest(*b->citizenList_.front()))
      return b;
  return nullptr;
}
std::shared_ptr<MapBuilding> WeddingHall() {
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto hall = std::dynamic_pointer_cast<MapBuilding>(b);
    if (hall && hall->pos_ && hall->IsWeddingHall()) return hall;
  }
  return nullptr;
}
std::shared_ptr<MapBuilding> Tree() {
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto tree = std::dynamic_pointer_cast<MapBuilding>(b);
    if (tree && tree->pos_ && tree->IsNature()) return tree;
  }
  return nullptr;
}
// A facility whose type has reached a target not yet received (a tap
// receives it first).
std::shared_ptr<MapBuilding> TargetReached() {
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto facility = std::dynamic_pointer_cast<MapBuilding>(b);
    if (facility && facility->pos_ && facility->FindReceivableTargets(*GameForm::current_->map_, nullptr))
      return facility;
  }
  return nullptr;
}
std::shared_ptr<MapBuilding> HouseWithApplicants() {
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto house = std::dynamic_pointer_cast<MapBuilding>(b);
    if (house && house->pos_ && !house->preCitizenList_.empty()) return house;
  }
  return nullptr;
}

// A time of the town's clock as the game keeps it: the year, the season
// (spring first), the day of the season (its weekday, then its weekend)
// and the hour of that day (the morning from 0, the afternoon from 4, the
// evening from 10, the night at 12); a later time compares greater.
struct Clock {
  int32_t year = 0, season = 0, day = 0, hour = 0;
  auto operator<=>(const Clock&) const = default;
};
enum Season : int32_t { SPRING, SUMMER, AUTUMN, WINTER };
enum Day : int32_t { WEEKDAY = AppData::HOLIDAY::WEEKDAY, WEEKEND = AppData::HOLIDAY::WEEKEND };
constexpr int32_t kAfternoon = 4, kEvening = 10;
// Whether the town's clock reads `at` or later (a due of SavedOnceDue).
std::function<bool()> ClockReads(Clock at) {
  return [at] {
    const AppData& app = AppData::GetInstance();
    return Clock{app.GetYear(), app.GetMonth(), app.SaveI(AppData::SAVEI_HOLIDAY), app.GetHour()} >= at;
  };
}
// The last evening of `season` in the year `year`, its weekend from the
// evening on: the next season (after winter, the next year) comes at its
// midnight.
constexpr Clock TheLastEveningOf(int32_t year, Season season) { return {year, season, WEEKEND, kEvening}; }

// The ninth year's last hour, the night of its winter's weekend: the next
// year, and with it the ending, comes at its end.
constexpr Clock kTheNinthYearsLastHour{9, WINTER, WEEKEND, Define::TIME_HOUR_MAX - 1};
// The kept town of that hour: the last kept town played on by the recorder
// below and saved there by the menu's keys.
fs::path NinthYearsLastHourFile() { return fs::path(ARDEL_GOLDEN_DIR) / "ninth-year-last-hour.bin"; }
std::vector<RecordFile> NinthYearsLastHour() { return ParseReplay(ReadFile(NinthYearsLastHourFile())).files; }
// The kept towns of the days some walks begin on: each a kept session's
// town played on until its day (`due`, within `limit` drawn frames) and
// saved there by the menu's keys, by the recorder of the due days below.
struct DueDay {
  const char* name;
  int32_t session;
  std::function<bool()> due;
  int32_t limit;
};
std::shared_ptr<MapBuilding> CafeDueForRebuilding();
const std::vector<DueDay>& DueDays() {
  static const std::vector<DueDay> days = {
      {"rebuilding", kLastKeptSession, [] { return CafeDueForRebuilding() != nullptr; }, 8000},
      {"wedding", 19, ClockReads({3, SUMMER, WEEKDAY, kAfternoon}), 3000},
      {"rent", 6, ClockReads(TheLastEveningOf(1, AUTUMN)), 3000},
      {"dividend", 35, ClockReads(TheLastEveningOf(5, SPRING)), 3000},
      {"project", 14, ClockReads({2, WINTER, WEEKDAY, kAfternoon - 2}), 3000},
      {"departure", 32, ClockReads(TheLastEveningOf(4, WINTER)), 3000},
  };
  return days;
}
fs::path DueDayFile(const std::string& name) { return fs::path(ARDEL_GOLDEN_DIR) / ("due-" + name + ".bin"); }
// The kept town of the due day `name`.
std::vector<RecordFile> DueDayStore(const std::string& name) { return ParseReplay(ReadFile(DueDayFile(name))).files; }

// The lot nearest the town's cursor, inside the town's area, but those
// `refused`; while a building is placed, one where it stands clear with
// its door on a road. None: none.
std::optional<POS> NearestLot(const std::set<std::pair<int32_t, int32_t>>& refused = {}) {
  const GameForm& town = *GameForm::current_;
  const Map& map = *town.map_;
  const POS c = town.curCelPos_;
  const ChipModelData* placing =
      town.state_ == GameForm::STATE_BUILD && town.buildChipModel_ ? town.buildChipModel_ : nullptr;
  std::optional<POS> best;
  int32_t bestDistance = 1 << 30;
  for (int32_t y = 0; y < map.GetHeightNum(); ++y)
    for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
      const int32_t d = std::abs(x - c.X) + std::abs(y - c.Y);
      if (d >= bestDistance || refused.count({x, y}) || !map.CheckLot(x, y) || town.IsOut(map.GetChip(x, y))) continue;
      if (placing &&
          (!map.GetBuildingList(POS{x, y}, placing->size_).empty() ||
           !map.DoorReachesRoad(map.GetChip(x, y), *placing, MapChipBase::GetDirect(town.buildFlip_, town.buildTurn_))))
        continue;
      best = POS{x, y}, bestDistance = d;
    }
  return best;
}
// The arrow tapped to bring the cursor of a placing or removing town onto
// `lot`: it chooses the cell whose ground holds it, so a lot on raised
// ground is aimed at below its top.
SDL_Keycode TowardsTheGround(const POS& lot) {
  const MapChip& c = GameForm::current_->map_->GetChip(lot);
  const AppData& app = AppData::GetInstance();
  const int32_t dx = c.GetCenterX() - app.SaveI(AppData::SAVEI_CURSOR_X);
  const int32_t dy = c.GetCenterY() + c.GetDrawZ() - app.SaveI(AppData::SAVEI_CURSOR_Y);
  return std::abs(dx) >= 2 * std::abs(dy) ? (dx > 0 ? R : L) : (dy > 0 ? D : U);
}

// A screen the town opens once the player has chosen a lot for it.
Target OnALot(const char* name, int32_t patience) {
  return {B::BUILD, {}, name, "GameForm", Way::LOT, nullptr, patience};
}

using MenuEntry = SubFormChipModelListSub::StructChipModel;
// The keys that choose the build menu's row `chosen` answers for (asked as
// the menu shows) as a player does: up from the rows onto the tabs, right
// to its tab and Return; down into the rows, the arrows to its row (two to
// a line) and Return.
std::function<SDL_Keycode()> ChosenInTheBuildMenuBy(std::function<bool(const MenuEntry&)> chosen) {
  return [chosen]() -> SDL_Keycode {
    auto* menu = dynamic_cast<SubFormChipModelListSub*>(TopForm());
    if (!menu || !menu->List()) return 0;
    int32_t tab = -1, row = -1;
    for (size_t t = 0; t < menu->structChipModelList_.size(); ++t)
      for (size_t r = 0; r < menu->structChipModelList_[t].size(); ++r)
        if (chosen(menu->structChipModelList_[t][r])) tab = static_cast<int32_t>(t), row = static_cast<int32_t>(r);
    if (tab < 0) return 0;
    const auto& list = *menu->List();
    const auto mode = list.KeyFocusMode();
    const bool onTabs = mode == RuDoviRediro::ScrollList::KEY_FOCUS_MODE::TAB;
    if (menu->tab_ != tab) {
      if (!onTabs) return mode == RuDoviRediro::ScrollList::KEY_FOCUS_MODE::NONE ? D : U;
      return list.SelectingTabId() == tab ? RET : R;
    }
    const int32_t at = list.KeyFocusId();
    if (onTabs || at < 0) return D;
    if (at / 2 != row / 2) return at / 2 < row / 2 ? D : U;
    if (at != row) return at < row ? R : L;
    return RET;
  };
}
// The same for the building type `id`.
std::function<SDL_Keycode()> ChosenInTheBuildMenu(int32_t id) {
  return ChosenInTheBuildMenuBy([id](const MenuEntry& entry) {
    return entry.chipModel_ && entry.chipModel_->data_ && entry.chipModel_->data_->id_ == id;
  });
}
// The plain road's type, among those of the road row's chooser.
constexpr int32_t kPlainRoad = 1;
// The first building of the type `id` standing built (none: none yet).
std::function<std::shared_ptr<MapBuilding>()> Built(int32_t id) {
  return [id]() -> std::shared_ptr<MapBuilding> {
    const Map& map = *GameForm::current_->map_;
    for (const auto& b : map.buildingList_)
      if (b && b->pos_ && b->modelData_ && b->modelData_->id_ == id && !map.GetChip(*b->pos_).isConstructing())
        return b;
    return nullptr;
  };
}
// The first cafe standing once a rebuild of it is due (none before).
std::shared_ptr<MapBuilding> CafeDueForRebuilding() {
  auto cafe = Built(3000)();
  return cafe && cafe->isPossibleRebuilding_ ? cafe : nullptr;
}
// The screen `name` a building of the type `id` opens, the building chosen
// in the build menu by keys, put down by Return on the nearest lot by a
// road and, once built, Return on it; `after` names the building built.
Target BuiltAndTapped(int32_t id, const char* name, const char* after) {
  Target t =
      Decided({B::BUILD, {}, name}, {PlaceNearby(), Press("GameForm", SDLK_ESCAPE), OnTheBuilding(Built(id))}, after);
  t.steer = ChosenInTheBuildMenu(id);
  return t;
}

struct Seen {
  std::u16string screen;
  std::set<int32_t> choosable, reached;
  std::set<std::u16string> openedByArrows;
  // The settings' values as the screen opened, and whether the walk changed one.
  std::map<int32_t, int32_t> values;
  bool changed = false;
  bool left = false, cross = false, leftByCross = false;
  // Whether the back key on it asked to quit the game instead.
  bool quitAsked = false;
  // Whether it still stood on top a while after the back key.
  bool stayed = false;
  // The question its back key asked (a screen left by confirming).
  std::u16string question;
  // Whether it draws no focus, its list scrolled by up and down.
  bool scrolled = false;
  // The frame on it at which the screen its own timeline opens came over
  // it (-1: it did not come).
  int32_t playedOnAt = -1;
  // Whether it had more than one page, and the pages it showed.
  bool paged = false;
  std::set<int32_t> pages;
};

// Whether the game's quit question is on top.
bool QuitAsked() {
  auto* dialog = dynamic_cast<SubFormDialog*>(TopForm());
  return dialog && dialog->msg_.ToUtf8() == "ゲームを終了します";
}
// Whether a form of the type `name` stands anywhere on the form stack.
bool OnStack(const std::u16string& name) {
  auto manager = FormManager::GetInstance();
  for (int32_t i = 0; manager && i < manager->GetFormsNum(); ++i)
    if (manager->GetForm(i)->GetTypeName().OrEmpty() == String(name)) return true;
  return false;
}

// What the walk cannot reach today, each with its reason; anything else
// unreached fails. (Kept short: each is a screen to mend.)
const std::map<std::u16string, std::set<int32_t>> kUnreached = {};
// The screens without a choosable element, each with its reason.
const std::map<std::string, std::string> kNothingChoosable = {
    {"SubFormHighScoreSub", "the records only: a tap or the back key closes it"},
    {"SubFormEndingSub",
     "the ending's picture and final score only: once it has played, a tap, Return or the back key closes it"},
    {"SubFormMarryEventSub", "the celebration only: the back key closes it"},
    {"SubFormWeddingInfoSub",
     "in the last kept town no couple may marry: the hall's figures only, the back key closes it"},
    {"SubFormChipModelInfoSub", "a decoration's picture and text only: the back key closes it"},
    {"SubFormCitizenRankUpSub", "the celebration only: Return or the back key closes it once it has played"},
    {"SubFormBuildingRankUpSub", "the celebration only: once it has played, a tap or the back key closes it"},
    {"SubFormCitizenRecruitExecuteSub",
     "the interview's result reel only: it settles and closes by itself, the back key only clicks"},
    {"SubFormOwnerDealStartSub", "the walk to the deal only: it plays and closes by itself"},
    {"SubFormOwnerPartnershipUpSub", "the raised partnership's celebration only: a tap or the back key closes it"},
    {"SubFormFeverSub", "the banner only: the back key closes it once it has played"},
    {"SubFormEventMsgSub", "the message only: a tap or the back key closes it"},
    {"SubFormBuildingTargetCompleteSub", "the target and its reward only: a tap or the back key closes it"},
    {"SubFormBuildingTargetAllCompleteSub",
     "the type's building and its words only: the back key closes it onto its reward"},
    {"SubFormGetHobbySub", "the resident and the hobby only: the back key closes it"},
    {"SubFormGetPetSub", "the resident and the pet only: the back key closes it"},
    {"SubFormGetVehicleSub", "the resident and the vehicle only: the back key closes it"},
    {"SubFormGetRentMoneySub", "the figures only: the back key closes it"},
    {"SubFormLeaveCitizenEventSub", "the departing roll only: the back key hurries it on and closes it"},
    {"SubFormMissionCompleteSub", "the mission's banner only: the back key closes it"},
    {"SubFormNewsSub", "the news only: the back key closes it"},
    {"SubFormOwnerDealReadySub",
     "the waiting owner only: once its caption shows, a tap, Return or the back key closes it"},
    {"SubFormReceiveSub", "the found items only: its 戻る, by Return or the back key, collects them and closes it"},
    {"SubFormPreCitizenSatisfactionMaxSub", "the candidate's figure only: it closes by itself, or by the back key"},
    {"SubFormNewPreCitizenSub", "the candidate found only: it closes by itself, or by the back key"},
    {"SubFormUseItemCitizenSub", "the item's effect on the resident only: a tap or the back key closes it"},
    {"SubFormUseItemBuildingSub", "the item's effect on the building type only: the back key closes it"},
    {"SubFormTownRevitalizationExecuteSub", "the project's banner only: the back key closes it"},
    {"SubFormTownRankSub (the first rank held)",
     "the rank held, no condition of the next one met: the conditions only, the back key closes it"},
    {"SubFormNewBuildingSub", "the new kind of building's celebration only: a tap, Return or the back key closes it"},
    {"SubFormInviteResultSub",
     "the invitation's result only: once its gauge has risen, Return or the back key closes it"},
    {"SubFormRankingSub", "the announcement only: a tap, Return or the back key moves it on, to its reward's notice"},
    {"SubFormRealStateSub",
     "no household waits for a house in the third kept session: the empty list only, the back key "
     "closes it"},
    {"SubFormProposeSub", "the confession played out only: a tap, Return or the back key cuts its waits short"},
    {"SubFormWeddingSub", "the couple and the hall only: once it has shown a moment, a tap or the back key closes it"},
};
// The notices that close by themselves a moment after they show: the
// back key is pressed at once, without a walk.
const std::set<std::string> kClosesByItself = {"SubFormPreCitizenSatisfactionMaxSub", "SubFormNewPreCitizenSub",
                                               "SubFormCitizenRecruitExecuteSub", "SubFormOwnerDealStartSub"};
// The screens that wait for a decision: the back key on them does nothing
// (they stay, and the quit question does not come).
const std::map<std::string, std::string> kWaitsForADecision = {
    {"SubFormMarrySub",
     "the registration is left only by confirming the couple's name and house: the back key presses its right soft key "
     "\"戻る\", which asks for the confirmation, and the back key answers no"},
    {"SubFormOwnerDealCitizenListSub", "the negotiator's choice is left only by choosing a resident"},
    {"SubFormOwnerDealSub",
     "the deal is played out or ended early: the back key asks whether to end it, and the back key answers no"},
};

// The screens left only through a question of their own: the back key
// asks it, the back key on the question answers no and must keep the
// screen, and the walk then asks again and answers "はい" by the arrows and
// Return. Each with the question it asks.
const std::map<std::string, std::pair<std::string, std::string>> kLeftByConfirming = {
    {"SubFormPurchaseItemListSub",
     {"the item sale is left by its \"戻る\", which asks whether to end the sale; ending it sells nothing",
      "アイテムの売却を終えますか？"}},
    {"SubFormReviewSub",
     {"the review request, no review written, is left by its \"戻る\", which asks whether to go back without one",
      "レビューをせずに戻りますか？"}},
};
// The scenes that play on by themselves, no key closing them: the back key
// and the arrows must change nothing, and the screen their own timeline
// opens over them must come no earlier than the frame given (its intro's
// wait and its scene, which no arrow shortens).
const std::map<std::string, std::pair<std::string, int32_t>> kPlaysOn = {
    {"SubFormCitizenRecruitSub", {"SubFormCitizenRecruitExecuteSub", 140}},
    {"SubFormProposeSub", {"SubFormProposeMotionListSub", 80}},
};

// Every screen the program registers: walked by the case of its family
// ("walk:<family>", and how its way decides what opens it), or why the walk does not open it by keys from a kept
// store in this build (one line; where another road test meets it, that
// test).
// clang-format off
const std::map<std::string, std::string> kEveryScreen = {
    {"InstallForm", "not walked: the install bonus, which no screen of this build opens"},
    {"LanguageForm", "walk:title (the chooser it shows over the title, LanguageSelectForm, opened by the title's language button by keys)"},
    {"LoginForm", "not walked: the account link's holder of its page routines, which draws nothing; no screen of this build draws the account button whose touch would run them, and nothing pushes it: it is made only by its name in the screen registry (AccountStandInTest)"},
    {"MigrationForm", "walk:title (opened by the title's transfer button by keys)"},
    {"RankingForm", "not walked: the online ranking's holder of its requests, which draws nothing; no screen of this build draws the ranking button whose touch would run them, and nothing pushes it: it is made only by its name in the screen registry (the event row of that name opens the land-price ranking, SubFormRankingSub) (AccountStandInTest)"},
    {"TapjoyForm", "not walked: the offer wall's hand-over, which no screen of this build opens (OfferWallTest)"},
    {"MenuSub", "the main menu the walks go through; MenuKeyReachRoadTest reaches each of its buttons by the arrows"},
    {"SettingSub", "walk:system"},
    {"SubFormAchievementSub", "walk:first-rank (the first rank applied for by keys on the way)"},
    {"SubFormAllCitizenRequestListSub", "walk:later"},
    {"SubFormAreaBonusSub", "walk:from-a-building"},
    {"SubFormBuildingInfoSub", "walk:taps"},
    {"SubFormBuildingRankUpSub", "walk:renovation-kit (the kit, which no kept town can earn, given to the last kept town as it opens, as the shop's level 4 would sell it: the third point kind its development asks is earned only by the mission of a town of the second rank, which asks 15 residents, 20 buildings built and a wedding, while every kept town stands at the first rank (0), the last with 5 residents and that of the ninth year too; by items sold for it at the trading ship, which comes once, on the second spring's morning, when the kept town holds none and a school can make none in time (the first kept town with the 10 coins one asks is the first autumn's, two seasons before the ship, and a development takes a game year: the fine menu's, begun in the fifth summer, was done in the sixth; one item brings at most 8); and by losing the top contest, which costs 40 of it. Kept sessions 5 to 38 and the ninth year's last hour all stand at the first rank with none of it and at most 6 residents. The kit then used by keys on a building type)"},
    {"SubFormBuildingTargetAllCompleteSub", "walk:all-targets (a flower shop put down by keys in the last kept town beside its cafe, a cell of road laid before its door and two flower beds between them, the targets met on the way (the shop's decorations, the cafe's) received by Return on their buildings, each household that applied chosen by keys, and the days played in the development configuration with its speed-up held until the type reached its level 3, where the game was saved by the menu's keys, kept as golden/flower-shop-last-target.bin; the walk continuing it in the player's receives that last target by Return on the shop)"},
    {"SubFormBuildingTargetCompleteSub", "walk:target"},
    {"SubFormBuildingTypeListSub", "walk:buildings"},
    {"SubFormChipModelInfoSub", "walk:taps"},
    {"SubFormChipModelListSub", "walk:buildings"},
    {"SubFormCitizenDiaryListSub", "walk:from-a-resident"},
    {"SubFormCitizenInfoSub", "walk:residents"},
    {"SubFormCitizenListSub", "walk:residents"},
    {"SubFormCitizenRankUpSub", "walk:contest-won (the kept town's contest entered by keys and won on the way, its resident strengthened for it as the town opens)"},
    {"SubFormCitizenRecruitExecuteSub", "walk:hiring"},
    {"SubFormCitizenRecruitSub", "walk:hiring"},
    {"SubFormCitizenRenameSub", "walk:from-a-resident"},
    {"SubFormCitizenRequestListSub", "walk:later"},
    {"SubFormCitizenRetireListSub", "walk:later"},
    {"SubFormContestTopSub", "walk:contest"},
    {"SubFormCoupleListSub", "walk:couple (the first rank applied for by keys, which opens the removal; the kept couple's booked hall removed by keys before the wedding, and a hall put down again by keys on the way)"},
    {"SubFormDialogSaveSub", "walk:save (the game saved by the menu's left soft key on the way)"},
    {"SubFormDialogSub", "walk:system"},
    {"SubFormEndingSub", "walk:ending (the last kept town played on into the ninth year's last hour in the development configuration with its speed-up held and saved by the menu's keys, kept as golden/ninth-year-last-hour.bin, the walk continuing it in the player's)"},
    {"SubFormEventMsgSub", "walk:from-a-resident"},
    {"SubFormFeverSub", "walk:summer"},
    {"SubFormFriendListSub", "walk:confession"},
    {"SubFormGetChipModelSub", "walk:deal-won (the kept owner's deal ended early and its question answered \"はい\" by keys on the way)"},
    {"SubFormGetDividendSub", "walk:dividend"},
    {"SubFormGetHobbySub", "walk:summer"},
    {"SubFormGetPetSub", "walk:pet"},
    {"SubFormGetRentMoneySub", "walk:summer"},
    {"SubFormGetSub", "walk:rewards"},
    {"SubFormGetVehicleSub", "walk:vehicle (a department store, two flower beds and two trees put down by keys in the last kept town on a road laid by keys, Return on it receiving its two targets met, which put its bicycle on sale, and the game saved by the menu's keys in the development configuration, kept as golden/department-store-bicycle.bin, the walk continuing it in the player's)"},
    {"SubFormHighScoreSub", "walk:later"},
    {"SubFormHouseSub", "walk:taps"},
    {"SubFormInviteResultSub", "walk:invitation (a resident moved in and the candidate then found invited to a lot by keys on the way)"},
    {"SubFormItemBuildingListSub", "walk:school-items (a school put down by keys in the last kept town and its fine menu developed there and collected by keys, the days played in the development configuration with its speed-up held and the game saved by the menu's keys, kept as golden/fine-menu-from-the-school.bin, the walk continuing it in the player's; the shop lists building items only from level 3, which the town's second rank brings) (ItemUseRoadTest)"},
    {"SubFormItemDevelopListSub", "walk:school (a school chosen in the build menu and put down by keys on the way)"},
    {"SubFormItemListSub", "walk:items"},
    {"SubFormLeaveCitizenEventSub", "walk:departure"},
    {"SubFormManualSub", "walk:system"},
    {"SubFormMarryEventSub", "walk:wedding"},
    {"SubFormMarrySub", "walk:wedding"},
    {"SubFormMatchingListSub", "walk:buildings"},
    {"SubFormMedalListSub", "walk:items"},
    {"SubFormMissionCompleteSub", "walk:rewards"},
    {"SubFormMissionTopSub", "walk:later"},
    {"SubFormNewBabySub", "walk:birth (the second year's winter continued by keys: a wedding hall built by the single woman's home, a friendship letter used on her, her confession to a single man who lives in a house for four answered from the request list, their wedding registered in his house, and the days played to the night before the fifth morning there, kept as golden/night-before-a-birth.bin; a couple in a small house for two never has room for a child)"},
    {"SubFormNewBuildingSub", "walk:new-building (a cafe, the first of its kind, chosen and put down by keys on the way)"},
    {"SubFormNewCitizenSub", "walk:taps"},
    {"SubFormNewFriendListSub", "walk:yearend"},
    {"SubFormNewPreCitizenSub", "walk:candidate"},
    {"SubFormNewsSub", "walk:rewards"},
    {"SubFormOwnerDealCitizenListSub", "walk:owner"},
    {"SubFormOwnerDealReadySub", "walk:owner"},
    {"SubFormOwnerDealStartSub", "walk:deal"},
    {"SubFormOwnerDealSub", "walk:deal"},
    {"SubFormOwnerPartnershipUpSub", "walk:partnership (the kept owner's deal won by keys, then its first share bought by keys)"},
    {"SubFormPlantZoneSub", "walk:nursery (a tree nursery chosen in the build menu and put down by keys on the way)"},
    {"SubFormPreCitizenBookSub", "walk:town"},
    {"SubFormPreCitizenListSub", "walk:taps"},
    {"SubFormPreCitizenSatisfactionMaxSub", "walk:summer"},
    {"SubFormProposeMotionListSub", "walk:confession-scene (the retry the scene offers after a first confession failed)"},
    {"SubFormProposeSub", "walk:confession-scene (the setup's \"決定\" pressed by keys on the way, which pays for the place)"},
    {"SubFormProposeTopSub", "walk:confession"},
    {"SubFormPtsPurchaseSub", "walk:ship"},
    {"SubFormPurchaseItemListSub", "walk:sale"},
    {"SubFormPurchaseItemSelectSub", "walk:count-picker (the town's found nut collected and its row of the ship's item sale chosen by keys on the way)"},
    {"SubFormRankingListSub", "walk:from-a-building"},
    {"SubFormRankingSub", "walk:first-rank (the first rank applied for by keys on the way)"},
    {"SubFormRealStateSub", "walk:office (a real-estate office chosen in the build menu and put down by keys on the way)"},
    {"SubFormRebuildingListSub", "walk:rebuilding (the kept cafe rebuilt by keys on the way: the first rebuild puts the list in the menu)"},
    {"SubFormRebuildingSub", "walk:rebuilding (the last kept town played on into its seventh year, when its cafe of level 3 is 48 days old: the days played in the development configuration with its speed-up held and saved by the menu's keys, the walk then continuing that save in the player's)"},
    {"SubFormReceiveSub", "walk:later"},
    {"SubFormRecruitListSub", "walk:recruiting"},
    {"SubFormReviewSub", "walk:review (the wedding's registration on the way decided by keys as it stands)"},
    {"SubFormSelectBuildingListSub", "walk:overlap (two real-estate offices chosen in the build menu and put down by keys on the kept town's hill on the way, the front one a step higher)"},
    {"SubFormShopSub", "walk:items"},
    {"SubFormStockPriceListSub", "walk:later"},
    {"SubFormTalkSub", "the talk window: nothing to choose, Return reads it on (done on the way to the build menu)"},
    {"SubFormTouristInfoSub", "walk:items"},
    {"SubFormTownInfoSub", "walk:town"},
    {"SubFormTownMeetingInfoSub", "walk:meeting"},
    {"SubFormTownRankSub", "walk:town"},
    {"SubFormTownRevitalizationExecuteSub", "walk:project"},
    {"SubFormUseItemBuildingSub", "walk:school-items (the fine menu used by keys on the first building type it can raise on the way)"},
    {"SubFormUseItemCitizenSub", "walk:resident-item"},
    {"SubFormWeddingInfoSub", "walk:later"},
    {"SubFormWeddingSub", "walk:couple (the couple chosen from the rebuilt hall's list by keys, which pays and books the hall)"},
    {"SubFormWeddingTopSub", "not walked: nothing in the game opens the wedding consultation; it is made only by its name in the screen registry"},
    {"SubFormYearlyEventSub", "walk:yearend"},
};
// clang-format on

class KeyWalk : public MenuScreensKeyWalkTest {
 protected:
  // The walks play the player's program: its number keys reach none of
  // these screens, so whatever they must reach the arrows reach.
  KeyWalk() { editor_ = false; }
  // Walks `targets` in the town continued from `store`; answers what each
  // met, by its place in `targets`.
  std::vector<Seen> WalkAll(const std::vector<RecordFile>& store, const std::vector<Target>& targets) {
    LayAlone(store);
    MenuBase::selectingMenuButtonId_ = {0, 0, 0};
    std::vector<Seen> seen(targets.size());
    size_t next = 0;
    enum class Phase { TOWN, MENU, OPENING, SCREEN, LEAVING } phase = Phase::TOWN;
    bool crossRound = false;
    int32_t town = -1, since = 0, step = 0;
    // The hop taken, the frames its screen has stood on top, the arrows
    // walked on it.
    size_t hop = 0;
    int32_t onHop = 0, hopStep = 0;
    // The lot a building was put down on, when, and the lots it would not
    // stand on.
    POS placed{-1, -1};
    int32_t placedAt = -1;
    std::set<std::pair<int32_t, int32_t>> refused;
    std::vector<SDL_Keycode> path, walk;
    std::u16string under;
    SDL_Keycode held = 0;
    int32_t releaseAt = 0, clickUpAt = -1;
    std::pair<int32_t, int32_t> clickAt{};
    Player player;
    const bool keep = std::getenv("ARDEL_KEEP_CAPTURE") != nullptr;
    // ARDEL_REPLAY_TRACE_EVENTS=1 prints each screen the walk meets, the
    // focus at each of its keys and the soft labels at its Escape.
    const bool trace = std::getenv("ARDEL_REPLAY_TRACE_EVENTS") != nullptr;
    std::u16string traced;
    std::map<int32_t, std::string> shootAt;
    if (!keep) ReadNoScreen();
    // How far a question of the screen's own has been answered.
    int32_t confirm = 0;
    // For a touch area over a building: the frame the cursor last moved.
    int32_t areaSince = 0;
    auto finish = [&] {
      ++next, crossRound = false, phase = Phase::TOWN, since = 0, hop = 0, confirm = 0, areaSince = 0;
    };
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      if (held != 0 && town >= releaseAt) PushKey(held, false), held = 0;
      if (town == clickUpAt) PushMouse(SDL_MOUSEBUTTONUP, clickAt.first, clickAt.second);
      auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 3; };
      // An arrow held one frame: while placing, a held arrow soon moves the
      // cursor 12 pixels a frame, so three frames can step over a cell.
      auto tap = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 1; };
      if (town > frameLimit_ || next >= targets.size()) return host.Quit();
      // With ARDEL_KEEP_CAPTURE, the frame of each element's first focus.
      if (const auto shot = shootAt.find(town); shot != shootAt.end())
        KeepCapture(host.Device()->ReadScreen(), shot->second);
      if (trace && top != traced) std::cout << "town " << town << ": " << String(top).ToUtf8() << std::endl;
      traced = top;
      if (registered_.empty())
        for (const String& n : ScreenRegistry::Names()) registered_.insert(n.ToUtf8());
      ++since;
      if (town == 5)
        for (const Target& t : targets)
          if (t.prepare) t.prepare();
      const Target& target = targets[next];
      Seen& s = seen[next];
      auto* screen = dynamic_cast<SubFormEx*>(TopForm());
      switch (phase) {
        case Phase::TOWN:
          under = String::FromUtf8(target.under).str();
          if (target.way == Way::AWAIT && String(top).ToUtf8() == target.name) {
            s.screen = top, phase = Phase::SCREEN, since = 0, step = 0;
            break;
          }
          if (top != u"GameForm" && since % 40 == 0) {
            // A notice over the town: Escape, or the key the target's way
            // takes there.
            const SDL_Keycode k = target.way == Way::AWAIT && target.steer ? target.steer() : 0;
            press(k ? k : SDLK_ESCAPE);
          }
          if (target.way == Way::MENU) {
            if (top == u"GameForm" && since % 60 == 30) press(SDLK_m);
            if (top == u"MenuSub") phase = Phase::MENU, since = 0, step = 0, path.clear();
          }
          if (target.way == Way::CELL && top == u"GameForm" && since % 8 == 0 &&
              GameForm::current_->state_ == GameForm::STATE_MAIN) {
            if (const auto b = target.building(); b && OnLot(*b)) {
              press(RET), phase = Phase::OPENING, since = 0, step = 0;
            } else if (b) {
              press(ArrowTowards(*b->pos_));
            }
          }
          if (target.way == Way::LOT && top == u"GameForm" && since % 8 == 0 &&
              GameForm::current_->state_ == GameForm::STATE_INVITE) {
            if (const auto lot = NearestLot(); lot && GameForm::current_->curCelPos_.Equals(*lot)) {
              press(RET), phase = Phase::OPENING, since = 0, step = 0;
            } else if (lot) {
              press(ArrowTowards(*lot));
            }
          }
          if (target.way == Way::AREA && top == u"GameForm" && target.building && since % 8 == 0 &&
              GameForm::current_->state_ == GameForm::STATE_MAIN) {
            // The cursor first walked onto the building whose bar holds
            // the area; the bar is given a moment to take its taps.
            const auto b = target.building();
            if (b && !OnLot(*b)) press(ArrowTowards(*b->pos_)), areaSince = since;
          }
          if (target.way == Way::AREA && top == u"GameForm" && since % 60 == 30 &&
              (!target.building || since - areaSince > 60)) {
            if (const auto at = AreaCentre(target.area)) {
              PushMouse(SDL_MOUSEBUTTONDOWN, at->first, at->second);
              clickAt = *at, clickUpAt = town + 3;
              phase = Phase::OPENING, since = 0, step = 0;
              break;
            }
          }
          if (since > target.patience) finish();  // the menu, the building or the notice did not come
          break;
        case Phase::MENU: {
          auto* menu = dynamic_cast<MenuBase*>(TopForm());
          if (!menu) {
            if (since > 10) {
              phase = Phase::OPENING, since = 0, step = 0;
              under = String::FromUtf8(target.under).str();
            }
            break;
          }
          if (since == 30 && target.entry == B::NONE) {
            // The menu's own soft keys: its keys `then` are pressed on it.
            phase = Phase::OPENING, since = 0, step = 0;
            break;
          }
          if (since == 30) {
            path = MenuKeysTo(*menu, target.entry);
            if (path.empty()) press(SDLK_ESCAPE), finish();
          }
          if (since > 30 && (since - 30) % 6 == 0 && step < static_cast<int32_t>(path.size()))
            press(path[static_cast<size_t>(step++)]);
          if (since > 400) press(SDLK_ESCAPE), finish();
          break;
        }
        case Phase::OPENING:
          // The keys on the screen the target is opened from, until it
          // stands on top; a talk on the way is read on by Return.
          if (since < 10 || since % 6 != 0) break;
          if (target.way == Way::LOT && top == u"GameForm") {
            // The lot decided: the guest walks to it, and its result comes.
            if (since > target.patience) finish();
            break;
          }
          if (target.way == Way::CELL && top == u"GameForm" && !(target.once && hop >= target.hops.size())) {
            // The first Return on a lot may choose it only (and once the
            // decision is made, the town brings the screen).
            if (since % 60 == 0) press(RET);
            if (since > 400) finish();
            break;
          }
          if (hop < target.hops.size() && String(top).ToUtf8() == target.hops[hop].on &&
              step >= static_cast<int32_t>(target.then.size())) {
            // A hop's screen: the arrows until the focus stands on its
            // element, then Return (or its key at once).
            const Hop& h = target.hops[hop];
            if ((onHop += 6) < h.wait) break;
            if (h.between) {
              const GameForm& game = *GameForm::current_;
              if (game.state_ != GameForm::STATE_MAIN) break;
              const MapChip &a = game.map_->GetChip(h.between->first), &b = game.map_->GetChip(h.between->second);
              const AppData& app = AppData::GetInstance();
              const int32_t dx = (a.GetCenterX() + b.GetCenterX()) / 2 - app.SaveI(AppData::SAVEI_CURSOR_X);
              const int32_t dy = (a.GetCenterY() + b.GetCenterY()) / 2 - app.SaveI(AppData::SAVEI_CURSOR_Y);
              if (game.CursorBuildingCount() > 1) {
                if (onHop % 60 == 0) press(RET);
              } else if (std::abs(dx) >= 2 * std::abs(dy)) {
                press(dx > 0 ? R : L);
              } else {
                press(dy > 0 ? D : U);
              }
              break;
            }
            if (h.remove) {
              const GameForm& game = *GameForm::current_;
              if (game.state_ != GameForm::STATE_DESTROY) break;
              const auto b = h.building();
              if (!b) {
                ++hop, onHop = 0, since = 10;
              } else if (!OnLot(*b)) {
                tap(TowardsTheGround(*b->pos_));
              } else if (onHop % 60 == 0) {
                press(RET);
              }
              break;
            }
            if (h.building) {
              // (Its wait for the building is no screen's.)
              since = 12;
              const auto b = GameForm::current_->state_ == GameForm::STATE_MAIN ? h.building() : nullptr;
              if (b && !OnLot(*b)) {
                press(ArrowTowards(*b->pos_));
              } else if (b && onHop % 60 == 0) {
                press(RET);  // the first Return on a lot may choose it only
              }
              break;
            }
            if (h.place) {
              const GameForm& game = *GameForm::current_;
              if (game.state_ != GameForm::STATE_BUILD || town < placedAt + 30) break;
              // Put down: a building stands there, or the ground laid
              // (a road) is the ground of the cell.
              const bool laid = placedAt >= 0 && game.buildChipModel_ &&
                                game.buildChipModel_->isShape(ChipModelData::SHAPE::PLANE) &&
                                game.map_->GetChip(placed).modelID_ == game.buildChipModel_->id_;
              if (placedAt >= 0 && (laid || game.map_->FindBuilding(placed.X, placed.Y))) {
                ++hop, onHop = 0, placedAt = -1, since = 10;
                break;
              }
              if (placedAt >= 0) refused.insert({placed.X, placed.Y}), placedAt = -1;
              if (const auto lot = h.lot ? h.lot : NearestLot(refused); lot && game.curCelPos_.Equals(*lot)) {
                press(RET), placed = *lot, placedAt = town;
              } else if (lot) {
                // The arrows are tapped, one frame each: the placing keeps
                // its cursor at full speed, 12 pixels a frame, and a longer
                // press steps over the lot, half a cell high.
                tap(TowardsTheGround(*lot));
              }
              break;
            }
            if (hopStep == 0) walk = Walk(false);
            const bool on = screen && screen->KeyFocus_().isVisible_ && screen->KeyFocus_().RectFocus() &&
                            screen->KeyFocus_().RectFocus()->keyId_ == h.focus;
            if (trace && screen && screen->KeyFocus_().RectFocus())
              std::cout << "  hop focus " << screen->KeyFocus_().RectFocus()->uId_ << " key "
                        << static_cast<int32_t>(screen->KeyFocus_().RectFocus()->keyId_) << std::endl;
            if (h.focus == KeyID::MAX || on) {
              press(h.focus == KeyID::MAX ? h.key : RET);
              ++hop, onHop = 0, hopStep = 0, since = 10;
            } else if (hopStep < static_cast<int32_t>(walk.size())) {
              press(walk[static_cast<size_t>(hopStep++)]);
            } else {
              s.screen = top, phase = Phase::SCREEN, since = 0, step = 0;  // its element never reached
            }
            break;
          }
          onHop = 0, hopStep = 0;
          // The building's screen over the town: the hops on it follow.
          if (hop + 1 < target.hops.size() && target.hops[hop].building && !target.hops[hop].remove &&
              top != u"GameForm" && String(top).ToUtf8() == target.hops[hop + 1].on) {
            ++hop, since = 10;
            break;
          }
          if (target.once && hop >= target.hops.size() && top == u"GameForm") {
            // The decision made: the town brings the screen in its time.
            if (since > target.patience) finish();
            break;
          }
          if (String(top).ToUtf8() == target.name || since > target.opening) {
            s.screen = top, phase = Phase::SCREEN, since = 0, step = 0;
          } else if (top == u"SubFormTalkSub") {
            if (since % 30 == 0) press(RET);
          } else if (since >= 30 && step < static_cast<int32_t>(target.then.size())) {
            press(target.then[static_cast<size_t>(step++)]);
          } else if (target.steer) {
            if (since % 18 == 0)
              if (const SDL_Keycode k = target.steer()) press(k);
          } else if (hop >= target.hops.size() && since > 30 + 6 * static_cast<int32_t>(target.then.size()) + 60) {
            s.screen = top, phase = Phase::SCREEN, since = 0, step = 0;
          }
          break;
        case Phase::SCREEN: {
          if (top != s.screen && QuitAsked()) {
            // The back key pressed as it opened asked to quit: "いいえ"
            // (the menu's quit question is itself a walked screen).
            s.quitAsked = true;
            if (since % 40 == 20) press(SDLK_ESCAPE);
            break;
          }
          const auto playsOn = kPlaysOn.find(target.name);
          if (playsOn != kPlaysOn.end() && top != s.screen) {
            // A scene: what its timeline opens over it ends its walk.
            if (String(top).ToUtf8() == playsOn->second.first) {
              s.playedOnAt = since;
            } else if (!OnStack(s.screen)) {
              s.left = true;
            } else {
              s.openedByArrows.insert(top);
            }
            finish();
            break;
          }
          if (top != s.screen) {
            s.openedByArrows.insert(top);
            press(SDLK_ESCAPE), phase = Phase::LEAVING, since = 0;
            break;
          }
          auto* settings = dynamic_cast<SettingBase*>(TopForm());
          if (since == 1 && (target.backAtOnce || playsOn != kPlaysOn.end())) {
            // A screen that waits for a decision, or a scene, is walked
            // after it.
            press(SDLK_ESCAPE);
            if (!kWaitsForADecision.count(target.name) && playsOn == kPlaysOn.end()) phase = Phase::LEAVING, since = 0;
            if (phase == Phase::LEAVING) break;
          }
          if (since == 1)
            walk = kClosesByItself.count(target.name) ? std::vector<SDL_Keycode>{} : Walk(settings != nullptr);
          if (screen) {
            for (const auto& r : screen->KeyFocus_().Rects()) {
              s.choosable.insert(r.uId_);
              // A screen that draws no focus and scrolls its list by up and
              // down (select-only): its list is walked by the scrolling.
              if (screen->KeyFocus_().isEnterOnly_ && r.scrollList_) s.reached.insert(r.uId_), s.scrolled = true;
            }
            if (const int32_t f = FocusedUid(*screen); f >= 0 && s.reached.insert(f).second && keep)
              shootAt[town + 2] = String(s.screen).ToUtf8() + "-" + std::to_string(f) + ".png";
            if (screen->CancelButtonShown()) s.cross = true;
            if (screen->maxPage_ > 1) s.paged = true;
            s.pages.insert(screen->PageNum());
          }
          if (settings) {
            for (const auto& item : settings->ListSettingItems)
              s.choosable.insert(kSettingRow + static_cast<int32_t>(item->ItemId));
            s.reached.insert(kSettingRow + static_cast<int32_t>(settings->ItemIdSelect));
            for (const auto& item : settings->ListSettingItems) {
              const auto at = s.values.emplace(static_cast<int32_t>(item->ItemId), item->SelectingValue).first;
              if (at->second != item->SelectingValue) s.changed = true;
            }
          }
          if (since < 30 || (since - 30) % 6 != 0) break;
          if (crossRound) {
            // The second opening: a click on its ✕.
            if (const auto at = CrossCentre()) {
              PushMouse(SDL_MOUSEBUTTONDOWN, at->first, at->second);
              clickAt = *at, clickUpAt = town + 3;
            }
            phase = Phase::LEAVING, since = 0;
          } else if (step < static_cast<int32_t>(walk.size()) &&
                     (step < kLeastWalk ||
                      !std::includes(s.reached.begin(), s.reached.end(), s.choosable.begin(), s.choosable.end()))) {
            if (trace && screen)
              std::cout << "  focus " << FocusedUid(*screen) << " page " << screen->PageNum() << " key "
                        << walk[static_cast<size_t>(step)] << std::endl;
            press(walk[static_cast<size_t>(step++)]);
          } else if (playsOn != kPlaysOn.end()) {
            // A scene is waited out.
            if (since > 3000) finish();
          } else {
            if (trace)
              std::cout << "town " << town << ": Escape under the soft labels \""
                        << surface::ScreenHostServices::Get()->ShownSoftLabel(0).ToUtf8() << "\" \""
                        << surface::ScreenHostServices::Get()->ShownSoftLabel(1).ToUtf8() << "\"" << std::endl;
            press(SDLK_ESCAPE);
            phase = Phase::LEAVING, since = 0;
          }
          break;
        }
        case Phase::LEAVING:
          if (QuitAsked()) {
            // The back key fell through to the quit question: "いいえ".
            s.quitAsked = true;
            if (since % 40 == 20) press(SDLK_ESCAPE);
            if (since > 160) finish();
            break;
          }
          if (kLeftByConfirming.count(target.name)) {
            // Its question: first answered no by the back key, which must
            // keep the screen; asked again, answered "はい" by the arrows
            // and Return.
            auto* dialog = dynamic_cast<SubFormDialogSub*>(TopForm());
            if (!OnStack(s.screen)) {
              s.left = confirm == 2;
              finish();
            } else if (since > 600) {
              finish();
            } else if (since % 20 != 10) {
            } else if (confirm == 0 && dialog) {
              s.question = dialog->msg_.str();
              press(SDLK_ESCAPE), confirm = 1;
            } else if (confirm == 1 && top == s.screen) {
              s.stayed = true;
              press(SDLK_ESCAPE), confirm = 2;
            } else if (confirm == 1 && dialog) {
              press(SDLK_ESCAPE);  // (the question still opening takes no answer)
            } else if (confirm == 2 && dialog) {
              const auto focus = dialog->KeyFocus_().RectFocus();
              press(focus && focus->keyId_ == SubFormEx::KeyID::_0 ? RET : R);
            }
            break;
          }
          if (kWaitsForADecision.count(target.name)) {
            // The back key must leave it standing, the quit question away;
            // a question of its own (the registration's confirmation, asked
            // by its right soft key "戻る") is answered by the back key too.
            if (top != s.screen && since % 40 == 20) press(SDLK_ESCAPE);
            if (since > 200) s.stayed = top == s.screen, finish();
            break;
          }
          // A notice is gone once it stands nowhere (another notice may
          // follow it at once); it cannot be opened again for its ✕.
          if (target.way == Way::AWAIT && !OnStack(s.screen)) {
            s.left = true;
            finish();
          } else if (top == under) {
            (crossRound ? s.leftByCross : s.left) = true;
            if (!crossRound && s.cross && !target.once) {
              // Open it again, to leave by the ✕.
              crossRound = true, since = 0, step = 0;
              // (The menu's soft keys are pressed on the menu, opened anew.)
              phase = (target.then.empty() && target.hops.empty()) || target.entry == B::NONE ? Phase::TOWN
                                                                                              : Phase::OPENING;
              if (!target.hops.empty()) {
                // From the first hop on what lay under it, its keys done.
                step = static_cast<int32_t>(target.then.size()), hop = 0;
                while (hop + 1 < target.hops.size() && String::FromUtf8(target.hops[hop].on).str() != under) ++hop;
              }
            } else {
              finish();
            }
          } else if (!s.cross && !OnStack(s.screen)) {
            // Gone, and another notice it brought stands over what lay
            // under it (a move-in's talk, reward and candidate): the next
            // target meets them.
            s.left = true;
            finish();
          } else if (since % 40 == 0 && since <= kBackPresses * 40) {
            // A screen opened over another one (the medals due over the
            // medal list) goes back to it, and a notice's roll is hurried
            // on guest by guest: Escape again.
            press(SDLK_ESCAPE);
          } else if (since > kBackPresses * 40 + 40) {
            finish();
          }
          break;
      }
    });
    EXPECT_GE(town, 0) << "the continued town opened";
    return seen;
  }

  // The verdict on one walked screen `screen` (shown as `name`); `crossTried`:
  // whether a drawn ✕ was tried.
  static void Verdict(const std::string& screen, const std::string& name, const Seen& s, bool crossTried) {
    EXPECT_EQ(String(s.screen).ToUtf8(), screen) << name << ": the keys did not open it";
    if (s.screen.empty()) return;
    if (!kNothingChoosable.count(screen) && !kNothingChoosable.count(name)) {
      EXPECT_FALSE(s.choosable.empty()) << name << ": no choosable element registered";
    }
    const auto known = kUnreached.find(s.screen);
    for (const int32_t uid : s.choosable) {
      if (known != kUnreached.end() && known->second.count(uid)) continue;
      EXPECT_TRUE(s.reached.count(uid)) << name << ": element " << uid << " not reached";
    }
    for (const auto& o : s.openedByArrows) ADD_FAILURE() << name << ": the arrows opened " << String(o).ToUtf8();
    EXPECT_FALSE(s.changed) << name << ": the walk changed a setting";
    if (s.paged) {
      EXPECT_GT(s.pages.size(), 1u) << name << ": the arrows never turned its pages";
    }
    EXPECT_FALSE(s.quitAsked) << name << ": Escape on it asked to quit the game";
    if (kWaitsForADecision.count(screen)) {
      EXPECT_TRUE(s.stayed) << name << ": Escape left it, which waits for a decision";
      return;
    }
    if (const auto p = kPlaysOn.find(screen); p != kPlaysOn.end()) {
      EXPECT_FALSE(s.left) << name << ": a key closed it, which plays on by itself";
      EXPECT_GE(s.playedOnAt, p->second.second)
          << name << ": " << p->second.first << " came before its timeline brings it (-1: not at all)";
      return;
    }
    if (const auto c = kLeftByConfirming.find(screen); c != kLeftByConfirming.end()) {
      EXPECT_TRUE(s.stayed) << name << ": answering no to its question by the back key did not keep it";
      EXPECT_EQ(String(s.question).ToUtf8(), c->second.second) << name << ": its back key asked another question";
    }
    EXPECT_TRUE(s.left) << name << ": Escape did not close it";
    if (s.cross && crossTried) {
      EXPECT_TRUE(s.leftByCross) << name << ": a click on its ✕ did not close it";
    }
    std::cout << name << ": " << s.choosable.size() << " choosable (";
    for (const int32_t uid : s.choosable) std::cout << " " << uid;
    std::cout << " ), " << s.reached.size() << " reached" << (s.scrolled ? " (a list scrolled, no focus)" : "")
              << (s.cross ? ", a ✕" : "") << (s.left ? ", left by Escape" : "")
              << (s.leftByCross ? ", left by the ✕" : "") << std::endl;
  }

  // The walk's verdict on each target, by name.
  void Check(const std::vector<Target>& targets, const std::vector<Seen>& seen, const std::string& family) {
    for (size_t i = 0; i < targets.size(); ++i) {
      const std::string name = std::string(targets[i].name) +
                               (targets[i].after ? std::string(" (") + targets[i].after + ")"
                                : targets[i].way == Way::MENU
                                    ? " (menu entry " + std::to_string(static_cast<int32_t>(targets[i].entry)) + ")"
                                    : std::string());
      Verdict(targets[i].name, name, seen[i], targets[i].way != Way::AWAIT && !targets[i].once);
    }
    std::set<std::string> walked;
    for (const Target& t : targets) walked.insert(t.name);
    Listed(walked, family);
  }

  // Every screen of the family `family` in the table is among `walked`, and
  // the table and the program's registry name the same screens.
  void Listed(const std::set<std::string>& walked, const std::string& family) {
    for (const auto& [screen, how] : kEveryScreen)
      if (how == "walk:" + family || how.starts_with("walk:" + family + " ")) {
        EXPECT_TRUE(walked.count(screen)) << screen << " is listed but not walked";
      }
    // Every registered screen has its row.
    EXPECT_FALSE(registered_.empty()) << "the program registered its screens";
    for (const std::string& r : registered_)
      EXPECT_TRUE(kEveryScreen.count(r)) << r << " is registered but neither walked nor listed with a reason";
    for (const auto& [screen, how] : kEveryScreen)
      EXPECT_TRUE(registered_.count(screen)) << screen << " is listed but the program registers no such screen";
  }

  // The store the program saved in the town continued from `store` once
  // `due` held there: the days until then played in the development
  // configuration with the digit key 4 held over the town (five times the
  // logic passes a drawn frame), the notices met on the way closed by
  // Escape, then the game saved by the menu's keys. Empty: `due` did not
  // hold within `limit` town frames, or the save was not made.
  std::vector<RecordFile> SavedOnceDue(const std::vector<RecordFile>& store, const std::function<bool()>& due,
                                       int32_t limit) {
    LayAlone(store);
    development_ = true;
    ReadNoScreen();
    Player opener, closer;
    SpeedUp speedUp;
    KeySave save;
    int32_t town = -1, on = 0, dueAt = -1;
    bool reached = false, saved = false;
    std::u16string last;
    PlayTown(opener, town, [&](const std::u16string& top, platform::SdlHost& host) {
      closer.Frame(town);
      on = top == last ? on + 1 : 0, last = top;
      const bool inTown = top == u"GameForm" && GameForm::current_ && GameForm::current_->map_;
      if (!reached && inTown && due()) reached = true, dueAt = town;
      speedUp.Hold(!reached && inTown);
      saved = save.Frame(reached) || saved;
      const bool saving = top == u"MenuSub" || top == u"SubFormDialogSaveSub";
      if (!inTown && !saving && on >= 30 && closer.Idle()) closer.Press(SDLK_ESCAPE, 40);
      if (save.Done() || town > limit) host.Quit();
    });
    development_ = false;
    std::cout << "due at town frame " << dueAt << ", saved by frame " << town << std::endl;
    if (!reached || !saved) return {};
    return RecordFilesIn(folder_ / "rs");
  }

  // The records of `store` laid as the data folder's whole store: those an
  // earlier run of the case saved are gone.
  void LayAlone(const std::vector<RecordFile>& store) {
    fs::remove_all(folder_ / "rs");
    LayStore(store);
  }

  std::set<std::string> registered_;
  // The town frames a walk plays at most.
  int32_t frameLimit_ = 16000;
};

// clang-format off
TEST_F(KeyWalk, TheItemScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::ITEM_LIST, {}, "SubFormItemListSub"},
      // The medals due open over the list at once.
      {B::MEDAL, {}, "SubFormMedalGetListSub", "SubFormMedalListSub"},
      {B::MEDAL, {}, "SubFormMedalListSub"},
      {B::TOURIST_INFO, {}, "SubFormTouristInfoSub"},
      {B::SHOP, {}, "SubFormShopSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "items");
}

TEST_F(KeyWalk, TheTownScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::TOWN_INFO, {}, "SubFormTownInfoSub"},
      {B::PRECITIZEN_BOOK, {}, "SubFormPreCitizenBookSub"},
      {B::TOWN_RANK, {}, "SubFormTownRankSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "town");
}

TEST_F(KeyWalk, TheResidentScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::CITIZEN_LIST, {}, "SubFormCitizenListSub"},
      {B::CITIZEN_LIST, {D, RET}, "SubFormCitizenInfoSub", "SubFormCitizenListSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "residents");
}

TEST_F(KeyWalk, TheBuildingScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::BUILDING_LIST, {}, "SubFormBuildingTypeListSub"},
      {B::BUILDING_LIST, {RET}, "SubFormBuildingListSub", "SubFormBuildingTypeListSub"},
      {B::MATCHING_LIST, {}, "SubFormMatchingListSub"},
      {B::BUILD, {}, "SubFormChipModelListSub"},
      // Down chooses the first row, the road, and Return opens its chooser.
      {B::BUILD, {D, RET}, "SubFormBuildingRoadSub", "SubFormChipModelListSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "buildings");
}

TEST_F(KeyWalk, TheSystemScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::SETTINGS, {}, "SettingSub"},
      {B::MANUAL, {}, "SubFormManualSub"},
      {B::TERMINATE_GAME, {}, "SubFormDialogSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "system");
}

// The rebuilding, as a player meets it in the last kept town played on
// into its seventh year, when the cafe built in its first reaches its
// 48th day (a cafe of level 3 is rebuilt from that age): the cursor walked
// onto the cafe and Return, which then opens its rebuilding; then on it
// the arrows to "建替え" and Return (the decision: it pays its points and
// rebuilds the cafe where it stands), which the town answers by
// the celebration of its type's first completion once its building is
// done; the first rebuild puts the list of rebuilds in the menu, which
// opens it. The walk continues in the player's configuration the kept town
// of the day the cafe is due (some 18,000 town frames on at the kept fast
// speed).
TEST_F(KeyWalk, TheCafesRebuildingAndTheListOfRebuildsAreWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<RecordFile> due = DueDayStore("rebuilding");
  ASSERT_FALSE(due.empty()) << "the kept town of the cafe's due day";
  const std::vector<Target> targets = {
      AtBuilding(CafeDueForRebuilding, {}, "SubFormRebuildingSub"),
      Decided(AtBuilding(CafeDueForRebuilding, {}, "SubFormNewBuildingSub"),
              {ReturnOn("SubFormRebuildingSub", SubFormRebuildingSub::KEY_REBUILD)}, "the cafe rebuilt"),
      {B::REBUILDING_LIST, {}, "SubFormRebuildingListSub"}};
  Check(targets, WalkAll(due, targets), "rebuilding");
}

// Writes the kept towns of the due days (only when asked:
// ARDEL_RECORD_DUE_DAYS=1): each day's kept session played on in the
// development configuration with the digit key 4 held, which runs five
// times the town's passes a drawn frame, the notices on the way closed by
// Escape, until its day, and the game saved there by the menu's keys; the
// store the game wrote is kept in the golden data folder.
TEST_F(KeyWalk, RecordTheDueDaysTheWalksBeginOn) {
  if (std::getenv("ARDEL_RECORD_DUE_DAYS") == nullptr) GTEST_SKIP() << "writes the kept stores when asked";
  for (const DueDay& day : DueDays()) {
    const std::vector<RecordFile> saved = SavedOnceDue(KeptSessionStore(day.session), day.due, day.limit);
    ASSERT_FALSE(saved.empty()) << day.name << ": the kept town reached its day and was saved";
    const std::vector<uint8_t> bytes = ReplayFile({}, saved);
    std::ofstream(DueDayFile(day.name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::cout << day.name << ": " << bytes.size() << " bytes kept" << std::endl;
  }
}

// Writes the kept town the ending's walk continues (only when asked:
// ARDEL_RECORD_NINTH_YEARS_END=1): the last kept town played on, as the
// rebuilding's walk plays its days, into the ninth year's last hour and
// saved there by the menu's keys; the store the game wrote is kept in the
// golden data folder. What the grown town holds is printed.
TEST_F(KeyWalk, RecordTheNinthYearsLastHour) {
  if (std::getenv("ARDEL_RECORD_NINTH_YEARS_END") == nullptr) GTEST_SKIP() << "writes the kept store when asked";
  const std::vector<RecordFile> saved =
      SavedOnceDue(KeptSessionStore(kLastKeptSession), ClockReads(kTheNinthYearsLastHour), 90000);
  ASSERT_FALSE(saved.empty()) << "the kept town reached the ninth year's last hour and was saved";
  const std::vector<uint8_t> bytes = ReplayFile({}, saved);
  std::ofstream(NinthYearsLastHourFile(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const AppData& app = AppData::GetInstance();
  std::cout << "year " << app.GetYear() << " season " << app.GetMonth() << " day " << app.SaveI(AppData::SAVEI_HOLIDAY)
            << " hour " << app.GetHour() << ", town rank " << app.SaveI(AppData::SAVEI_TOWN_RANK) << ", shop level "
            << app.SaveI(AppData::SAVEI_SHOP_LEVEL) << ", residents " << Map::GetAllCitizenCount();
  for (const auto& c : Map::GetAllCitizenList())
    if (c) std::cout << " " << (c->GetGender() == CitizenData::GENDER::MAN ? "m" : "w") << Friendship::HasPartner(*c);
  std::cout << ", buildings (type:level)";
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto building = std::dynamic_pointer_cast<MapBuilding>(b);
    if (!building || !building->pos_ || !building->modelData_ || building->IsNature()) continue;
    const auto model = building->GetChipModel();
    std::cout << " " << building->modelData_->id_ << ":" << (model ? model->GetLevel() : -1);
  }
  std::cout << ", " << bytes.size() << " bytes kept" << std::endl;
}

// The school the grown town puts down, and the item it develops there: a
// "高級メニュー" (a building item: it raises a building type's visit price).
constexpr int32_t kSchool = 4000, kFineMenu = 21;
// The kept town whose school developed a fine menu: the last kept town
// played on by the recorder below and saved there by the menu's keys.
fs::path FineMenuFromTheSchoolFile() { return fs::path(ARDEL_GOLDEN_DIR) / "fine-menu-from-the-school.bin"; }
std::vector<RecordFile> FineMenuFromTheSchool() { return ParseReplay(ReadFile(FineMenuFromTheSchoolFile())).files; }
// The item `id` the player holds (none: none).
std::shared_ptr<Item> HeldItem(int32_t id) {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i && i->data_ && i->data_->id_ == id) return i;
  return nullptr;
}

// Writes the kept town the building items' walk continues (only when
// asked: ARDEL_RECORD_FINE_MENU_FROM_THE_SCHOOL=1). A scripted player
// grows the last kept town in the development configuration by keys
// alone: "M", the arrows and Return to the build menu's school, put down
// by Return on the nearest lot and the placing left by Escape; once it
// stands, the town's cursor walked onto it by the arrows and Return, the
// fine menu's row of its item development reached by the arrows and
// Return, and the question answered "はい". Then the days played with the
// speed-up held (the notices on the way closed by Escape) until the
// development is done, when Return on the school collects the item; the
// game saved there by the menu's keys. The store the game wrote is kept
// in the golden data folder; what the town then holds is printed.
TEST_F(KeyWalk, RecordAFineMenuDevelopedAtASchoolBuiltByKeys) {
  if (std::getenv("ARDEL_RECORD_FINE_MENU_FROM_THE_SCHOOL") == nullptr)
    GTEST_SKIP() << "writes the kept store when asked";
  LayAlone(KeptSessionStore(kLastKeptSession));
  development_ = true;
  ReadNoScreen();
  enum class Phase { MENU, PLACING, LEAVE_PLACING, DEVELOP, GROW, SAVE } phase = Phase::MENU;
  int32_t town = -1, since = 0, placedAt = -1, releaseAt = -1, developedAt = -1;
  POS placed{-1, -1};
  std::set<std::pair<int32_t, int32_t>> refused;
  std::vector<SDL_Keycode> path;
  SDL_Keycode held = 0;
  std::u16string last;
  Player opener;
  SpeedUp speedUp;
  KeySave save;
  const bool trace = std::getenv("ARDEL_REPLAY_TRACE_EVENTS") != nullptr;
  PlayTown(opener, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (held != 0 && town >= releaseAt) PushKey(held, false), held = 0;
    auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 3; };
    // An arrow held one frame while placing (see WalkAll).
    auto tap = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 1; };
    since = top == last ? since + 1 : 0;
    if (top != last && trace) {
      const AppData& d = AppData::GetInstance();
      std::cout << town << " " << String(top).ToUtf8() << " y" << d.GetYear() << " m" << d.GetMonth() << " h"
                << d.GetHour() << std::endl;
    }
    last = top;
    if (town > 20000) return host.Quit();
    GameForm* game = GameForm::current_;
    const bool inTown = top == u"GameForm" && game && game->map_;
    const auto school = Built(kSchool)();
    // The notices on the way closed by Escape (a talk read on by Return);
    // the screens of the errand at hand are the player's.
    static const std::set<std::u16string> kErrands = {u"MenuSub", u"SubFormChipModelListSub",
                                                      u"SubFormItemDevelopListSub", u"SubFormDialogSub"};
    if (phase != Phase::SAVE && top != u"GameForm" && since >= 30 && since % 40 == 30) {
      if (top == u"SubFormTalkSub") {
        press(SDLK_RETURN);
      } else if (!kErrands.count(top) || since > 600) {
        press(SDLK_ESCAPE);
      }
    }
    switch (phase) {
      case Phase::MENU:
        // The build menu by keys, and the school chosen there.
        if (inTown && game->state_ == GameForm::STATE_BUILD) {
          phase = Phase::PLACING, placedAt = -1;
        } else if (inTown && since % 60 == 30) {
          press(SDLK_m);
        } else if (auto* menu = dynamic_cast<MenuBase*>(TopForm()); menu && top == u"MenuSub") {
          if (since == 30) path = MenuKeysTo(*menu, B::BUILD);
          if (since > 30 && (since - 30) % 6 == 0 && !path.empty()) press(path.front()), path.erase(path.begin());
        } else if (top == u"SubFormChipModelListSub" && since >= 30 && since % 18 == 0) {
          if (const SDL_Keycode k = ChosenInTheBuildMenu(kSchool)()) press(k);
        }
        break;
      case Phase::PLACING: {
        // Return on the nearest lot where it stands, as the walks place.
        if (!inTown || game->state_ != GameForm::STATE_BUILD || since % 6 != 0) break;
        if (placedAt >= 0 && town >= placedAt + 30) {
          if (game->map_->FindBuilding(placed.X, placed.Y)) {
            press(SDLK_ESCAPE), phase = Phase::LEAVE_PLACING;
            break;
          }
          refused.insert({placed.X, placed.Y}), placedAt = -1;
        }
        if (placedAt >= 0) break;
        if (const auto lot = NearestLot(refused); lot && game->curCelPos_.Equals(*lot)) {
          press(SDLK_RETURN), placed = *lot, placedAt = town;
        } else if (lot) {
          tap(TowardsTheGround(*lot));
        }
        break;
      }
      case Phase::LEAVE_PLACING:
        if (inTown && game->state_ == GameForm::STATE_MAIN && since >= 10) phase = Phase::DEVELOP;
        break;
      case Phase::DEVELOP:
        // The school's building played on; then Return on it (the first
        // may choose it only), the fine menu's row and the question's "はい".
        speedUp.Hold(inTown && !school);
        if (school && school->itemDevelop_) {
          speedUp.Hold(false);
          phase = Phase::GROW;
        } else if (inTown && school && game->state_ == GameForm::STATE_MAIN && since % 8 == 0) {
          if (!OnLot(*school)) {
            press(ArrowTowards(*school->pos_));
          } else if (since % 64 == 0) {
            press(SDLK_RETURN);
          }
        } else if (auto* list = dynamic_cast<SubFormItemDevelopListSub*>(TopForm());
                   list && since >= 30 && since % 12 == 0) {
          int32_t row = -1;
          for (size_t i = 0; i < list->itemList_.size(); ++i)
            if (list->itemList_[i]->data_->id_ == kFineMenu) row = static_cast<int32_t>(i);
          const std::string on = FocusedOn(*list);
          const int32_t at = on.starts_with("row ") ? std::atoi(on.c_str() + 4) : -1;
          if (row >= 0) press(at == row ? SDLK_RETURN : at > row ? U : D);
        } else if (auto* dialog = dynamic_cast<SubFormDialogSub*>(TopForm());
                   dialog && OnStack(u"SubFormItemDevelopListSub") && since >= 30 && since % 12 == 0) {
          const auto focus = dialog->KeyFocus_().RectFocus();
          press(focus && focus->keyId_ == SubFormEx::KeyID::_0 ? SDLK_RETURN : R);
        }
        break;
      case Phase::GROW: {
        // The days played until the development is done; then Return on
        // the school collects the item, and the save follows.
        if (developedAt < 0 && school && school->itemDevelop_ && school->itemDevelop_->IsProgressMax())
          developedAt = town;
        const bool collected = HeldItem(kFineMenu) && HeldItem(kFineMenu)->haveNum_ > 0;
        speedUp.Hold(inTown && developedAt < 0);
        if (developedAt >= 0 && !collected && inTown && game->state_ == GameForm::STATE_MAIN && since % 8 == 0) {
          if (!OnLot(*school)) {
            press(ArrowTowards(*school->pos_));
          } else if (since % 64 == 0) {
            press(SDLK_RETURN);
          }
        }
        if (collected && inTown && since >= 30) phase = Phase::SAVE;
        break;
      }
      case Phase::SAVE:
        save.Frame(true);
        if (save.Done()) host.Quit();
        break;
    }
  });
  development_ = false;
  std::cout << "developed at town frame " << developedAt << ", saved by " << town << std::endl;
  ASSERT_TRUE(save.Done()) << "the school developed the fine menu, it was collected and the town saved";
  const std::vector<uint8_t> bytes = ReplayFile({}, RecordFilesIn(folder_ / "rs"));
  std::ofstream(FineMenuFromTheSchoolFile(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const AppData& app = AppData::GetInstance();
  std::cout << "year " << app.GetYear() << " season " << app.GetMonth() << " day " << app.SaveI(AppData::SAVEI_HOLIDAY)
            << " hour " << app.GetHour() << ", residents " << Map::GetAllCitizenCount() << ", fine menus held "
            << (HeldItem(kFineMenu) ? HeldItem(kFineMenu)->haveNum_ : -1) << ", " << bytes.size() << " bytes kept"
            << std::endl;
}

// The keys that bring the focus of the screen on top onto the row of its
// list that `wanted` picks and Return on it (`rows` the rows' count):
// down until a row is focused, then up or down to it (0: no such row).
SDL_Keycode ReturnOnTheRow(int32_t rows, const std::function<bool(int32_t)>& wanted) {
  auto* screen = dynamic_cast<SubFormEx*>(TopForm());
  if (!screen) return 0;
  int32_t row = -1;
  for (int32_t i = 0; i < rows && row < 0; ++i)
    if (wanted(i)) row = i;
  if (row < 0) return 0;
  const std::string on = FocusedOn(*screen);
  const int32_t at = on.starts_with("row ") ? std::atoi(on.c_str() + 4) : -1;
  return at == row ? RET : at > row ? U : D;
}
// On the inventory, the focus brought onto the fine menu's row and Return;
// on its building list, onto the first row it can be used on and Return.
SDL_Keycode TowardsTheFineMenusUse() {
  if (auto* items = dynamic_cast<SubFormItemListSub*>(TopForm()))
    return ReturnOnTheRow(static_cast<int32_t>(items->itemList_.size()), [items](int32_t i) {
      const auto& item = items->itemList_[static_cast<size_t>(i)];
      return item && item->data_ && item->data_->id_ == kFineMenu;
    });
  if (auto* types = dynamic_cast<SubFormItemBuildingListSub*>(TopForm()))
    return ReturnOnTheRow(static_cast<int32_t>(types->chipModelList_.size()), [types](int32_t i) {
      return i < types->isGrayOut_.Length() && !types->isGrayOut_[i];
    });
  return 0;
}
// The building items' screens, as a player meets them in the kept town
// whose school developed a fine menu: the inventory from the menu, the
// arrows to the fine menu's row and Return: the building types it can be
// used on, walked and left by Escape onto the inventory and by its ✕;
// then the same and, on the list, the arrows to the first type it can be
// used on and Return (the decision: the item is used on that type): its
// effect, walked and left by Escape; the item is then used up and the
// type's visit price raised.
TEST_F(KeyWalk, TheBuildingItemsTypesAndEffectAreWalkedByTheArrowsAndLeftByEscape) {
  Target types{B::ITEM_LIST, {}, "SubFormItemBuildingListSub", "SubFormItemListSub"};
  types.steer = TowardsTheFineMenusUse;
  Target used = Decided({B::ITEM_LIST, {}, "SubFormUseItemBuildingSub", "SubFormItemListSub"}, {},
                        "a fine menu used on a building type");
  // The type chosen, and its visit price then.
  auto chosen = std::make_shared<std::pair<std::shared_ptr<ChipModel>, int32_t>>();
  used.steer = [chosen]() -> SDL_Keycode {
    const SDL_Keycode k = TowardsTheFineMenusUse();
    auto* list = dynamic_cast<SubFormItemBuildingListSub*>(TopForm());
    const std::string on = list ? FocusedOn(*list) : std::string();
    const int32_t at = on.starts_with("row ") ? std::atoi(on.c_str() + 4) : -1;
    if (k == RET && at >= 0 && at < static_cast<int32_t>(list->chipModelList_.size())) {
      chosen->first = list->chipModelList_[static_cast<size_t>(at)];
      chosen->second = chosen->first->GetItemVisitPrice();
    }
    return k;
  };
  const std::vector<Target> targets = {types, used};
  Check(targets, WalkAll(FineMenuFromTheSchool(), targets), "school-items");
  ASSERT_TRUE(chosen->first) << "a building type was chosen for the fine menu";
  EXPECT_GT(chosen->first->GetItemVisitPrice(), chosen->second) << "the fine menu raised the type's visit price";
  const auto menus = HeldItem(kFineMenu);
  EXPECT_TRUE(menus && menus->haveNum_ == 0) << "the one fine menu held was used";
}

// The renovation kit: a building item that raises a building type one
// rank. It costs 10 of the third point kind to develop at a school, and the
// shop lists it (for 25 of that kind) only from its level 4; no kept town
// holds any of that kind nor can earn it within a recording (see the
// rank-up's row of kEveryScreen), so the walk gives the town one kit as it
// opens, as the shop would sell it.
constexpr int32_t kRenovationKit = 22;
// On the inventory, the focus brought onto the kit's row and Return; on its
// building list, onto the first type it can raise that takes a visit price
// and Return.
SDL_Keycode TowardsTheKitsUse() {
  if (auto* items = dynamic_cast<SubFormItemListSub*>(TopForm()))
    return ReturnOnTheRow(static_cast<int32_t>(items->itemList_.size()), [items](int32_t i) {
      const auto& item = items->itemList_[static_cast<size_t>(i)];
      return item && item->data_ && item->data_->id_ == kRenovationKit;
    });
  if (auto* types = dynamic_cast<SubFormItemBuildingListSub*>(TopForm()))
    return ReturnOnTheRow(static_cast<int32_t>(types->chipModelList_.size()), [types](int32_t i) {
      const auto& model = types->chipModelList_[static_cast<size_t>(i)];
      return i < types->isGrayOut_.Length() && !types->isGrayOut_[i] && model->data_->HasVisitPrice();
    });
  return 0;
}
// A building type's rank-up, as a player meets it with a renovation kit in
// the last kept town: the inventory from the menu, the arrows to the kit's
// row and Return, on the building types it can raise the arrows to the
// first that takes a visit price and Return (the decision: the kit is used
// on that type); the kit's effect plays and the rank-up's celebration opens
// over it, walked and left by Escape onto the effect. The type then stands
// one rank higher, its visit price raised by the rank's, and the kit is
// used up.
TEST_F(KeyWalk, ABuildingTypesRankUpByARenovationKitIsWalkedByTheArrowsAndLeftByEscape) {
  Target rankUp = Decided({B::ITEM_LIST, {}, "SubFormBuildingRankUpSub", "SubFormUseItemBuildingSub"}, {},
                          "a renovation kit used on a building type");
  rankUp.prepare = [] { HeldItem(kRenovationKit)->AddHaveNum(1); };
  rankUp.opening = 900;
  // The type chosen, its rank and its visit price then.
  struct Chosen {
    std::shared_ptr<ChipModel> model;
    int32_t rank = -1, price = -1;
  };
  auto chosen = std::make_shared<Chosen>();
  rankUp.steer = [chosen]() -> SDL_Keycode {
    const SDL_Keycode k = TowardsTheKitsUse();
    auto* list = dynamic_cast<SubFormItemBuildingListSub*>(TopForm());
    const std::string on = list ? FocusedOn(*list) : std::string();
    const int32_t at = on.starts_with("row ") ? std::atoi(on.c_str() + 4) : -1;
    if (k == RET && at >= 0 && at < static_cast<int32_t>(list->chipModelList_.size())) {
      chosen->model = list->chipModelList_[static_cast<size_t>(at)];
      chosen->rank = chosen->model->GetRankId();
      chosen->price = chosen->model->GetVisitPriceDetail().ActualPrice;
    }
    return k;
  };
  const std::vector<Target> targets = {rankUp};
  Check(targets, WalkAll(KeptSessionStore(kLastKeptSession), targets), "renovation-kit");
  ASSERT_TRUE(chosen->model) << "a building type was chosen for the kit";
  EXPECT_EQ(chosen->model->GetRankId(), chosen->rank + 1) << "the kit raised the type one rank";
  EXPECT_GT(chosen->model->GetVisitPriceDetail().ActualPrice, chosen->price) << "and its visit price";
  const auto kits = HeldItem(kRenovationKit);
  EXPECT_TRUE(kits && kits->haveNum_ == 0) << "the one kit held was used";
}

// The ending, as a player meets it in the kept town of the ninth year's
// last hour: the year's report and the high score that come first closed
// by Escape, then the ending that the tenth year brings.
TEST_F(KeyWalk, TheEndingOfTheTenthYearIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {Awaited("SubFormEndingSub", 2400)};
  Check(targets, WalkAll(NinthYearsLastHour(), targets), "ending");
}

// The menu's save, as a player saves by keys: "M" opens the menu and its
// left soft key "セーブ" saves; the notice that the save is done is walked
// and left by Escape.
TEST_F(KeyWalk, TheMenusSaveNoticeIsWalkedByTheArrowsAndLeftByEscape) {
  Target save{B::NONE, {SDLK_LSHIFT}, "SubFormDialogSaveSub"};
  save.after = "the game saved by the menu's left soft key";
  const std::vector<Target> targets = {save};
  Check(targets, WalkAll(GoldenStore(), targets), "save");
}

TEST_F(KeyWalk, TheScreensOfALaterTownAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::STOCK_PRICE, {}, "SubFormStockPriceListSub"},
      {B::STOCK_PRICE, {RET}, "SubFormStockPriceSub", "SubFormStockPriceListSub"},
      {B::MISSION, {}, "SubFormMissionTopSub"},
      {B::REQUEST, {}, "SubFormAllCitizenRequestListSub"},
      {B::HIGH_SCORE, {}, "SubFormHighScoreSub"},
      // The retired (the older man retired at the fourth year's end).
      {B::RETIRE_LIST, {}, "SubFormCitizenRetireListSub"},
      AtBuilding(WeddingHall, {}, "SubFormWeddingInfoSub"),
      // The found items, by a click on the top bar's treasure icon.
      ByArea(0x10000 | SubFormMainTopBar::KEY_RECEIVE, "SubFormReceiveSub"),
      // Return on the house's first row, whose resident has requests.
      AtBuilding(HouseAskingFirst, {RET}, "SubFormCitizenRequestListSub", "SubFormHouseSub")};
  Check(targets, WalkAll(KeptSessionStore(kLastKeptSession), targets), "later");
}

TEST_F(KeyWalk, TheScreensOfATappedBuildingAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      AtBuilding(Cafe, {}, "SubFormBuildingInfoSub"),
      AtBuilding(OccupiedHouse, {}, "SubFormHouseSub"),
      AtBuilding(HouseWithApplicants, {}, "SubFormPreCitizenListSub"),
      AtBuilding(Tree, {}, "SubFormChipModelInfoSub"),
      // Return on the first applicant moves her in: the announcement.
      AtBuilding(HouseWithApplicants, {RET}, "SubFormNewCitizenSub")};
  Check(targets, WalkAll(GoldenStore(), targets), "taps");
}

// The notices of the first summer's town: the fever, a new hobby, a
// candidate ready to move in, the rent income.
TEST_F(KeyWalk, TheNoticesOfASummerAreWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {
      Awaited("SubFormFeverSub", 60),
      Awaited("SubFormGetHobbySub", 1200),
      Awaited("SubFormPreCitizenSatisfactionMaxSub", 1200),
      Awaited("SubFormGetRentMoneySub", 6000)};
  Check(targets, WalkAll(KeptSessionStore(6), targets), "summer");
}

// The first year's end: its report, the high score, and the next year's
// get-together's new friends.
TEST_F(KeyWalk, TheNoticesOfAYearsEndAreWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {
      Awaited("SubFormYearlyEventSub", 6000),
      Awaited("SubFormHighScoreSub", 1200),
      Awaited("SubFormNewFriendListSub", 1200)};
  Check(targets, WalkAll(KeptSessionStore(8), targets), "yearend");
}

// A mission completed with its reward, and the news.
TEST_F(KeyWalk, TheNoticesOfAMissionAndTheNewsAreWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {
      Awaited("SubFormMissionCompleteSub", 1200),
      Awaited("SubFormGetSub", 300),
      Awaited("SubFormNewsSub", 3000)};
  Check(targets, WalkAll(KeptSessionStore(12), targets), "rewards");
}

// The new game's setup from an empty data folder, opened by Return on the
// title's start and on the empty first slot: its map page walked by the
// arrows, Return on the first map turning to the second page, which is
// walked by up and down only (left and right turn its pickers) and must
// keep the chosen resident and personality; Escape there turns back to the
// maps, and Escape on the maps closes the setup onto the slot list. (The
// setup draws no ✕: NewGameSetupRoadTest.)
TEST_F(KeyWalk, TheNewGameSetupsTwoPagesAreWalkedByTheArrowsAndLeftByEscape) {
  using Setup = game::SubFormGameStartSub;
  LayStore(StartingStore());
  Seen pages[2];
  enum class Phase { OPENING, WALK, TURNING, LEAVING } phase = Phase::OPENING;
  int32_t title = -1, since = 0, step = 0, page = 0, releaseAt = -1;
  SDL_Keycode held = 0;
  std::vector<SDL_Keycode> walk;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title, ++since;
    if (held != 0 && title >= releaseAt) PushKey(held, false), held = 0;
    auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = title + 3; };
    if (title > 5000) return host.Quit();
    auto setup = Top<Setup>();
    const int32_t shown = setup ? setup->GetCurrentFrameEvent() : -1;
    Seen& s = pages[page];
    switch (phase) {
      case Phase::OPENING:
        if (shown == Setup::p1) {
          s.screen = top, phase = Phase::WALK, since = 0, step = 0, walk = Walk(false);
        } else if ((top == u"TitleForm" || top == u"SubFormSaveSlotSelectSub") && since % 40 == 0) {
          press(RET);
        }
        break;
      case Phase::WALK: {
        if (shown != (page == 0 ? Setup::p1 : Setup::p2)) {
          s.openedByArrows.insert(setup ? u"another page" : top);
          phase = Phase::LEAVING, since = 0;
          break;
        }
        for (const auto& r : setup->KeyFocus_().Rects()) s.choosable.insert(r.uId_);
        if (const int32_t f = FocusedUid(*setup); f >= 0) s.reached.insert(f);
        if (setup->CancelButtonShown()) s.cross = true;
        if (page == 1) {
          for (const auto& [key, value] : {std::pair{0, setup->citizenDataIndex_}, std::pair{1, setup->personalityIndex_}}) {
            const auto at = s.values.emplace(key, value).first;
            if (at->second != value) s.changed = true;
          }
        }
        if (since < 30 || (since - 30) % 6 != 0) break;
        if (step < static_cast<int32_t>(walk.size()) &&
            (step < kLeastWalk ||
             !std::includes(s.reached.begin(), s.reached.end(), s.choosable.begin(), s.choosable.end()))) {
          press(walk[static_cast<size_t>(step++)]);
        } else if (page == 0) {
          // The first map: the second page.
          press(RET), phase = Phase::TURNING, since = 0;
        } else {
          press(SDLK_ESCAPE), phase = Phase::LEAVING, since = 0;
        }
        break;
      }
      case Phase::TURNING:
        if (shown == Setup::p2) {
          page = 1, pages[1].screen = top, phase = Phase::WALK, since = 0, step = 0, walk = Walk(true);
        } else if (since > 120) {
          host.Quit();
        }
        break;
      case Phase::LEAVING:
        if (page == 1 && shown == Setup::p1) {
          // Back on the maps: Escape closes the setup once they stand.
          pages[1].left = true, page = 0, since = 0;
        } else if (page == 0 && shown == Setup::p1 && since % 40 == 0 && since <= kBackPresses * 40) {
          press(SDLK_ESCAPE);
        } else if (page == 0 && top == u"SubFormSaveSlotSelectSub") {
          pages[0].left = true;
          host.Quit();
        } else if (QuitAsked()) {
          s.quitAsked = true;
          host.Quit();
        } else if (since > 200) {
          host.Quit();
        }
        break;
    }
  });
  Verdict("SubFormGameStartSub", "the new game's maps", pages[0], true);
  Verdict("SubFormGameStartSub", "the new game's second page", pages[1], true);
}

// A screen the title opens: its name in the screen registry and on top, the
// title's button that opens it and the arrow that walks the title's focus
// from the other top button to it, and its rows (their count, and the row
// its choice stands on).
struct TitleScreen {
  const char* registered;
  const char* name;
  int32_t button;
  SDL_Keycode across;
  std::function<int32_t()> rows, row;
};

// The title's own screens from an empty data folder, opened by the keys as
// every title button: from the start button, where the title puts its
// focus, the up arrow walks it to the top (and across to the button), and
// Return. The language chooser and the transfer screen are each walked by
// the arrows over every row (nothing decided: the language stays, nothing
// is sent or received and no save changes) and left by Escape onto the
// title, and by their ✕ where one is drawn.
TEST_F(KeyWalk, TheTitlesLanguageChooserAndTransferScreenAreWalkedByTheArrowsAndLeftByEscape) {
  using game::SubFormTitle;
  const std::vector<TitleScreen> screens = {
      {"LanguageForm", "LanguageSelectForm", SubFormTitle::LANGUAGE_UID, R,
       [] { return static_cast<int32_t>(game::LanguageForm::BuildList().size()); },
       [] {
         const auto chooser = Top<stage::form::LanguageSelectForm>();
         return chooser ? chooser->Select() : -1;
       }},
      {"MigrationForm", "MigrationForm", SubFormTitle::TRANSFER_UID, L, [] { return 2; },
       [] {
         const auto transfer = Top<game::MigrationForm>();
         return transfer ? transfer->Select() : -1;
       }}};
  LayStore(StartingStore());
  std::vector<Seen> seen(screens.size());
  enum class Phase { TITLE, SCREEN, LEAVING } phase = Phase::TITLE;
  size_t next = 0;
  bool crossRound = false;
  int32_t title = -1, since = 0, step = 0, releaseAt = -1, clickUpAt = -1;
  std::pair<int32_t, int32_t> clickAt{};
  SDL_Keycode held = 0;
  std::vector<SDL_Keycode> walk;
  std::map<std::string, std::vector<uint8_t>> stored;
  String pack;
  ReadNoScreen();
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title, ++since;
    if (held != 0 && title >= releaseAt) PushKey(held, false), held = 0;
    if (title == clickUpAt) PushMouse(SDL_MOUSEBUTTONUP, clickAt.first, clickAt.second);
    auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = title + 3; };
    if (title > 5000 || next >= screens.size()) return host.Quit();
    if (registered_.empty())
      for (const String& n : ScreenRegistry::Names()) registered_.insert(n.ToUtf8());
    if (title == 20) stored = StoreFiles(folder_), pack = game::LanguageForm::CurrentPackFile();
    const TitleScreen& target = screens[next];
    Seen& s = seen[next];
    auto finish = [&] { ++next, crossRound = false, phase = Phase::TITLE, since = 0; };
    switch (phase) {
      case Phase::TITLE: {
        if (String(top).ToUtf8() == target.name) {
          s.screen = top, phase = Phase::SCREEN, since = 0, step = 0, walk = Walk(false);
          break;
        }
        auto titleForm = Top<game::TitleForm>();
        if (!titleForm || !titleForm->TitleSub() || since < 30 || since % 12 != 0) {
          if (since > 600) finish();  // the title's button never took the focus
          break;
        }
        const int32_t focus = titleForm->TitleSub()->KeyFocus_().GetFocusUId();
        press(focus == target.button                          ? RET
              : focus < 0 || focus == SubFormTitle::START_UID ? U
                                                              : target.across);
        break;
      }
      case Phase::SCREEN: {
        if (String(top).ToUtf8() != target.name) {
          s.openedByArrows.insert(top);
          press(SDLK_ESCAPE), phase = Phase::LEAVING, since = 0;
          break;
        }
        for (int32_t r = 0; r < target.rows(); ++r) s.choosable.insert(r);
        if (const int32_t row = target.row(); row >= 0) s.reached.insert(row);
        // A ✕: a back key's touch area in the window's upper half (the
        // soft key "戻る" lies at its foot).
        const auto cross = CrossCentre();
        if (cross && cross->second < 240) s.cross = true;
        if (since < 30 || (since - 30) % 6 != 0) break;
        if (crossRound) {
          if (cross) PushMouse(SDL_MOUSEBUTTONDOWN, cross->first, cross->second), clickAt = *cross;
          clickUpAt = title + 3, phase = Phase::LEAVING, since = 0;
        } else if (step < static_cast<int32_t>(walk.size()) &&
                   (step < kLeastWalk ||
                    !std::includes(s.reached.begin(), s.reached.end(), s.choosable.begin(), s.choosable.end()))) {
          press(walk[static_cast<size_t>(step++)]);
        } else {
          press(SDLK_ESCAPE), phase = Phase::LEAVING, since = 0;
        }
        break;
      }
      case Phase::LEAVING:
        if (QuitAsked()) {
          // The back key fell through to the title's quit question.
          s.quitAsked = true;
          press(SDLK_ESCAPE), finish();
        } else if (top == u"TitleForm" && !OnStack(s.screen)) {
          (crossRound ? s.leftByCross : s.left) = true;
          if (!crossRound && s.cross) {
            crossRound = true, phase = Phase::TITLE, since = 0;
          } else {
            finish();
          }
        } else if (since % 40 == 0 && since <= kBackPresses * 40 && !crossRound) {
          press(SDLK_ESCAPE);
        } else if (since > kBackPresses * 40 + 40) {
          finish();
        }
        break;
    }
  });
  std::set<std::string> walked;
  for (size_t i = 0; i < screens.size(); ++i) {
    Verdict(screens[i].name, std::string(screens[i].registered) + " (from the title)", seen[i], true);
    walked.insert(screens[i].registered);
  }
  EXPECT_EQ(game::LanguageForm::CurrentPackFile().ToUtf8(), pack.ToUtf8()) << "the walk changed the language";
  EXPECT_FALSE(stored.empty()) << "the start wrote its store";
  EXPECT_EQ(StoreFiles(folder_), stored) << "the walk changed a save";
  Listed(walked, "title");
}

// The trading ship's point sale, as the ship comes in.
TEST_F(KeyWalk, TheTradingShipsPointSaleIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {Awaited("SubFormPtsPurchaseSub", 1500)};
  Check(targets, WalkAll(KeptSessionStore(11), targets), "ship");
}

// The wedding's celebration, then the registration under it, which waits
// for the couple's name and house (the walk decides neither): the back key
// pressed as it opens, then the walk, then the back key again. The kept
// town of the third summer's first afternoon, whose hall holds the wedding
// later that day (some 3,200 town frames on at the kept fast speed), is
// the due day's kept town.
TEST_F(KeyWalk, TheWeddingsCelebrationIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<RecordFile> due = DueDayStore("wedding");
  ASSERT_FALSE(due.empty()) << "the kept town of the third summer's first afternoon";
  const std::vector<Target> targets = {Awaited("SubFormMarryEventSub", 5000), PressedAway("SubFormMarrySub", 200)};
  Check(targets, WalkAll(due, targets), "wedding");
}

// The review request the town brings at noon of its third summer, as the
// player meets it in the session of the wedding: the celebration closed by
// the back key, the registration decided as it stands (its back key asks
// for the confirmation, answered "はい" by the arrows and Return: the
// decision), and the request awaited.
TEST_F(KeyWalk, TheReviewRequestOfTheThirdSummerIsWalkedByTheArrowsAndLeftByEscape) {
  Target review = Awaited("SubFormReviewSub", 5000);
  review.steer = []() -> SDL_Keycode {
    auto* dialog = dynamic_cast<SubFormDialogSub*>(TopForm());
    if (!dialog || QuitAsked() || !OnStack(u"SubFormMarrySub")) return 0;
    const auto focus = dialog->KeyFocus_().RectFocus();
    return focus && focus->keyId_ == SubFormEx::KeyID::_0 ? RET : R;
  };
  const std::vector<Target> targets = {review};
  Check(targets, WalkAll(KeptSessionStore(21), targets), "review");
}

// The notices of the first summer pressed away the moment they appear,
// while they still open: the fever, as the kept town opens, and the rent
// income at the winter's start, from the due day's kept town of the
// autumn's last evening (some 3,800 town frames on at the kept fast speed).
TEST_F(KeyWalk, TheBackKeyOnANoticeStillOpeningNeverAsksToQuit) {
  const Target fever = PressedAway("SubFormFeverSub", 60), rent = PressedAway("SubFormGetRentMoneySub", 6000);
  std::vector<Seen> seen = WalkAll(KeptSessionStore(6), {fever});
  const std::vector<RecordFile> due = DueDayStore("rent");
  ASSERT_FALSE(due.empty()) << "the kept town of the first autumn's last evening";
  const std::vector<Seen> rest = WalkAll(due, {rent});
  seen.insert(seen.end(), rest.begin(), rest.end());
  Check({fever, rent}, seen, "summer-opening");
}

// An owner's visit, pressed away while it opens, and the negotiator's
// choice under it, which waits for a resident to be chosen: the back key
// pressed as it opens, then the walk, then the back key again.
TEST_F(KeyWalk, TheOwnersVisitAndTheNegotiatorsChoiceNeverAskToQuit) {
  const std::vector<Target> targets = {PressedAway("SubFormOwnerDealReadySub", 2000),
                                       PressedAway("SubFormOwnerDealCitizenListSub", 400)};
  Check(targets, WalkAll(KeptSessionStore(18), targets), "owner");
}

// A share's dividend, paid as the summer comes, from the due day's kept
// town of the fifth spring's last evening (some 2,200 town frames on at
// the kept fast speed).
TEST_F(KeyWalk, TheDividendNoticeIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<RecordFile> due = DueDayStore("dividend");
  ASSERT_FALSE(due.empty()) << "the kept town of the fifth spring's last evening";
  const std::vector<Target> targets = {Awaited("SubFormGetDividendSub", 3000)};
  Check(targets, WalkAll(due, targets), "dividend");
}

// A revitalization project's start, proposed on the second winter's first
// afternoon, from the due day's kept town of two hours before it (some
// 4,300 town frames on at the kept fast speed).
TEST_F(KeyWalk, TheProjectsNoticeIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<RecordFile> due = DueDayStore("project");
  ASSERT_FALSE(due.empty()) << "the kept town of the second winter's first morning";
  const std::vector<Target> targets = {Awaited("SubFormTownRevitalizationExecuteSub", 6000)};
  Check(targets, WalkAll(due, targets), "project");
}

// The older man's retirement at the fourth year's end, from the due day's
// kept town of the year's last evening (some 3,700 town frames on at the
// kept fast speed).
TEST_F(KeyWalk, TheDepartureIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<RecordFile> due = DueDayStore("departure");
  ASSERT_FALSE(due.empty()) << "the kept town of the fourth year's last evening";
  const std::vector<Target> targets = {Awaited("SubFormLeaveCitizenEventSub", 6000)};
  Check(targets, WalkAll(due, targets), "departure");
}

// The screens opened from an element of another screen, which the arrows
// walk to before Return: a resident's diary from her information's
// "もっと見る", the renaming from the move-in announcement's "名前を付ける"
// (the event message the move-in brings follows once it is closed).
TEST_F(KeyWalk, TheScreensOpenedFromAResidentAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      Through({B::CITIZEN_LIST, {D, RET}, "SubFormCitizenDiaryListSub", "SubFormCitizenInfoSub"},
              {ReturnOn("SubFormCitizenInfoSub", SubFormCitizenInfoSub::KEY_DIARY)}),
      Through(AtBuilding(HouseWithApplicants, {RET}, "SubFormCitizenRenameSub", "SubFormNewCitizenSub"),
              {ReturnOn("SubFormNewCitizenSub", SubFormNewCitizenSub::KEY_RENAME)}),
      Awaited("SubFormEventMsgSub", 900)};
  Check(targets, WalkAll(GoldenStore(), targets), "from-a-resident");
}

// The cafe's area bonuses, from its information's left soft key (the
// command pop-up) and the pop-up's "周囲からの影響"; the ranking's tiers
// from the town information's "大会情報".
TEST_F(KeyWalk, TheScreensOpenedFromABuildingAndTheTownAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      Through(AtBuilding(Cafe, {}, "SubFormAreaBonusSub", "SubFormBuildingInfoSub"),
              {Press("SubFormBuildingInfoSub", SDLK_LSHIFT),
               ReturnOn("SubFormCommandSub", SubFormCommandSub::KEY_INFLUENCE)}),
      Through({B::TOWN_INFO, {}, "SubFormRankingListSub", "SubFormTownInfoSub"},
              {ReturnOn("SubFormTownInfoSub", KeyID::_1)})};
  Check(targets, WalkAll(GoldenStore(), targets), "from-a-building");
}

// A building target reached in the third year, received by the tap that
// opens the building: its notice over the building's information.
TEST_F(KeyWalk, TheTargetReachedNoticeIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {
      AtBuilding(TargetReached, {}, "SubFormBuildingTargetCompleteSub", "SubFormBuildingInfoSub")};
  Check(targets, WalkAll(KeptSessionStore(20), targets), "target");
}

// A resident item used as a player uses it: in the inventory Right puts
// the focus on its list and Return on the first row (the drink of the
// start) opens the roster of the residents it could help, and Return on
// the first uses it there: the use's screen, which leaves the inventory
// under it (the roster closes once its item is used up).
TEST_F(KeyWalk, TheResidentItemsUseIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {Through({B::ITEM_LIST, {R, RET}, "SubFormUseItemCitizenSub", "SubFormItemListSub"},
                                               {Press("SubFormCitizenListSub", RET)})};
  Check(targets, WalkAll(GoldenStore(), targets), "resident-item");
}

// A move-in of the first summer: the announcement left by Escape, then
// the candidate it brings to the town.
TEST_F(KeyWalk, TheCandidateAMoveInBringsIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {AtBuilding(HouseWithApplicants, {RET}, "SubFormNewCitizenSub"),
                                       Awaited("SubFormNewPreCitizenSub", 900)};
  Check(targets, WalkAll(KeptSessionStore(5), targets), "candidate");
}

// The screens of requests, deals and sales (each opened as the kept town
// brings it, or by the keys a player presses on the screen under it).

// A hiring interview as the town brings it: a scene the back key and the
// arrows leave playing, its result's reel coming by its own timeline, and
// the reel, which closes by itself.
TEST_F(KeyWalk, TheHiringInterviewAndItsReelPlayOnUnderTheArrowsAndTheBackKey) {
  const std::vector<Target> targets = {Awaited("SubFormCitizenRecruitSub", 600),
                                       Awaited("SubFormCitizenRecruitExecuteSub", 400)};
  Check(targets, WalkAll(KeptSessionStore(31), targets), "hiring");
}

// The trading ship's item sale after its point sale (the kept town holds
// nothing it buys: "決定" alone to choose), left through its question.
TEST_F(KeyWalk, TheTradingShipsItemSaleIsWalkedByTheArrowsAndLeftThroughItsQuestion) {
  const std::vector<Target> targets = {Awaited("SubFormPurchaseItemListSub", 3000)};
  Check(targets, WalkAll(KeptSessionStore(11), targets), "sale");
}

// The requests answered from the main menu's request list, each in a kept
// town whose residents ask it: a town meeting's information, a contest's
// entry and a job's recruiting list.
using All = SubFormAllCitizenRequestListSub;
TEST_F(KeyWalk, TheMeetingsInformationIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {AnsweringRequest(All::TOWN_MEETING, "SubFormTownMeetingInfoSub")};
  Check(targets, WalkAll(KeptSessionStore(9), targets), "meeting");
}
TEST_F(KeyWalk, TheContestsEntryIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {AnsweringRequest(All::CONTEST, "SubFormContestTopSub")};
  Check(targets, WalkAll(KeptSessionStore(29), targets), "contest");
}
// The residents asking for a contest made as strong as it wants in each
// parameter it judges (the kept town's are far below it, ContestRoadTest),
// so that their judgement always wins.
void StrengthenedForTheirContests() {
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c) continue;
    for (const auto& r : Requests::GetRequestList(*c)) {
      if (r.type_ != CitizenRequest::TYPE::CONTEST || !r.contest_ || !r.contest_->data_) continue;
      const auto& wanted = r.contest_->data_->paramList_;
      for (int32_t i = 0; i < 4 && i < wanted.Length(); ++i)
        if (CitizenParam* p = c->GetParam(i); p && wanted[i] > 0)
          p->valueMax_ = std::max(p->valueMax_, wanted[i]), p->value_ = wanted[i];
    }
  }
}
// A resident's rank-up after a won contest, as a player meets it in the kept
// town of the contest's entry: the request answered from the menu's request
// list as above; on the entry the arrows to "出発" and Return (the decision:
// it pays the fee, and the judgement wins); the show, its result and the
// win's reward moved on by Return; then the celebration of the resident's
// new rank, which they leave on top, walked and left by Escape onto the
// request list.
TEST_F(KeyWalk, AResidentsRankUpAfterAWonContestIsWalkedByTheArrowsAndLeftByEscape) {
  Target rankUp = Decided(AnsweringRequest(All::CONTEST, "SubFormCitizenRankUpSub"),
                          {ReturnOn("SubFormContestTopSub", KeyID::_1)},  // "出発"
                          "the contest entered and won");
  const auto toTheEntry = rankUp.steer;
  rankUp.steer = [toTheEntry]() -> SDL_Keycode {
    const std::string top = TopName();
    if (top == "SubFormContestExecutedSub" || top == "SubFormContestResultSub" || top == "SubFormGetSub") return RET;
    return toTheEntry();
  };
  rankUp.prepare = StrengthenedForTheirContests;
  rankUp.opening = 900;
  const std::vector<Target> targets = {rankUp};
  Check(targets, WalkAll(KeptSessionStore(29), targets), "contest-won");
}
TEST_F(KeyWalk, TheRecruitingListIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {AnsweringRequest(All::RECRUIT, "SubFormRecruitListSub")};
  Check(targets, WalkAll(KeptSessionStore(31), targets), "recruiting");
}

// A confession asked for, the kept town's single grown man and woman made
// to like each other as the town opens (ConfessionRoadTest brings one about
// as a player does, by a friendship letter used from the inventory; this
// walk is of the screens it opens): from the request list's confession tab,
// his row opens the friend list, and Down and Return on her row there the
// confession's setup.
TEST_F(KeyWalk, TheConfessionsFriendListAndSetupAreWalkedByTheArrowsAndLeftByEscape) {
  Target friends = AnsweringRequest(All::PROPOSE, "SubFormFriendListSub");
  friends.prepare = [] { ACouple(); };
  Target setup = Through(AnsweringRequest(All::PROPOSE, "SubFormProposeTopSub"),
                         {Press("SubFormFriendListSub", D), Press("SubFormFriendListSub", RET)});
  setup.under = "SubFormFriendListSub";
  const std::vector<Target> targets = {friends, setup};
  Check(targets, WalkAll(KeptSessionStore(7), targets), "confession");
}

// An owner's deal, the negotiator chosen by Return: the walk to the deal,
// which closes by itself, and the deal, which the back key does not end
// unasked (its question answered no by the back key).
TEST_F(KeyWalk, TheOwnersDealIsWalkedByTheArrowsAndNotEndedByEscape) {
  const std::vector<Target> targets = {InADeal("SubFormOwnerDealStartSub", 2400), InADeal("SubFormOwnerDealSub", 600)};
  Check(targets, WalkAll(KeptSessionStore(18), targets), "deal");
}
// clang-format on

// clang-format off
// The screens the first rank brings, the rank applied for by keys as a
// player does: the menu's town rank, the arrows to "申請する" and Return;
// the celebration closed by Return once it has played; the town rank the
// rank's event shows then (walked, and left by Escape); the achievements
// the menu's town rank opens from then on; the land-price ranking the
// town holds once its rank allows it; then the cursor walked onto a house,
// whose bar at the foot of the town now holds "配置換え": a click on it
// picks the house up, and the left soft key "一覧" opens the build menu.
TEST_F(KeyWalk, TheScreensTheFirstRankBringsAreWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {
      FirstRankAppliedFor(),
      {B::TOWN_RANK, {}, "SubFormAchievementSub"},
      Awaited("SubFormRankingSub", 3000),
      Decided(ByAreaOf(OccupiedHouse, 0x10000 | SubFormMainBtmBar::KEY_REPLACE, "SubFormChipModelListSub"),
              {Press("GameForm", SDLK_LSHIFT)}, "a house picked up by its bar's move key")};
  Check(targets, WalkAll(KeptSessionStore(14), targets), "first-rank");
}
// clang-format on

// clang-format off
// An invitation: Return on the first applicant of a house moves her in
// (her announcement left by Escape), and the candidate then found is
// invited by the town's event to a lot the player chooses: the cursor
// walked onto the nearest lot, Return to choose it and Return to decide;
// then the invitation's result.
TEST_F(KeyWalk, TheInvitationsResultIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {AtBuilding(HouseWithApplicants, {RET}, "SubFormNewCitizenSub"),
                                       OnALot("SubFormInviteResultSub", 3000)};
  Check(targets, WalkAll(KeptSessionStore(6), targets), "invitation");
}
// clang-format on

// clang-format off
// A new kind of building finished: the build menu's "店舗" tab by the
// arrows (up from the first row to the tabs, right to the shops, Return
// into it and Return on its first row, the cafe), the cafe put down by
// Return on the nearest lot by a road, the placing left by Escape; once
// built, its celebration.
TEST_F(KeyWalk, TheNewBuildingsCelebrationIsWalkedByTheArrowsAndLeftByEscape) {
  constexpr const char* kList = "SubFormChipModelListSub";
  Target cafe = Decided({B::BUILD, {}, "SubFormNewBuildingSub"},
                        {Press(kList, D), Press(kList, U), Press(kList, R), Press(kList, RET), Press(kList, RET),
                         PlaceNearby(), Press("GameForm", SDLK_ESCAPE)},
                        "a cafe built");
  cafe.patience = 6000;
  const std::vector<Target> targets = {cafe};
  Check(targets, WalkAll(KeptSessionStore(3), targets), "new-building");
}
// clang-format on

// clang-format off
// A school, a tree nursery and a real-estate office, each the first of its
// kind, as a player builds them from the third kept session (whose money
// pays for each): chosen in the build menu's "設備" tab by the arrows, put
// down by Return on the nearest lot by a road, the placing left by Escape;
// once built, the cursor walked onto it and Return:
// the school's item development, the nursery's planting, the office's
// households.
TEST_F(KeyWalk, TheSchoolsItemDevelopmentIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {BuiltAndTapped(4000, "SubFormItemDevelopListSub", "a school built")};
  Check(targets, WalkAll(KeptSessionStore(3), targets), "school");
}
TEST_F(KeyWalk, TheNurserysPlantingIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {BuiltAndTapped(4003, "SubFormPlantZoneSub", "a tree nursery built")};
  Check(targets, WalkAll(KeptSessionStore(3), targets), "nursery");
}
TEST_F(KeyWalk, TheOfficesHouseholdsAreWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {BuiltAndTapped(3008, "SubFormRealStateSub", "a real-estate office built")};
  Check(targets, WalkAll(KeptSessionStore(3), targets), "office");
}
// The confession played: as for its setup, the kept town's single grown
// man and woman made to like each other, then on the setup the arrows to
// "決定" and Return, which pays for the place (the seaside, free) and
// starts the scene; the town's draws from a seed on which the first
// confession fails, so that the scene offers its one retry, the motion
// choice, which is walked and left by Escape (backing out: the failure
// stands and the scene plays on to its end, back to the request list).
TEST_F(KeyWalk, TheConfessionsSceneAndItsMotionChoiceAreWalkedByTheArrows) {
  Target scene = Decided(AnsweringRequest(All::PROPOSE, "SubFormProposeSub"),
                         {Press("SubFormFriendListSub", D), Press("SubFormFriendListSub", RET),
                          ReturnOn("SubFormProposeTopSub", game::SubFormProposeTop::KEY_DECIDE)},
                         "the place paid for");
  scene.under = "SubFormProposeTopSub";
  scene.prepare = [] {
    ACouple();
    LibRandom::SetRandSeed(2);
  };
  Target motions = Awaited("SubFormProposeMotionListSub", 600);
  motions.under = "SubFormProposeSub";
  // The scene then ends by itself: its talk, and the request list again.
  const std::vector<Target> targets = {scene, motions, Awaited("SubFormAllCitizenRequestListSub", 900)};
  Check(targets, WalkAll(KeptSessionStore(7), targets), "confession-scene");
}
// clang-format on

// clang-format off
// The new building type's notice a won deal grants, reached as the
// player plays the kept owner's deal out by keys (see below); `quitOver`
// collects the screens on which the back key asked to quit.
Target GrantedByAWonDeal(const std::shared_ptr<std::set<std::string>>& quitOver) {
  Target granted = Awaited("SubFormGetChipModelSub", 3000);
  granted.steer = [quitOver]() -> SDL_Keycode {
    if (TopName() == "SubFormOwnerDealCitizenListSub") return RET;
    // The deal under way, its opening bonus counted: the back key (before
    // that, the focus moved down its appeals).
    if (auto* deal = dynamic_cast<SubFormOwnerDealSub*>(TopForm()))
      return deal->GetCurrentFrameEvent() == SubFormOwnerDeal::p3 && deal->canButtonExit_ ? 0 : D;
    auto* dialog = dynamic_cast<SubFormDialogSub*>(TopForm());
    if (QuitAsked()) {
      auto manager = FormManager::GetInstance();
      const int32_t n = manager ? manager->GetFormsNum() : 0;
      if (n >= 2) quitOver->insert(String(manager->GetForm(n - 2)->GetTypeName().OrEmpty()).ToUtf8());
      return 0;  // "いいえ"
    }
    if (!dialog || !OnStack(u"SubFormOwnerDealSub")) return 0;
    const auto focus = dialog->KeyFocus_().RectFocus();
    if (!focus || focus->keyId_ != SubFormEx::KeyID::_0) return R;
    LibRandom::SetRandSeed(5);
    return RET;
  };
  return granted;
}

// An owner's deal played out by keys to its result: the negotiator chosen
// by Return, the deal, once under way, ended early by the back key, its
// question answered "はい" by the arrows and Return (the decision; the
// decision's draw from a seed on which the owner is won over), the
// roulette and the result moved on by the back key, which must never ask
// to quit on the way; then the new building type's notice the won deal
// grants.
TEST_F(KeyWalk, TheBuildingTypeAWonDealGrantsIsWalkedByTheArrowsAndLeftByEscape) {
  auto quitOver = std::make_shared<std::set<std::string>>();
  const std::vector<Target> targets = {GrantedByAWonDeal(quitOver)};
  Check(targets, WalkAll(KeptSessionStore(18), targets), "deal-won");
  for (const std::string& under : *quitOver) ADD_FAILURE() << under << ": Escape on it asked to quit the game";
}

// The partnership a first share raises, as the player meets it once the
// kept owner's deal is won (as above): the share list from the menu, the
// owner's row by Return, its "購入" by the arrows and Return, the count
// raised to one on the selector by the right arrow, the focus moved down
// off it and "購入" by Return (the decision: the won owner's first level
// asks no holding, so the first share bought raises it); the raised
// partnership walked and left by Escape onto the share's window.
TEST_F(KeyWalk, ThePartnershipAFirstShareRaisesIsWalkedByTheArrowsAndLeftByEscape) {
  auto quitOver = std::make_shared<std::set<std::string>>();
  Target raised = Decided({B::STOCK_PRICE, {RET}, "SubFormOwnerPartnershipUpSub", "SubFormStockPriceSub"}, {},
                          "a first share bought from the won owner");
  raised.steer = []() -> SDL_Keycode {
    auto* share = dynamic_cast<SubFormStockPriceSub*>(TopForm());
    if (!share) return 0;
    const auto& focus = share->KeyFocus_().RectFocus();
    const auto key = focus ? focus->keyId_ : SubFormEx::KeyID::MAX;
    // The owner's page: its "購入" (the first button) opens the purchase.
    if (share->IsOnTimeLineFrame(SubFormStockPrice::top)) return key == SubFormEx::KeyID::_5 ? RET : D;
    // The purchase: one share counted on the selector, then its "購入".
    if (share->selectStockNum_ == 0) return focus && focus->uId_ == SubFormStockPrice::SELECTOR ? R : U;
    return key == SubFormEx::KeyID::_5 ? RET : D;
  };
  const std::vector<Target> targets = {GrantedByAWonDeal(quitOver), raised};
  Check(targets, WalkAll(KeptSessionStore(18), targets), "partnership");
  for (const std::string& under : *quitOver) ADD_FAILURE() << under << ": Escape on it asked to quit the game";
}
// clang-format on

// clang-format off
// The count picker of the trading ship's item sale: the town's found nut
// collected first (the top bar's treasure icon clicked, the found items
// left by Escape, which collects them), then, as the ship comes, its point
// sale closed by Escape and, on its item sale, the focus brought up onto
// the nut's row and Return (the row chosen, nothing sold): the picker,
// walked and left by Escape onto the sale.
TEST_F(KeyWalk, TheItemSalesCountPickerIsWalkedByTheArrowsAndLeftByEscape) {
  Target picker = Awaited("SubFormPurchaseItemSelectSub", 4000);
  picker.under = "SubFormPurchaseItemListSub";
  picker.steer = []() -> SDL_Keycode {
    auto* sale = dynamic_cast<SubFormEx*>(TopForm());
    if (!sale || TopName() != "SubFormPurchaseItemListSub") return 0;
    const auto focus = sale->KeyFocus_().RectFocus();
    return focus && focus->scrollList_ ? RET : U;
  };
  const std::vector<Target> targets = {ByArea(0x10000 | SubFormMainTopBar::KEY_RECEIVE, "SubFormReceiveSub"), picker};
  Check(targets, WalkAll(KeptSessionStore(11), targets), "count-picker");
}
// clang-format on

// clang-format off
// The building choice, as a player meets it where a building on raised
// ground covers one behind it: two real-estate offices chosen in the build
// menu by keys and put down by Return on the kept town's hill, one a step
// higher and in front of the other; the cursor walked by the arrows to
// the point between them where the front one's top covers the other, and
// Return.
TEST_F(KeyWalk, TheBuildingChoiceIsWalkedByTheArrowsAndLeftByEscape) {
  const POS kBack{7, 14}, kFront{8, 15};
  Target choice = Decided({B::BUILD, {}, "SubFormSelectBuildingListSub"},
                          {PlaceOn(kBack), PlaceOn(kFront), Press("GameForm", SDLK_ESCAPE), Between(kBack, kFront)},
                          "two offices built on the hill, one in front of the other");
  choice.steer = ChosenInTheBuildMenu(3008);
  choice.prepare = [kBack, kFront] {
    const Map& map = *GameForm::current_->map_;
    EXPECT_EQ(map.GetChip(kBack).layer_, 1) << "the back lot is on the hill";
    EXPECT_EQ(map.GetChip(kFront).layer_, 2) << "the front lot is a step higher";
  };
  const std::vector<Target> targets = {choice};
  Check(targets, WalkAll(KeptSessionStore(3), targets), "overlap");
}
// clang-format on

// clang-format off
// The general store of the way to a pet, as a player builds it in the kept
// town of session 38 (its money pays for the store, and it holds two flower
// beds in stock): chosen in the build menu by keys and put down by Return
// on the nearest lot by a road, the placing left by Escape; once built, the
// notice of the visitors it draws.
Target GeneralStoreBuilt() {
  Target store = Decided({B::BUILD, {}, "SubFormTouristInfoSub"}, {PlaceNearby(), Press("GameForm", SDLK_ESCAPE)},
                         "a general store built");
  store.steer = ChosenInTheBuildMenu(4002);
  store.patience = 6000;
  return store;
}
// The two flower beds chosen and put down by Return beside the general
// store, the placing left by Escape, and Return on the store: the two
// decorations within three cells meet its target, which the tap receives
// (the receipt puts its first pet on sale).
Target BedsByTheGeneralStore() {
  Target beds = Decided({B::BUILD, {}, "SubFormBuildingTargetCompleteSub", "SubFormBuildingInfoSub"},
                        {PlaceNearby(), PlaceNearby(), Press("GameForm", SDLK_ESCAPE), OnTheBuilding(Built(4002))},
                        "two flower beds put down beside the general store");
  beds.steer = ChosenInTheBuildMenu(8000);
  beds.patience = 6000;
  return beds;
}

// The way to a pet: the general store built and its target received.
TEST_F(KeyWalk, TheGeneralStoresTargetIsReachedAndReceivedByKeys) {
  const std::vector<Target> targets = {GeneralStoreBuilt(), BedsByTheGeneralStore()};
  Check(targets, WalkAll(KeptSessionStore(38), targets), "pet-store");
}

// The pet a resident brings home, as a player gets it. The store cannot be
// turned, and in this town its door stands by a walkable cell only on lots
// at the island's west and east edges, on the beach round the island,
// which no road of the town joins: no resident finds a way to it (and the
// beds above, put down on the beach, shut that door). So, after the store
// is built, the road chosen in the build
// menu by keys, the plain road chosen in its chooser by the arrows and
// Return, and laid by Return on the two cells from the store's door to
// the town's road, the placing left by Escape and Return on the store
// (its information, not walked here); then the flower beds and the target
// received as above. The next resident to shop there draws the parakeet
// on sale and brings it home: its notice, walked and left by Escape.
TEST_F(KeyWalk, APetIsBroughtHomeFromTheGeneralStoreOnceARoadReachesItsDoor) {
  const POS kDoor{3, 12}, kBeside{4, 12};
  Target roads = Decided({B::BUILD, {}, "SubFormBuildingInfoSub"},
                         {PlaceOn(kDoor), PlaceOn(kBeside), Press("GameForm", SDLK_ESCAPE), OnTheBuilding(Built(4002))},
                         "a road laid from the general store's door to the town's road");
  const auto roadRow = ChosenInTheBuildMenuBy([](const MenuEntry& e) { return e.type_ == MenuEntry::TYPE::ROAD; });
  roads.steer = [roadRow]() -> SDL_Keycode {
    // In the road chooser, the arrows along its cells to the plain road.
    auto* chooser = dynamic_cast<SubFormBuildingRoadSub*>(TopForm());
    if (!chooser) return roadRow();
    if (!chooser->List()) return 0;
    int32_t road = -1;
    for (size_t i = 0; i < chooser->chipModelList_.size(); ++i)
      if (chooser->chipModelList_[i]->data_->id_ == kPlainRoad) road = static_cast<int32_t>(i);
    const int32_t at = chooser->List()->GetSelectId(true);
    if (road < 0) return 0;
    if (at < 0) return D;
    return at == road ? RET : at < road ? R : L;
  };
  roads.patience = 3000;
  roads.prepare = [kDoor] {
    const Map& map = *GameForm::current_->map_;
    EXPECT_FALSE(map.IsWalkable(kDoor.X, kDoor.Y)) << "the store's door cell is bare ground before the road";
  };
  const std::vector<Target> targets = {GeneralStoreBuilt(), roads, BedsByTheGeneralStore(),
                                       Awaited("SubFormGetPetSub", 3000)};
  const std::vector<Seen> seen = WalkAll(KeptSessionStore(38), targets);
  // The road is checked by what it brings: the store's information opened
  // over the laid road, walked as every screen (once the town's shops
  // employ residents, the employee's area on the souvenirs' tab too).
  EXPECT_EQ(String(seen[1].screen).ToUtf8(), "SubFormBuildingInfoSub") << roads.after << ": the store was not tapped";
  EXPECT_TRUE(seen[1].choosable.count(SubFormBuildingInfo::UID_WORKER_AREA)) << "no employee's area was shown";
  Check(targets, seen, "pet");
}
// clang-format on

// clang-format off
// The couple list, as a player meets it in the kept town of session 21,
// whose couple the town booked into its wedding hall: the first rank
// applied for by keys, which opens the build menu's removal; the hall removed
// before the wedding (the build menu's removal chosen by keys, the cursor
// walked onto the hall and Return), which drops the booking; from the
// removal's left soft key the build menu again and a hall chosen and put
// down by Return on the nearest lot by a road, the placing left by Escape;
// once built, Return on it and, on its page, the arrows to "カップルを選ぶ"
// and Return. Then the couple chosen from the list by the arrows and
// Return (the decision: it pays and books the hall): the preparation
// notice, walked and left by Escape; then the wedding's celebration at the
// new hall.
TEST_F(KeyWalk, TheCoupleListOfARebuiltHallAndTheWeddingsPreparationAreWalkedByTheArrows) {
  constexpr int32_t kHall = 3003;
  Target list = Through({B::BUILD, {}, "SubFormCoupleListSub", "SubFormWeddingInfoSub"},
                        {Removed(WeddingHall), Press("GameForm", SDLK_LSHIFT), PlaceNearby(),
                         Press("GameForm", SDLK_ESCAPE), OnTheBuilding(Built(kHall)),
                         ReturnOn("SubFormWeddingInfoSub", KeyID::_1)});
  list.after = "the booked hall removed and a hall put down again";
  // The build menu's removal while the booked hall stands, then the hall.
  list.steer = ChosenInTheBuildMenuBy([](const MenuEntry& entry) {
    if (WeddingHall()) return entry.type_ == MenuEntry::TYPE::DESTROY;
    return entry.chipModel_ && entry.chipModel_->data_ && entry.chipModel_->data_->id_ == kHall;
  });
  Target preparation = Awaited("SubFormWeddingSub", 900);
  preparation.steer = []() -> SDL_Keycode {
    auto* screen = dynamic_cast<SubFormEx*>(TopForm());
    if (!screen) return 0;
    const auto focus = screen->KeyFocus_().RectFocus();
    if (TopName() == "SubFormWeddingInfoSub") return focus && focus->keyId_ == KeyID::_1 ? RET : D;
    if (TopName() == "SubFormCoupleListSub") return focus && focus->scrollList_ ? RET : D;
    return 0;
  };
  // The couple then walks to the new hall, where the wedding is held.
  const std::vector<Target> targets = {FirstRankAppliedFor(), list, preparation, Awaited("SubFormMarryEventSub", 3000)};
  Check(targets, WalkAll(KeptSessionStore(21), targets), "couple");
}
// clang-format on

// The department store a grown town puts down, its decorations and trees,
// and the bicycle it sells once two of its targets are received.
constexpr int32_t kDepartmentStore = 5001, kFlowerBed = 8000, kTree = 7000, kBicycle = 100;
// The road laid first, from the last kept town's west street onto the
// open ground below its main street; the store is then put down on the
// nearest lot that takes it from the cursor left there, by the beach.
const std::vector<POS> kDepartmentStoreRoad = {{6, 16}, {7, 16}, {8, 16}};
// The beds and trees beside it cover the sand before its door: a road cell
// laid there joins its door to the west street.
const POS kDepartmentStoresDoor{4, 18};
// The town frames the walk waits for the bicycle's notice.
constexpr int32_t kBicyclePatience = 4000;
// Whether the town's record of the bicycle is found (one was bought).
bool BicycleFound() {
  for (const auto& r : AppData::GetInstance().productList_)
    if (r && r->data_ && r->data_->id_ == kBicycle) return r->isFind_;
  return false;
}
fs::path DepartmentStoreFile() { return fs::path(ARDEL_GOLDEN_DIR) / "department-store-bicycle.bin"; }
std::vector<RecordFile> DepartmentStore() { return ParseReplay(ReadFile(DepartmentStoreFile())).files; }
// The building of the type `id` standing built whose type's targets it
// meets are not yet received (none: none).
std::function<std::shared_ptr<MapBuilding>()> Receiving(int32_t id) {
  return [id]() -> std::shared_ptr<MapBuilding> {
    const Map& map = *GameForm::current_->map_;
    for (const auto& b : map.buildingList_)
      if (b && b->pos_ && b->modelData_ && b->modelData_->id_ == id && !map.GetChip(*b->pos_).isConstructing() &&
          b->FindReceivableTargets(map, nullptr))
        return b;
    return nullptr;
  };
}

// A scripted player's errand of putting one building type down by keys in
// the town: "M" and the menu's arrows to the build menu, the type's row
// chosen (the plain road through the road row's chooser, walked by the
// arrows to it), then each lot `lot` names walked to by the arrows and
// decided by Return, the placing's question answered "はい", a lot the town
// refuses left out of the next choice; once `count` stand, the placing left
// by Escape (again while it stays). A notice that closes the placing on the
// way has the type chosen again. The caller closes the other notices and
// counts `since`, the frames its top screen has stood.
class KeyPlacing {
 public:
  using Refused = std::set<std::pair<int32_t, int32_t>>;
  // The next lot, given the lots refused and how many already stand (none:
  // none yet).
  using Lot = std::function<std::optional<POS>(const Refused&, int32_t)>;
  using Press = std::function<void(SDL_Keycode)>;

  void Begin(int32_t id, int32_t count, Lot lot) {
    id_ = id, count_ = count, lot_ = std::move(lot);
    phase_ = Phase::MENU, placedAt_ = -1, placedCount_ = 0, refused_.clear();
  }
  // Whether the type's lots are being walked to.
  bool Placing() const { return phase_ == Phase::PLACING; }
  // One town frame, `press` holding a key three frames and `tap` one; true
  // on the frame the errand ends, the town back in its main state.
  bool Frame(const std::u16string& top, int32_t town, int32_t& since, const Press& press, const Press& tap) {
    if (phase_ == Phase::PLACING && since >= 30 && since % 12 == 0)
      if (auto* dialog = dynamic_cast<SubFormDialogSub*>(TopForm())) {
        // The placing's question ("本当によろしいですか？") answered "はい".
        const auto focus = dialog->KeyFocus_().RectFocus();
        press(focus && focus->keyId_ == SubFormEx::KeyID::_0 ? SDLK_RETURN : R);
      }
    GameForm* game = GameForm::current_;
    const bool inTown = top == u"GameForm" && game && game->map_;
    switch (phase_) {
      case Phase::MENU:
        if (inTown && game->state_ == GameForm::STATE_BUILD) {
          phase_ = Phase::PLACING, placedAt_ = -1;
        } else if (inTown && since % 60 == 30) {
          press(SDLK_m);
        } else if (auto* menu = dynamic_cast<MenuBase*>(TopForm()); menu && top == u"MenuSub") {
          if (since == 30) path_ = MenuKeysTo(*menu, B::BUILD);
          if (since > 30 && (since - 30) % 6 == 0 && !path_.empty()) press(path_.front()), path_.erase(path_.begin());
        } else if (top == u"SubFormChipModelListSub" && since >= 30 && since % 18 == 0) {
          if (const SDL_Keycode k = id_ == kPlainRoad ? roadRow_() : ChosenInTheBuildMenu(id_)()) press(k);
        } else if (auto* chooser = dynamic_cast<SubFormBuildingRoadSub*>(TopForm());
                   chooser && chooser->List() && since >= 30 && since % 18 == 0) {
          // The road chooser: the arrows along its cells to the plain road.
          int32_t road = -1;
          for (size_t i = 0; i < chooser->chipModelList_.size(); ++i)
            if (chooser->chipModelList_[i]->data_->id_ == kPlainRoad) road = static_cast<int32_t>(i);
          const int32_t on = chooser->List()->GetSelectId(true);
          if (road >= 0) press(on < 0 ? D : on == road ? RET : on < road ? R : L);
        }
        return false;
      case Phase::PLACING: {
        // A notice on the way closed the placing: the type chosen again.
        if (inTown && game->state_ == GameForm::STATE_MAIN && since >= 60) {
          phase_ = Phase::MENU, since = 0;
          return false;
        }
        if (!inTown || game->state_ != GameForm::STATE_BUILD || since % 6 != 0) return false;
        if (placedAt_ >= 0 && town >= placedAt_ + 30) {
          if (game->map_->FindBuilding(placed_.X, placed_.Y) || game->map_->GetChip(placed_).modelID_ == id_) {
            placedAt_ = -1;
            if (++placedCount_ == count_) {
              press(SDLK_ESCAPE), phase_ = Phase::LEAVE_PLACING;
              return false;
            }
          } else {
            refused_.insert({placed_.X, placed_.Y}), placedAt_ = -1;
          }
        }
        if (placedAt_ >= 0) return false;
        const std::optional<POS> lot = lot_(refused_, placedCount_);
        if (lot && game->curCelPos_.Equals(*lot)) {
          press(SDLK_RETURN), placed_ = *lot, placedAt_ = town;
        } else if (lot) {
          tap(TowardsTheGround(*lot));
        }
        return false;
      }
      case Phase::LEAVE_PLACING:
        // Escape again while the placing stays.
        if (inTown && game->state_ == GameForm::STATE_BUILD && since % 60 == 59) press(SDLK_ESCAPE);
        if (inTown && game->state_ == GameForm::STATE_MAIN && since >= 10) {
          since = 0;
          return true;
        }
        return false;
    }
    return false;
  }

 private:
  enum class Phase { MENU, PLACING, LEAVE_PLACING };
  Phase phase_ = Phase::MENU;
  int32_t id_ = -1, count_ = 0, placedAt_ = -1, placedCount_ = 0;
  POS placed_{-1, -1};
  Refused refused_;
  Lot lot_;
  std::vector<SDL_Keycode> path_;
  const std::function<SDL_Keycode()> roadRow_ =
      ChosenInTheBuildMenuBy([](const MenuEntry& e) { return e.type_ == MenuEntry::TYPE::ROAD; });
};

// Writes the kept town of the department store (only when asked:
// ARDEL_RECORD_DEPARTMENT_STORE=1). A scripted player grows the last kept
// town in the development configuration by keys alone, each building
// chosen in the build menu ("M", the arrows and Return) and put down by
// Return on its lot (the placing's question answered "はい"), the placing
// left by Escape: three cells of plain road (the road row's chooser walked
// by the arrows to it), the department store on the nearest lot, a cell of
// road before its door, two flower beds and two trees on the nearest lots
// beside it; then Return on the store receives its two targets met
// (decorations and plants within three cells), the second of which puts
// its bicycle on sale, the notices closed by Escape; the game saved by the
// menu's keys, and that town played on to a morning (below) and saved
// there. The store the game wrote there is kept in the golden data folder;
// the morning kept is printed.
TEST_F(KeyWalk, RecordADepartmentStoreSellingItsBicycleBuiltByKeys) {
  if (std::getenv("ARDEL_RECORD_DEPARTMENT_STORE") == nullptr) GTEST_SKIP() << "writes the kept store when asked";
  LayAlone(KeptSessionStore(kLastKeptSession));
  development_ = true;
  ReadNoScreen();
  // The errands in order: a type put down `count` times (on the lots `lots`
  // when given, else on the nearest ones), Return on the store, the save.
  struct Errand {
    enum class Kind { PLACE, TAP, SAVE } kind;
    int32_t id = -1, count = 0;
    std::vector<POS> lots = {};
  };
  using K = Errand::Kind;
  const std::vector<Errand> errands = {{K::PLACE, kPlainRoad, 3, kDepartmentStoreRoad},
                                       {K::PLACE, kDepartmentStore, 1},
                                       {K::PLACE, kPlainRoad, 1, {kDepartmentStoresDoor}},
                                       {K::PLACE, kFlowerBed, 2},
                                       {K::PLACE, kTree, 2},
                                       {K::TAP, kDepartmentStore},
                                       {K::SAVE}};
  KeyPlacing placing;
  size_t at = 0, begun = errands.size();
  int32_t town = -1, since = 0, releaseAt = -1;
  SDL_Keycode held = 0;
  std::u16string last;
  Player opener;
  KeySave save;
  const bool trace = std::getenv("ARDEL_REPLAY_TRACE_EVENTS") != nullptr;
  PlayTown(opener, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (held != 0 && town >= releaseAt) PushKey(held, false), held = 0;
    auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 3; };
    auto tap = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 1; };
    since = top == last ? since + 1 : 0;
    if (top != last && trace) {
      const AppData& d = AppData::GetInstance();
      std::cout << town << " " << String(top).ToUtf8() << " y" << d.GetYear() << " m" << d.GetMonth() << " h"
                << d.GetHour() << std::endl;
    }
    if (top != last && trace)
      if (auto* dialog = dynamic_cast<SubFormDialog*>(TopForm()))
        std::cout << "  asks " << dialog->msg_.ToUtf8() << std::endl;
    last = top;
    if (town > 20000 || at >= errands.size()) return host.Quit();
    GameForm* game = GameForm::current_;
    const bool inTown = top == u"GameForm" && game && game->map_;
    const Errand& errand = errands[at];
    if (errand.kind == K::PLACE && begun != at) {
      placing.Begin(errand.id, errand.count, [e = &errand](const KeyPlacing::Refused& refused, int32_t placedCount) {
        return e->lots.empty() ? NearestLot(refused) : std::optional<POS>(e->lots[static_cast<size_t>(placedCount)]);
      });
      begun = at;
    }
    static const std::set<std::u16string> kErrands = {u"MenuSub", u"SubFormChipModelListSub", u"SubFormBuildingRoadSub",
                                                      u"SubFormDialogSub"};
    if (errand.kind != K::SAVE && top != u"GameForm" && since >= 30 && since % 40 == 30 &&
        !(errand.kind == K::PLACE && placing.Placing() && top == u"SubFormDialogSub")) {
      if (top == u"SubFormTalkSub") {
        press(SDLK_RETURN);
      } else if (!kErrands.count(top) || since > 600) {
        press(SDLK_ESCAPE);
      }
    }
    switch (errand.kind) {
      case K::PLACE:
        if (placing.Frame(top, town, since, press, tap)) ++at;
        break;
      case K::TAP: {
        // Return on the store until its targets met are received (the
        // first Return may choose it only; the notices closed by Escape).
        const auto store = Receiving(errand.id)();
        if (!store && inTown && since >= 30) {
          ++at, since = 0;
        } else if (store && inTown && game->state_ == GameForm::STATE_MAIN && since % 8 == 0) {
          if (!OnLot(*store)) {
            press(ArrowTowards(*store->pos_));
          } else if (since % 64 == 0) {
            press(SDLK_RETURN);
          }
        }
        break;
      }
      case K::SAVE:
        save.Frame(true);
        if (save.Done()) host.Quit(), ++at;
        break;
    }
  });
  development_ = false;
  std::cout << "saved by town frame " << town << std::endl;
  ASSERT_TRUE(save.Done()) << "the store was built, its targets received and the town saved";
  // Then that town played on with the speed-up held until a morning after
  // which, continued in the player's configuration as the walk continues
  // it, a resident buys the first bicycle within the walk's patience, and
  // saved there by the menu's keys: the mornings tried one day after
  // another (a bicycle is one draw in ten of a visit there; tried from the
  // eighth spring, the fourteenth morning was the first, where they start).
  const std::vector<RecordFile> built = RecordFilesIn(folder_ / "rs");
  std::vector<RecordFile> saved;
  Clock morning{9, AUTUMN, WEEKEND, 4};
  for (int32_t tries = 0; tries < 24 && saved.empty(); ++tries) {
    std::vector<RecordFile> tried = SavedOnceDue(built, ClockReads(morning), 60000);
    ASSERT_FALSE(tried.empty()) << "the town reached the morning and was saved";
    ASSERT_FALSE(BicycleFound()) << "no bicycle was bought on the way";
    const std::vector<Seen> seen = WalkAll(tried, {Awaited("SubFormGetVehicleSub", kBicyclePatience)});
    std::cout << "morning of year " << morning.year << " season " << morning.season << " day " << morning.day << ": "
              << (seen[0].screen.empty() ? "no bicycle" : "the bicycle") << std::endl;
    if (!seen[0].screen.empty()) saved = tried;
    if (!saved.empty()) break;
    morning.day = morning.day == WEEKDAY ? WEEKEND : WEEKDAY;
    if (morning.day == WEEKDAY) morning.season = (morning.season + 1) % 4, morning.year += morning.season == 0;
  }
  ASSERT_FALSE(saved.empty()) << "a morning was found after which the bicycle comes";
  const std::vector<uint8_t> bytes = ReplayFile({}, saved);
  std::ofstream(DepartmentStoreFile(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto store = ChipModel::GetInstance(kDepartmentStore);
  std::cout << "kept the morning of year " << morning.year << " season " << morning.season << " day " << morning.day
            << ", department store targets " << (store ? store->targetIndex_ : -1) << ", on sale";
  if (store)
    for (const ProductData* p : store->GetUnlockProductList()) std::cout << " " << p->name_.ToUtf8();
  std::cout << ", " << bytes.size() << " bytes kept" << std::endl;
}

// The bicycle, as a player meets it in the kept town whose department
// store was built by keys and had its two targets received: a resident who
// shops there buys it, the first of its kind the town has seen, and its
// notice comes by itself; walked and left by Escape. The bicycle is then
// the resident's, and the town's record of it found.
TEST_F(KeyWalk, TheFirstBicycleBoughtAtTheDepartmentStoreIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {Awaited("SubFormGetVehicleSub", kBicyclePatience)};
  Check(targets, WalkAll(DepartmentStore(), targets), "vehicle");
  int32_t riders = 0;
  const ProductData* bicycle = Data::GetInstance().productData().Find(kBicycle);
  ASSERT_TRUE(bicycle) << "the bicycle's record";
  for (const auto& c : Map::GetAllCitizenList())
    if (c && Resident::HasProduct(*c, *bicycle)) ++riders;
  EXPECT_GE(riders, 1) << "a resident owns the bicycle";
  EXPECT_TRUE(BicycleFound()) << "the town's record of the bicycle is found";
}

// The wedding hall the player builds for a couple, and the kept town a
// birth comes to: the second year's winter of the road continued by a
// scripted player by keys (the recorder below), saved by the menu's keys
// on the night before the couple's first child is born.
constexpr int32_t kWeddingHall = 3003, kFriendshipLetter = 11;
// The seed of the town's draws from the confession's "決定" on: he says yes.
constexpr int64_t kYes = 3;
fs::path TheNightBeforeABirthFile() { return fs::path(ARDEL_GOLDEN_DIR) / "night-before-a-birth.bin"; }
std::vector<RecordFile> TheNightBeforeABirth() { return ParseReplay(ReadFile(TheNightBeforeABirthFile())).files; }
// The town's one single grown woman (none: none).
std::shared_ptr<Citizen> SingleWoman() {
  for (const auto& c : Map::GetAllCitizenList())
    if (c && c->GetGender() == CitizenData::GENDER::WOMAN && c->IsAge(CitizenData::AGE::ADULT) &&
        Friendship::IsSingle(*c))
      return c;
  return nullptr;
}
// The lot nearest `c` where the building being placed stands clear with
// its door on a road, but those `refused` (none: none).
std::optional<POS> NearestLotTo(const POS& c, const std::set<std::pair<int32_t, int32_t>>& refused) {
  const GameForm& town = *GameForm::current_;
  const Map& map = *town.map_;
  const ChipModelData* placing = town.buildChipModel_;
  if (town.state_ != GameForm::STATE_BUILD || !placing) return std::nullopt;
  std::optional<POS> best;
  int32_t bestDistance = 1 << 30;
  for (int32_t y = 0; y < map.GetHeightNum(); ++y)
    for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
      const int32_t d = std::abs(x - c.X) + std::abs(y - c.Y);
      if (d >= bestDistance || refused.count({x, y}) || !map.CheckLot(x, y) || town.IsOut(map.GetChip(x, y))) continue;
      if (!map.GetBuildingList(POS{x, y}, placing->size_).empty()) continue;
      // A road before its door that the residents walk from `c`.
      bool walked = false;
      map.DoorReachesRoad(map.GetChip(x, y), *placing, MapChipBase::GetDirect(town.buildFlip_, town.buildTurn_),
                          [&](const auto& f, bool ok) {
                            walked = walked || (ok && Action::GetRoute(*town.map_, f.X, f.Y, c.X, c.Y, false, true));
                          });
      if (!walked) continue;
      best = POS{x, y}, bestDistance = d;
    }
  return best;
}
// Whether the resident `id` lives in a house with room for a couple and a
// child.
bool HasRoomForThree(const String& id) {
  const auto house = std::dynamic_pointer_cast<MapBuilding>(Map::GetHouse(id));
  return house && house->GetCitizenMax() >= 3;
}
// Whether `woman` asks to confess.
bool AsksToConfess(const Citizen& woman) {
  for (const CitizenRequest& r : Requests::GetRequestList(woman))
    if (r.type_ == CitizenRequest::TYPE::PROPOSE) return true;
  return false;
}
// The couple's house once a married pair lives there with room for one
// more (none: none yet).
std::shared_ptr<MapBuilding> HouseOfACoupleWithRoom() {
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto house = std::dynamic_pointer_cast<MapBuilding>(b);
    if (!house || !house->pos_ || !house->IsHouse() || house->IsCitizenFull()) continue;
    int32_t married = 0;
    for (const auto& c : house->citizenList_) married += c && Friendship::IsMarried(*c);
    if (married == 2) return house;
  }
  return nullptr;
}

// Writes the kept town the birth's walk continues (only when asked:
// ARDEL_RECORD_NIGHT_BEFORE_A_BIRTH=1). A scripted player continues the
// kept town of the second year's winter in the development configuration
// by keys alone: "M", the arrows and Return to the build menu's wedding
// hall, put down by Return on the lot nearest the single woman's home
// whose road she walks, and the placing left by Escape; the inventory from
// the menu, its residents' tab, the friendship letter's row and her row in
// the roster, one letter and its use read to its end (her liking of each
// single friend lifted, so she asks to confess). Then, once she likes a
// single man who lives in a house for four enough for a confession: the
// menu's request list, its confession tab and her row, his row in her
// friend list, the setup's "決定" at the free seaside (the scene's draw
// from a seed on which he says yes) and the scene read on by Return. The
// days played with the speed-up held (the notices on the way closed by
// Escape, a talk read on by Return) until the town holds their wedding in
// the hall; its celebration closed by Escape; on the registration, his
// house chosen by the arrows and Return, and the back key's confirmation
// answered "はい". Then the days played until the night before the fifth
// morning the couple has lived there, and the game saved there by the
// menu's keys; the store the game wrote is kept in the golden data folder.
// What the town then holds is printed. (The kept road's bride confessed
// to a man in a small house for two: a couple there never has room for a
// child.)
TEST_F(KeyWalk, RecordTheNightBeforeABirthInAHouseWithRoom) {
  if (std::getenv("ARDEL_RECORD_NIGHT_BEFORE_A_BIRTH") == nullptr) GTEST_SKIP() << "writes the kept store when asked";
  LayAlone(KeptSessionStore(17));
  development_ = true;
  ReadNoScreen();
  enum class Phase { MENU, PLACING, LEAVE_PLACING, LETTER, GROW, CONFESS, ENGAGED, BABY, SAVE } phase = Phase::MENU;
  int32_t town = -1, since = 0, placedAt = -1, releaseAt = -1, walked = 0;
  int32_t confessedAt = -1, weddedAt = -1, dueAt = -1;
  bool pathMade = false, letterUsed = false;
  POS placed{-1, -1};
  std::set<std::pair<int32_t, int32_t>> refused;
  std::vector<SDL_Keycode> path;
  const std::vector<SDL_Keycode> arrows = Walk(false);
  SDL_Keycode held = 0;
  std::u16string last;
  std::shared_ptr<Citizen> woman, man;
  Player opener;
  SpeedUp speedUp;
  KeySave save;
  const Target request = AnsweringRequest(All::PROPOSE, "SubFormFriendListSub");
  const bool trace = std::getenv("ARDEL_REPLAY_TRACE_EVENTS") != nullptr;
  PlayTown(opener, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (held != 0 && town >= releaseAt) PushKey(held, false), held = 0;
    auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 3; };
    auto tap = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 1; };
    // The arrows walked on the screen on top until its focus stands on the
    // element of the key `key`, then Return.
    auto returnOn = [&](KeyID key) {
      auto* screen = dynamic_cast<SubFormEx*>(TopForm());
      if (screen && screen->KeyFocus_().isVisible_ && screen->KeyFocus_().RectFocus() &&
          screen->KeyFocus_().RectFocus()->keyId_ == key)
        return press(RET), true;
      press(arrows[static_cast<size_t>(walked++) % arrows.size()]);
      return false;
    };
    since = top == last ? since + 1 : 0;
    if (top != last) {
      walked = 0, pathMade = false;
      if (trace) {
        const AppData& d = AppData::GetInstance();
        std::cout << town << " " << String(top).ToUtf8() << " y" << d.GetYear() << " m" << d.GetMonth() << " h"
                  << d.GetHour() << std::endl;
      }
    }
    last = top;
    if (town > 40000) return host.Quit();
    GameForm* game = GameForm::current_;
    const bool inTown = top == u"GameForm" && game && game->map_;
    if (phase == Phase::SAVE) {
      save.Frame(true);
      if (save.Done()) host.Quit();
      return;
    }
    // A screen is given a moment, then a key every 12 frames (the town
    // keeps its own pace below).
    if (!inTown && (since < 30 || since % 12 != 0)) return;
    if (top == u"SubFormMarrySub") {
      // The registration: his house, then the back key's confirmation.
      auto* regist = dynamic_cast<SubFormMarrySub*>(TopForm());
      const int32_t his = regist->citizenList_[1] && man && regist->citizenList_[1]->id_ == man->id_ ? 1 : 0;
      if (regist->selectHouseIndex_ != his) {
        returnOn(his == 0 ? KeyID::_3 : KeyID::_4);
      } else {
        press(SDLK_ESCAPE);
      }
      return;
    }
    if (auto* dialog = dynamic_cast<SubFormDialogSub*>(TopForm()); dialog && OnStack(u"SubFormMarrySub")) {
      const auto focus = dialog->KeyFocus_().RectFocus();
      press(focus && focus->keyId_ == SubFormEx::KeyID::_0 ? RET : R);
      if (weddedAt < 0 && focus && focus->keyId_ == SubFormEx::KeyID::_0) weddedAt = town;
      return;
    }
    if (phase == Phase::LETTER && !inTown) {
      if (top == u"MenuSub") {
        if (!pathMade) path = MenuKeysTo(*dynamic_cast<MenuBase*>(TopForm()), B::ITEM_LIST), pathMade = true;
        if (!path.empty()) press(path.front()), path.erase(path.begin());
      } else if (auto* items = dynamic_cast<SubFormItemListSub*>(TopForm())) {
        const RuDoviRediro::ScrollList* list = items->List();
        const auto mode = list ? list->KeyFocusMode() : RuDoviRediro::ScrollList::KEY_FOCUS_MODE::NONE;
        if (letterUsed) {
          press(SDLK_ESCAPE);
        } else if (items->tab_ != SubFormItemListSub::CITIZEN) {
          // Up onto the tabs, right to the residents' and Return.
          if (mode != RuDoviRediro::ScrollList::KEY_FOCUS_MODE::TAB)
            press(mode == RuDoviRediro::ScrollList::KEY_FOCUS_MODE::NONE ? R : U);
          else
            press(list->SelectingTabId() == SubFormItemListSub::CITIZEN ? RET : R);
        } else if (mode == RuDoviRediro::ScrollList::KEY_FOCUS_MODE::TAB) {
          press(D);
        } else if (const SDL_Keycode k = ReturnOnTheRow(static_cast<int32_t>(items->itemList_.size()), [&](int32_t i) {
                     const auto& item = items->itemList_[static_cast<size_t>(i)];
                     return item && item->data_ && item->data_->id_ == kFriendshipLetter;
                   })) {
          press(k);
        }
      } else if (auto* roster = dynamic_cast<SubFormCitizenListSub*>(TopForm())) {
        const auto she = SingleWoman();
        if (letterUsed) {
          press(SDLK_ESCAPE);
        } else if (const SDL_Keycode k =
                       ReturnOnTheRow(static_cast<int32_t>(roster->citizenList_.size()), [&](int32_t i) {
                         return she && roster->citizenList_[static_cast<size_t>(i)] &&
                                roster->citizenList_[static_cast<size_t>(i)]->id_ == she->id_;
                       })) {
          press(k);
        }
      } else if (top == u"SubFormPurchaseItemSelectSub") {
        returnOn(KeyID::_2);  // one letter
      } else if (auto* use = dynamic_cast<UseItemScene*>(TopForm()); use && use->isFixed_) {
        letterUsed = true;
        press(RET);
      } else if (since % 48 == 36) {
        press(top == u"SubFormTalkSub" ? RET : SDLK_ESCAPE);
      }
      return;
    }
    if (phase == Phase::CONFESS && !inTown) {
      if (top == u"MenuSub") {
        if (!pathMade) path = MenuKeysTo(*dynamic_cast<MenuBase*>(TopForm()), B::REQUEST), pathMade = true;
        if (!path.empty()) press(path.front()), path.erase(path.begin());
      } else if (top == u"SubFormAllCitizenRequestListSub") {
        if (confessedAt >= 0) {
          press(SDLK_ESCAPE);
        } else if (const SDL_Keycode k = request.steer()) {
          press(k);
        }
      } else if (auto* friends = dynamic_cast<SubFormFriendListSub*>(TopForm())) {
        const auto& list = friends->friendList_;
        if (const SDL_Keycode k = ReturnOnTheRow(static_cast<int32_t>(list.size()), [&](int32_t i) {
              return man && list[static_cast<size_t>(i)]->citizenId_ == man->id_;
            }))
          press(k);
      } else if (top == u"SubFormProposeTopSub") {
        if (returnOn(SubFormProposeTop::KEY_DECIDE)) LibRandom::SetRandSeed(kYes), confessedAt = town;
      } else if (top == u"SubFormProposeMotionListSub") {
        press(SDLK_ESCAPE);
      } else {
        press(RET);  // the scene and the talks after it read on
      }
      return;
    }
    if (top == u"SubFormOwnerDealCitizenListSub") return press(RET);  // a negotiator, the one the focus stands on
    if (auto* dialog = dynamic_cast<SubFormDialogSub*>(TopForm());
        dialog && !QuitAsked() && (OnStack(u"SubFormOwnerDealSub") || OnStack(u"SubFormReviewSub"))) {
      // An owner's deal ended early by its back key, a review request left
      // unwritten: "はい".
      const auto focus = dialog->KeyFocus_().RectFocus();
      return press(focus && focus->keyId_ == SubFormEx::KeyID::_0 ? RET : R);
    }
    if (!inTown) {
      // The notices on the way closed by Escape (a talk read on by Return);
      // the build menu is the player's errand.
      if (phase == Phase::MENU && top == u"MenuSub") {
        if (!pathMade) path = MenuKeysTo(*dynamic_cast<MenuBase*>(TopForm()), B::BUILD), pathMade = true;
        if (!path.empty()) press(path.front()), path.erase(path.begin());
      } else if (phase == Phase::MENU && top == u"SubFormChipModelListSub") {
        if (const SDL_Keycode k = ChosenInTheBuildMenu(kWeddingHall)()) press(k);
      } else if (since % 48 == 36) {
        press(top == u"SubFormTalkSub" ? RET : SDLK_ESCAPE);
      }
      return;
    }
    switch (phase) {
      case Phase::MENU:
        if (game->state_ == GameForm::STATE_BUILD) {
          phase = Phase::PLACING, placedAt = -1;
        } else if (since % 60 == 30) {
          press(SDLK_m);
        }
        break;
      case Phase::PLACING: {
        if (game->state_ != GameForm::STATE_BUILD || since % 6 != 0) break;
        if (placedAt >= 0 && town >= placedAt + 30) {
          if (game->map_->FindBuilding(placed.X, placed.Y)) {
            press(SDLK_ESCAPE), phase = Phase::LEAVE_PLACING;
            break;
          }
          refused.insert({placed.X, placed.Y}), placedAt = -1;
        }
        if (placedAt >= 0) break;
        // (by her home, on the road the residents walk)
        const auto home = SingleWoman() ? Map::GetHouse(SingleWoman()->id_) : nullptr;
        if (!home || !home->pos_) break;
        if (const auto lot = NearestLotTo(*home->pos_, refused); lot && game->curCelPos_.Equals(*lot)) {
          press(SDLK_RETURN), placed = *lot, placedAt = town;
        } else if (lot) {
          tap(TowardsTheGround(*lot));
        }
        break;
      }
      case Phase::LEAVE_PLACING:
        if (game->state_ == GameForm::STATE_MAIN && since >= 10) phase = Phase::LETTER;
        break;
      case Phase::LETTER:
        if (letterUsed && since >= 30) {
          phase = Phase::GROW;
        } else if (!letterUsed && since % 60 == 30) {
          press(SDLK_m);
        }
        break;
      case Phase::GROW: {
        // Until she asks to confess, and likes a man in a house for four
        // enough for it.
        woman = SingleWoman(), man = nullptr;
        if (woman && AsksToConfess(*woman))
          for (CitizenFriend* f : Friendship::GetProposeList(*woman, false))
            if (!man && HasRoomForThree(f->citizenId_)) man = Map::GetCitizen(f->citizenId_);
        speedUp.Hold(!man);
        if (man && since >= 30) speedUp.Hold(false), phase = Phase::CONFESS, path.clear(), press(SDLK_m);
        break;
      }
      case Phase::CONFESS:
        if (confessedAt >= 0 && since >= 30) {
          phase = Phase::ENGAGED;
        } else if (since % 60 == 30) {
          press(SDLK_m);
        }
        break;
      case Phase::ENGAGED:
        speedUp.Hold(weddedAt < 0);
        if (weddedAt >= 0 && since >= 30) phase = Phase::BABY;
        break;
      case Phase::BABY: {
        // Until the night before the fifth morning in the house.
        const auto house = HouseOfACoupleWithRoom();
        const bool due =
            house && house->babyPeriod_ >= 4 && AppData::GetInstance().GetHour() >= Define::TIME_HOUR_MAX - 1;
        speedUp.Hold(!due);
        if (due) dueAt = town, phase = Phase::SAVE;
        break;
      }
      case Phase::SAVE:
        break;
    }
  });
  development_ = false;
  std::cout << "confessed at town frame " << confessedAt << ", wedded at " << weddedAt << ", due at " << dueAt
            << ", saved by " << town << std::endl;
  ASSERT_TRUE(save.Done())
      << "the couple wedded, lived in his house to the night before the fifth morning and the town was saved";
  const std::vector<uint8_t> bytes = ReplayFile({}, RecordFilesIn(folder_ / "rs"));
  std::ofstream(TheNightBeforeABirthFile(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const AppData& app = AppData::GetInstance();
  const auto house = HouseOfACoupleWithRoom();
  std::cout << "year " << app.GetYear() << " season " << app.GetMonth() << " day " << app.SaveI(AppData::SAVEI_HOLIDAY)
            << " hour " << app.GetHour() << ", residents " << Map::GetAllCitizenCount() << ", the couple's house "
            << (house && house->modelData_ ? house->modelData_->id_ : -1) << " holding "
            << (house ? house->citizenList_.size() : 0) << ", mornings counted " << (house ? house->babyPeriod_ : -1)
            << ", " << bytes.size() << " bytes kept" << std::endl;
}

// A birth, as a player meets it in the kept town of the night before it:
// the morning brings the notice of the couple's first child (the notices
// before it closed by Escape), walked by the arrows and left by Escape;
// "名前を付ける" is never chosen, so the child keeps the name it was born
// with. The couple's house then holds the child.
TEST_F(KeyWalk, TheBirthIsWalkedByTheArrowsAndLeftByEscape) {
  const std::vector<Target> targets = {Awaited("SubFormNewBabySub", 1200)};
  Check(targets, WalkAll(TheNightBeforeABirth(), targets), "birth");
  const auto house = HouseOfACoupleWithRoom();
  ASSERT_TRUE(house) << "the couple still live in his house";
  std::shared_ptr<Citizen> child;
  for (const auto& c : house->citizenList_)
    if (c && c->IsAge(CitizenData::AGE::BABY)) child = c;
  ASSERT_TRUE(child) << "a child lives in the couple's house";
  EXPECT_EQ(house->citizenList_.size(), 3u) << "the couple and their child";
  EXPECT_TRUE(Map::GetCitizen(child->id_)) << "the child is a resident of the town";
  EXPECT_FALSE(child->lastName_.IsNullOrEmpty()) << "the child keeps the name it was born with";
  EXPECT_EQ(house->babyPeriod_, 0) << "the count starts again";
}

// The flower shop a grown town puts down by its cafe, two flower beds
// between them, and the kept town of the day its type's last target is met:
// the last kept town played on by the recorder below and saved there by the
// menu's keys, the target not yet received.
constexpr int32_t kFlowerShop = 3005, kCafe = 3000;
fs::path FlowerShopsLastTargetFile() { return fs::path(ARDEL_GOLDEN_DIR) / "flower-shop-last-target.bin"; }
std::vector<RecordFile> FlowerShopsLastTarget() { return ParseReplay(ReadFile(FlowerShopsLastTargetFile())).files; }
// The standing building of the type `id` (none: none).
std::shared_ptr<MapBuilding> Standing(int32_t id) {
  const Map& map = *GameForm::current_->map_;
  for (const auto& b : map.buildingList_)
    if (b && b->pos_ && b->modelData_ && b->modelData_->id_ == id && !map.GetChip(*b->pos_).isConstructing()) return b;
  return nullptr;
}
// Whether receiving what `b` has met now would leave every target of its
// type received, its reward not yet given.
bool ReceivingCompletesItsType(const MapBuilding& b) {
  auto model = const_cast<MapBuilding&>(b).GetChipModel();
  if (!model || !b.modelData_ || !b.modelData_->HasBuildingTarget() || model->isReceivedTargetReward_) return false;
  std::vector<MapBuilding::TargetResult> met;
  b.FindReceivableTargets(*GameForm::current_->map_, &met);
  if (met.empty()) return false;
  const int32_t n = std::min(b.modelData_->buildingTargetList_.Length(), 32);
  for (int32_t i = 0; i < n; ++i)
    if (!model->IsTargetDone(i) && std::none_of(met.begin(), met.end(), [i](const auto& t) { return t.index == i; }))
      return false;
  return true;
}
// Where the flower shop goes: the lot nearest the cafe on which, its door
// facing the way a building is first placed (the shop cannot be turned),
// the cell before its door is open ground beside a cell the residents walk
// to the cafe from, and that cell, where a plain road is laid first. None:
// none.
struct ShopPlan {
  POS lot, road;
};
std::optional<ShopPlan> FlowerShopByTheCafe() {
  const GameForm& town = *GameForm::current_;
  const Map& map = *town.map_;
  const auto cafe = Standing(kCafe);
  const auto model = ChipModel::GetInstance(kFlowerShop);
  if (!cafe || !model || !model->data_) return std::nullopt;
  const ChipModelData& shop = *model->data_;
  const int32_t direct = MapChipBase::GetDirect(0, 0);
  std::optional<ShopPlan> best;
  int32_t bestDistance = 1 << 30;
  for (int32_t y = 0; y < map.GetHeightNum(); ++y)
    for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
      const int32_t d = std::abs(x - cafe->pos_->X) + std::abs(y - cafe->pos_->Y);
      if (d >= bestDistance || !map.CheckLot(x, y) || town.IsOut(map.GetChip(x, y))) continue;
      if (!map.GetBuildingList(POS{x, y}, shop.size_).empty()) continue;
      for (const auto& f : map.EnumerateFrontPos(map.GetChip(x, y), shop, direct, false)) {
        if (!map.CheckLot(f.X, f.Y) || town.IsOut(map.GetChip(f.X, f.Y)) || map.IsWalkable(f.X, f.Y) ||
            !map.GetBuildingList(POS{f.X, f.Y}, 0).empty() || map.GetChip(f.X, f.Y).layer_ != map.GetChip(x, y).layer_)
          continue;
        // The cell beside it the residents walk to the cafe from (not the
        // shop's own ground).
        bool joined = false;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int32_t nx = f.X + dx, ny = f.Y + dy;
          if (!map.CheckLot(nx, ny) || !map.CheckFrontPos(map.GetChip(f.X, f.Y), nx, ny)) continue;
          joined = joined || Action::GetRoute(*town.map_, nx, ny, cafe->pos_->X, cafe->pos_->Y, false, true);
        }
        if (!joined) continue;
        best = ShopPlan{POS{x, y}, POS{f.X, f.Y}}, bestDistance = d;
        break;
      }
    }
  return best;
}
// Whether the cell (x, y) lies within `range` cells of `b`, as the town
// counts the buildings around one.
bool Around(const MapBuilding& b, int32_t range, int32_t x, int32_t y) {
  const int32_t s = b.GetSize();
  return x >= b.pos_->X - s - range && x <= b.pos_->X + range && y >= b.pos_->Y - s - range && y <= b.pos_->Y + range;
}
// The free lot for a flower bed within two cells of the cafe and three of
// the flower shop (built or still being built), nearest the cafe, but
// those `refused` (none: none).
std::optional<POS> BedLot(const std::set<std::pair<int32_t, int32_t>>& refused) {
  const GameForm& town = *GameForm::current_;
  const Map& map = *town.map_;
  const auto cafe = Standing(kCafe);
  std::shared_ptr<MapBuilding> shop;
  for (const auto& b : map.buildingList_)
    if (b && b->pos_ && b->modelData_ && b->modelData_->id_ == kFlowerShop) shop = b;
  if (!cafe || !shop) return std::nullopt;
  std::optional<POS> best;
  int32_t bestDistance = 1 << 30;
  for (int32_t y = 0; y < map.GetHeightNum(); ++y)
    for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
      const int32_t d = std::abs(x - cafe->pos_->X) + std::abs(y - cafe->pos_->Y);
      if (d >= bestDistance || refused.count({x, y}) || !Around(*cafe, 2, x, y) || !Around(*shop, 3, x, y) ||
          !map.CheckLot(x, y) || town.IsOut(map.GetChip(x, y)) || !map.GetBuildingList(POS{x, y}, 0).empty())
        continue;
      best = POS{x, y}, bestDistance = d;
    }
  return best;
}

// Writes the kept town the all-targets walk continues (only when asked:
// ARDEL_RECORD_ALL_TARGETS=1). A scripted player grows the last kept town
// in the development configuration by keys alone, each building chosen in
// the build menu ("M", the arrows and Return) and put down by Return on its
// lot (the placing's question answered "はい"), the placing left by Escape:
// a cell of plain road (the road row's chooser walked by the arrows to it)
// on the open ground before the door of the lot nearest the cafe where the
// residents then walk from that door to the cafe, the flower shop on that
// lot, then two flower beds within two cells of the cafe and three of the
// shop (they lift the cafe's popularity to what the town's fourth resident
// kind asks, and they are the shop's two decorations). Then the days
// played with the speed-up held: each household that applies for a house
// chosen as a player chooses it (the town's cursor walked onto the house,
// Return, Return on its first applicant and the announcement closed by
// Escape), each target met received by Return on its building (its notice
// closed by Escape), the other notices closed by Escape, the talk read on
// by Return; until the flower shop's type has met its last target, when
// the game is saved by the menu's keys. The store the game wrote is kept in
// the golden data folder; what the town then holds is printed.
TEST_F(KeyWalk, RecordAFlowerShopsLastTargetMetByKeys) {
  if (std::getenv("ARDEL_RECORD_ALL_TARGETS") == nullptr) GTEST_SKIP() << "writes the kept store when asked";
  LayAlone(KeptSessionStore(kLastKeptSession));
  development_ = true;
  ReadNoScreen();
  struct Errand {
    int32_t id = -1, count = 0;
  };
  const std::vector<Errand> errands = {{kPlainRoad, 1}, {kFlowerShop, 1}, {kFlowerBed, 2}};
  std::optional<ShopPlan> plan;
  // The lot of the errand `id`: the road cell and the shop's lot planned
  // by the cafe, the flower beds between them.
  auto lotOf = [&plan](int32_t id) {
    return [&plan, id](const KeyPlacing::Refused& refused, int32_t) -> std::optional<POS> {
      if (!plan) plan = FlowerShopByTheCafe();
      return !plan               ? std::nullopt
             : id == kPlainRoad  ? std::optional<POS>(plan->road)
             : id == kFlowerShop ? std::optional<POS>(plan->lot)
                                 : BedLot(refused);
    };
  };
  enum class Phase { BUILD, GROW, SAVE } phase = Phase::BUILD;
  KeyPlacing placing;
  placing.Begin(errands[0].id, errands[0].count, lotOf(errands[0].id));
  size_t at = 0;
  int32_t town = -1, since = 0, releaseAt = -1, dueAt = -1, chosen = 0;
  SDL_Keycode held = 0;
  std::u16string last;
  Player opener;
  SpeedUp speedUp;
  KeySave save;
  const bool trace = std::getenv("ARDEL_REPLAY_TRACE_EVENTS") != nullptr;
  auto report = [&] {
    const AppData& d = AppData::GetInstance();
    std::cout << town << " y" << d.GetYear() << " m" << d.GetMonth() << " residents " << Map::GetAllCitizenCount()
              << " chosen " << chosen;
    for (const int32_t id : {3000, kFlowerShop}) {
      const auto m = ChipModel::GetInstance(id);
      if (m)
        std::cout << " type " << id << " level " << m->GetLevel() << " exp " << m->exp_ << " targets "
                  << m->targetIndex_;
    }
    if (const auto cafe = Standing(kCafe))
      std::cout << " cafe at " << cafe->pos_->X << "," << cafe->pos_->Y << " cafe popularity "
                << cafe->GetBonus(ChipModel::BONUS::POPULAR);
    std::cout << std::endl;
  };
  PlayTown(opener, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (held != 0 && town >= releaseAt) PushKey(held, false), held = 0;
    auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 3; };
    auto tap = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 1; };
    since = top == last ? since + 1 : 0;
    if (top != last && trace) {
      const AppData& d = AppData::GetInstance();
      std::cout << town << " " << String(top).ToUtf8() << " y" << d.GetYear() << " m" << d.GetMonth() << " h"
                << d.GetHour() << std::endl;
    }
    last = top;
    if (trace && town % 2000 == 0) {
      report();
      if (GameForm::current_)
        std::cout << "  phase " << static_cast<int32_t>(phase) << " errand " << at << " state "
                  << GameForm::current_->state_ << " since " << since << std::endl;
    }
    if (town > 60000) return host.Quit();
    GameForm* game = GameForm::current_;
    const bool inTown = top == u"GameForm" && game && game->map_;
    if (phase == Phase::SAVE) {
      speedUp.Hold(false);
      save.Frame(true);
      if (save.Done()) host.Quit();
      return;
    }
    static const std::set<std::u16string> kErrands = {u"MenuSub", u"SubFormChipModelListSub", u"SubFormBuildingRoadSub",
                                                      u"SubFormDialogSub"};
    if (top != u"GameForm" && since >= 30 && since % 40 == 30 &&
        !(phase == Phase::BUILD && placing.Placing() && top == u"SubFormDialogSub")) {
      if (top == u"SubFormTalkSub" || top == u"SubFormPreCitizenListSub") {
        // The talk read on; the first applicant chosen.
        if (top == u"SubFormPreCitizenListSub") ++chosen;
        press(SDLK_RETURN);
      } else if (phase == Phase::GROW || !kErrands.count(top) || since > 600) {
        press(SDLK_ESCAPE);
      }
    }
    switch (phase) {
      case Phase::BUILD:
        if (placing.Frame(top, town, since, press, tap)) {
          if (++at < errands.size()) {
            placing.Begin(errands[at].id, errands[at].count, lotOf(errands[at].id));
          } else {
            phase = Phase::GROW;
            if (trace) report();
          }
        }
        break;
      case Phase::GROW: {
        if (!inTown) {
          speedUp.Hold(false);
          break;
        }
        // A building whose targets met wait, or a house whose applicants
        // wait: the cursor walked there, the speed-up let go.
        std::shared_ptr<MapBuilding> to;
        for (const auto& b : game->map_->buildingList_)
          if (b && b->pos_ && b->modelData_ && !game->map_->GetChip(*b->pos_).isConstructing() &&
              b->FindReceivableTargets(*game->map_, nullptr)) {
            if (b->modelData_->id_ == kFlowerShop && ReceivingCompletesItsType(*b)) {
              dueAt = town, phase = Phase::SAVE;
              speedUp.Hold(false);
              if (trace) report();
              return;
            }
            to = b;
          }
        if (!to) to = HouseWithApplicants();
        speedUp.Hold(!to);
        if (!to || game->state_ != GameForm::STATE_MAIN || since % 8 != 0) break;
        if (!OnLot(*to)) {
          press(ArrowTowards(*to->pos_));
        } else if (since % 64 == 0) {
          press(SDLK_RETURN);
        }
        break;
      }
      case Phase::SAVE:
        break;
    }
  });
  development_ = false;
  std::cout << "due at town frame " << dueAt << ", saved by " << town << std::endl;
  report();
  ASSERT_TRUE(save.Done()) << "the flower shop met its type's last target and the town was saved";
  const std::vector<uint8_t> bytes = ReplayFile({}, RecordFilesIn(folder_ / "rs"));
  std::ofstream(FlowerShopsLastTargetFile(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::cout << bytes.size() << " bytes kept" << std::endl;
}

// The flower shop whose type's last target is met and waits to be
// received (none: none).
std::shared_ptr<MapBuilding> FlowerShopCompletingItsType() {
  const auto shop = Standing(kFlowerShop);
  return shop && ReceivingCompletesItsType(*shop) ? shop : nullptr;
}

// Every target of a type received, as a player meets it in the kept town
// whose flower shop has just met its type's last target: the cursor walked
// onto the shop and Return, which receives the target (its notice left by
// Escape); then the notice that every target of the type is reached,
// walked and left by Escape onto the reward it brings. The type then holds
// every target and its reward, and the money has risen by the reward from
// what it was while the target still waited.
TEST_F(KeyWalk, TheAllTargetsReachedNoticeIsWalkedByTheArrowsAndLeftByEscape) {
  int64_t waiting = -1;
  const auto shop = [&waiting]() -> std::shared_ptr<MapBuilding> {
    auto due = FlowerShopCompletingItsType();
    if (due) waiting = AppData::GetInstance().GetMoney();
    return due;
  };
  const std::vector<Target> targets = {
      Decided(AtBuilding(shop, {}, "SubFormBuildingTargetAllCompleteSub", "SubFormGetSub"),
              {Press("SubFormBuildingTargetCompleteSub", SDLK_ESCAPE)}, "the flower shop's last target received")};
  Check(targets, WalkAll(FlowerShopsLastTarget(), targets), "all-targets");
  const auto model = ChipModel::GetInstance(kFlowerShop);
  ASSERT_TRUE(model && model->data_ && model->rankData_) << "the flower shop's type and its rank";
  const int32_t n = model->data_->buildingTargetList_.Length();
  ASSERT_GT(n, 0) << "the type has targets";
  for (int32_t i = 0; i < n; ++i) EXPECT_TRUE(model->IsTargetDone(i)) << "target " << i << " received";
  EXPECT_TRUE(model->isReceivedTargetReward_) << "the reward for every target is received";
  ASSERT_GE(waiting, 0) << "the shop's last target waited as the town opened";
  EXPECT_GT(model->rankData_->buildingTargetReward_, 0) << "the type's rank gives a reward";
  EXPECT_EQ(AppData::GetInstance().GetMoney(), waiting + model->rankData_->buildingTargetReward_)
      << "the money rose by the reward";
}

}  // namespace menu_screens_key_walk
