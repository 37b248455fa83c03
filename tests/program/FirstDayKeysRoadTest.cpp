// A new player's first day played by the keyboard alone, in the player's
// configuration, from an empty data folder: the first-start notice, the
// title, a new game whose first resident is chosen on the setup page, the
// first visitor's house found with the arrow keys and its applicant taken
// in, a cell of road laid and a cafe placed from the build menu's shops on
// a cell where its door, as it comes, faces a
// road, the
// evening and the next morning, Escape in the town answered "いいえ", a save
// from the main menu, a quit by the game's own question, and a second start
// that continues the saved town. Everything is SDL key events pushed into
// the host's queue; the frames looked at show no debug layer, and the saved
// record is read back. Each start's window opens under the mouse pointer,
// which rests at the window's centre (where a desktop leaves it) all the
// way: the lists opened by keys under it still enter on their first rows.
// ARDEL_REPLAY_TRACE_EVENTS=1 prints each screen met; ARDEL_KEEP_CAPTURE=
// <folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "game/main/BootForm.h"
#include "game/main/SubFormBoot.h"
#include "game/map/Building.h"
#include "game/town/GameForm.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace first_day_keys {

using FirstDayKeysRoadTest = PushedInputTest;

// What the town asks of the player next.
enum class Goal { MOVE_IN, ROAD, CAFE, EVENING, MORNING, ESCAPE, SAVE, QUIT, DONE };
const char* GoalName(Goal g) {
  static const char* names[] = {"move in", "road", "cafe", "evening", "morning", "escape", "save", "quit", "done"};
  return names[static_cast<int>(g)];
}

// The pad's debug column ("debug", "hittest", "slow", "skip") and its
// top-right buttons ("captcha", "hide") on a 640 x 480 window, and their
// pale blue: the development configuration fills some 2,700 of these
// pixels with it, a frame of the player's only a few.
bool DebugButtonBlue(int32_t r, int32_t g, int32_t b) {
  return r >= 180 && r <= 230 && g >= 222 && g <= 250 && b >= 232 && b - r >= 15;
}
int32_t DebugLayerPixels(const stage::ui::RgbaPixels& p) {
  return PixelsWhere(p, 0, 155, 70, 330, DebugButtonBlue) + PixelsWhere(p, 465, 5, 555, 85, DebugButtonBlue);
}

// The grass cell by the main road where the keys lay a road.
const POS kRoadCell{13, 13};

// The cells round the new road where a cafe is tried, nearest first.
const std::vector<POS> kCafeCandidates = [] {
  std::vector<POS> cells;
  for (int32_t d = 1; d <= 6; ++d)
    for (int32_t y = kRoadCell.Y - d; y <= kRoadCell.Y + d; ++y)
      for (int32_t x = kRoadCell.X - d; x <= kRoadCell.X + d; ++x)
        if (std::max(std::abs(x - kRoadCell.X), std::abs(y - kRoadCell.Y)) == d) cells.push_back(POS{x, y});
  return cells;
}();

// Whether the building being placed, at `cell` facing as it is turned,
// has a road before its door: the placing cursor shows "道がない" where not.
bool DoorReachesARoad(GameForm& town, const POS& cell) {
  const Map& map = *town.map_;
  if (!map.CheckLot(cell.X, cell.Y)) return false;
  return map.DoorReachesRoad(map.GetChip(cell), *town.buildChipModel_,
                             MapChipBase::GetDirect(town.buildFlip_, town.buildTurn_));
}

// The player of one start: each frame it notes the screen on top and, once
// the screen has stood 20 frames and the last key is let go, answers it.
struct Start {
  Goal goal = Goal::MOVE_IN;
  int32_t frame = 0, on = 0, step = 0, setupKeys = 0;
  std::string last;
  std::vector<std::string> met;
  // The road cell the keys laid, and the road's model.
  POS roadAt{-1, -1};
  int32_t roadModel = -1, groundBefore = -1;
  int64_t moneyBeforeRoad = -1, moneyAfterRoad = -1;
  stage::ui::RgbaPixels laid, cafePlaced;
  POS cafeAt{-1, -1};
  int32_t candidate = 0;
  int64_t moneyBeforeCafe = -1, moneyAfterCafe = -1;
  // The hour the evening and the morning were looked at, and the frames.
  int32_t eveningHour = -1, morningHour = -1;
  stage::ui::RgbaPixels evening, morning, quitAsked, saved;
  // The quit question's tops: asked by Escape, and after its "いいえ".
  std::string afterNo;
  bool dialogAsked = false;
  int32_t quitAt = -1;
  // The first-start notice passed, the house the visitor moved into, the
  // save's record as the store reads it back once its notice has closed,
  // and the hour the second start's town opens at with what it holds.
  bool noticePassed = false;
  POS house{-1, -1};
  ByteArray record;
  int32_t continuedHour = -1, continuedResidents = -1, continuedRoad = -1, continuedCafe = -1;
  bool debug = false;
  // Whether the town showed the buildings' insides on any frame.
  bool insides = false;
};

void Answer(Start& r, Player& keys, const std::string& top, platform::SdlHost& host) {
  if (top == "BootForm") {
    auto boot = AppSetup::frmBoot_;
    auto sub = boot ? boot->BootSub() : nullptr;
    if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention) {
      r.noticePassed = true;
      keys.Press(SDLK_RETURN, 40);
    }
  } else if (top == "TitleForm" || top == "SubFormSaveSlotSelectSub") {
    keys.Press(SDLK_RETURN, 40);
  } else if (top == "SubFormGameStartSub") {
    // The map, then on the second page the first resident's picker (below
    // the town's name) turned once, and down to "決定".
    static const SDL_Keycode kSetup[] = {SDLK_RETURN, SDLK_DOWN, SDLK_DOWN,  SDLK_RIGHT,
                                         SDLK_DOWN,   SDLK_DOWN, SDLK_RETURN};
    if (r.setupKeys < 7) {
      keys.Press(kSetup[r.setupKeys], r.setupKeys == 0 ? 40 : 12);
      ++r.setupKeys;
    }
  } else if (top == "GameForm") {
    GameForm& town = *GameForm::current_;
    AppData& app = AppData::GetInstance();
    switch (r.goal) {
      case Goal::MOVE_IN:
        // The first visitor's house: the arrows onto its lot, Return.
        for (const auto& b : Map::GetAllBuildingList(false)) {
          auto house = std::dynamic_pointer_cast<MapBuilding>(b);
          if (!house || !house->pos_ || house->preCitizenList_.empty()) continue;
          if (OnLot(*house)) r.house = *house->pos_;
          keys.Press(OnLot(*house) ? SDLK_RETURN : ArrowTowards(*house->pos_), OnLot(*house) ? 30 : 8);
          break;
        }
        break;
      case Goal::ROAD:
        if (town.state_ == GameForm::STATE_MAIN) {
          keys.Press(SDLK_m, 40);
        } else if (town.state_ == GameForm::STATE_BUILD && town.buildChipModel_ != nullptr) {
          const MapChip& c = town.map_->GetChip(town.curCelPos_);
          const ChipModelData* ground = c.GetModel();
          r.roadModel = town.buildChipModel_->id_;
          if (r.roadAt.X >= 0 && town.map_->GetChip(r.roadAt).modelID_ == r.roadModel) {
            // Laid: "戻る" leaves the placing.
            r.moneyAfterRoad = app.GetMoney();
            r.laid = host.Device()->ReadScreen();
            // "一覧": the build menu again, for the cafe.
            keys.Press(SDLK_LSHIFT, 40);
            r.goal = Goal::CAFE;
          } else if (town.curCelPos_.Equals(kRoadCell)) {
            r.roadAt = town.curCelPos_;
            r.groundBefore = ground != nullptr ? ground->id_ : -1;
            r.moneyBeforeRoad = app.GetMoney();
            keys.Press(SDLK_RETURN, 30);
          } else {
            keys.Press(ArrowTowards(kRoadCell), 8);
          }
        }
        break;
      case Goal::CAFE:
        if (town.state_ == GameForm::STATE_BUILD && town.buildChipModel_ != nullptr &&
            town.buildChipModel_->id_ == kCafeModel) {
          if (r.cafeAt.X >= 0 && town.map_->FindBuilding(r.cafeAt.X, r.cafeAt.Y) != nullptr) {
            r.moneyAfterCafe = app.GetMoney();
            r.cafePlaced = host.Device()->ReadScreen();
            keys.Press(SDLK_ESCAPE, 40);
            r.goal = Goal::EVENING;
            break;
          }
          // The next cell by the roads where the cafe's door would reach a
          // road (no "道がない" over it), as the player looks for one.
          while (r.candidate < static_cast<int32_t>(kCafeCandidates.size()) &&
                 !DoorReachesARoad(town, kCafeCandidates[r.candidate]))
            ++r.candidate;
          if (r.candidate == static_cast<int32_t>(kCafeCandidates.size())) break;
          const POS target = kCafeCandidates[r.candidate];
          if (town.curCelPos_.Equals(target)) {
            r.cafeAt = target;
            r.moneyBeforeCafe = app.GetMoney();
            ++r.candidate;
            keys.Press(SDLK_RETURN, 40);
          } else {
            keys.Press(ArrowTowards(target), 8);
          }
        } else if (town.state_ == GameForm::STATE_MAIN) {
          // Back in the town once placed.
          r.goal = Goal::EVENING;
        }
        break;
      case Goal::EVENING:
        if (app.GetHour() >= 10 && r.on >= 40) {
          r.eveningHour = app.GetHour();
          r.evening = host.Device()->ReadScreen();
          r.goal = Goal::MORNING;
        }
        break;
      case Goal::MORNING:
        if (app.GetHour() < 10 && app.GetHour() >= 1 && r.on >= 40) {
          r.morningHour = app.GetHour();
          r.morning = host.Device()->ReadScreen();
          r.goal = Goal::ESCAPE;
        }
        break;
      case Goal::ESCAPE:
        keys.Press(SDLK_ESCAPE, 40);
        break;
      case Goal::SAVE:
        keys.Press(SDLK_m, 40);
        break;
      case Goal::QUIT:
        if (r.record.IsNull()) r.record = SavedRecord();
        keys.Press(SDLK_ESCAPE, 40);
        break;
      case Goal::DONE:
        // The second start: the town continued.
        r.continuedHour = app.GetHour();
        if (auto b = town.map_->FindBuilding(r.house.X, r.house.Y))
          r.continuedResidents = static_cast<int32_t>(b->citizenList_.size());
        if (town.map_->CheckLot(r.roadAt.X, r.roadAt.Y)) r.continuedRoad = town.map_->GetChip(r.roadAt).modelID_;
        if (auto b = town.map_->FindBuilding(r.cafeAt.X, r.cafeAt.Y); b && b->modelData_)
          r.continuedCafe = b->modelData_->id_;
        host.Quit();
        break;
      default:
        break;
    }
  } else if (top == "SubFormPreCitizenListSub") {
    keys.Press(SDLK_RETURN, 40);
  } else if (top == "SubFormNewCitizenSub") {
    // "OK", right of "名前を付ける".
    keys.Press(r.step++ == 0 ? SDLK_RIGHT : SDLK_RETURN, 30);
    r.goal = Goal::ROAD;
  } else if (top == "MenuSub") {
    if (r.goal == Goal::SAVE) {
      // "セーブ", the left soft key.
      keys.Press(SDLK_LSHIFT, 40);
      r.goal = Goal::QUIT;
    } else if (r.step < 3) {
      // "建築", the first column's top: Down puts the focus on the column,
      // Up takes it to "建築".
      static const SDL_Keycode kBuild[] = {SDLK_DOWN, SDLK_UP, SDLK_RETURN};
      keys.Press(kBuild[r.step++], 12);
    }
  } else if (top == "SubFormChipModelListSub") {
    if (r.goal == Goal::ROAD) {
      // The first row, "道", chosen and decided.
      keys.Press(SDLK_RETURN, 20);
    } else {
      // The first row chosen, up to the tabs, right to "店舗" and into it,
      // which chooses its first row, the cafe: decided.
      static const SDL_Keycode kShop[] = {SDLK_DOWN, SDLK_UP, SDLK_RIGHT, SDLK_RETURN, SDLK_RETURN};
      if (r.step < 5) keys.Press(kShop[r.step++], 20);
    }
  } else if (top == "SubFormBuildingRoadSub") {
    // It opens on its first kind, "草地": the next, "道", decided.
    static const SDL_Keycode kRoad[] = {SDLK_RIGHT, SDLK_RETURN};
    if (r.step < 2) keys.Press(kRoad[r.step++], 20);
  } else if (top == "SubFormDialogSub") {
    if (r.goal == Goal::ESCAPE) {
      // Its first focus is "いいえ".
      if (r.quitAsked.width == 0) r.quitAsked = host.Device()->ReadScreen();
      r.dialogAsked = true;
      keys.Press(SDLK_RETURN, 40);
      r.goal = Goal::SAVE;
    } else if (r.goal == Goal::QUIT) {
      // "はい", left of "いいえ".
      if (r.step == 1) r.quitAt = r.frame;
      keys.Press(r.step++ % 2 == 0 ? SDLK_LEFT : SDLK_RETURN, 20);
    }
  } else if (top == "SubFormTouristInfoSub") {
    // The tourist guides the first cafe opens: "戻る".
    keys.Press(SDLK_ESCAPE, 40);
  } else if (top == "SubFormDialogSaveSub") {
    if (r.saved.width == 0) r.saved = host.Device()->ReadScreen();
    keys.Press(SDLK_RETURN, 40);
  } else {
    // A talk, a reward, a notice, and the saved slot's menu (its
    // "つづきから"): Return.
    keys.Press(SDLK_RETURN, 40);
  }
}

// The first start's frames at most.
constexpr int32_t kLimit = 12000;

TEST_F(FirstDayKeysRoadTest, AnEmptyFolderToASavedTownByKeysAlone) {
  const bool trace = std::getenv("ARDEL_REPLAY_TRACE_EVENTS") != nullptr;
  auto play = [&](Start& r, int32_t limit) {
    // The screens are looked at as they come, not at frames known before:
    // the run draws a frame's screen only when a look reads it (the same
    // pixels as drawing every frame, in under half the time).
    Player keys;
    Play([&](int32_t, const std::u16string& topName, platform::SdlHost& host) {
      ++r.frame;
      if (r.frame == 1) PushPointerResting(320, 240);
      keys.Frame(r.frame);
      const std::string top = String(topName).ToUtf8();
      if (top != r.last) {
        r.met.push_back(top);
        if (trace)
          std::cout << r.frame << " " << top << " goal " << GoalName(r.goal) << " h" << AppData::GetInstance().GetHour()
                    << std::endl;
        r.last = top, r.on = 0, r.step = 0;
      }
      ++r.on;
      r.debug = r.debug || stage::Config::DEBUG;
      r.insides = r.insides || AppData::GetInstance().SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) != 0;
      if (r.frame > limit) host.Quit();
      if (keys.Idle() && r.on >= 20) Answer(r, keys, top, host);
    });
  };
  Start first;
  play(first, kLimit);
  // The next start on the same data folder, with the quit flag, the replay
  // tool and the host's layers as a new process has them.
  java::lang::JThread::abort_.store(false);
  stage::ui::ActionReplay::Reset();
  stage::ui::Offscreen::DisposeAll();
  Start second;
  second.goal = Goal::DONE;
  second.house = first.house, second.roadAt = first.roadAt, second.cafeAt = first.cafeAt;
  play(second, 3000);
  if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE")) {
    KeepCapture(first.laid, "first-day-road.png");
    KeepCapture(first.cafePlaced, "first-day-cafe.png");
    KeepCapture(first.evening, "first-day-evening.png");
    KeepCapture(first.morning, "first-day-morning.png");
    KeepCapture(first.quitAsked, "first-day-escape.png");
    KeepCapture(first.saved, "first-day-saved.png");
    (void)keep;
  }
  // The player's configuration all the way, and no frame looked at shows the
  // pad's debug buttons.
  EXPECT_FALSE(first.debug || second.debug) << "DEBUG stayed off";
  for (const auto* shot :
       {&first.laid, &first.cafePlaced, &first.evening, &first.morning, &first.quitAsked, &first.saved}) {
    ASSERT_EQ(shot->width, 640);
    EXPECT_LT(DebugLayerPixels(*shot), 200) << "no debug buttons";
  }
  // The screens as they came.
  EXPECT_TRUE(first.noticePassed) << "the empty folder's first start showed the notice";
  EXPECT_EQ(first.setupKeys, 7) << "the new game's setup was walked by keys";
  ASSERT_GE(first.house.X, 0) << "the arrows reached the visitor's house";
  ASSERT_GE(first.roadAt.X, 0) << "the road was laid by keys";
  EXPECT_NE(first.groundBefore, first.roadModel) << "on a cell without road";
  EXPECT_EQ(first.moneyBeforeRoad - first.moneyAfterRoad, 5) << "the road cell's price";
  ASSERT_GE(first.cafeAt.X, 0) << "the cafe was placed by keys";
  EXPECT_EQ(first.moneyBeforeCafe - first.moneyAfterCafe, 150) << "the cafe's price";
  EXPECT_GE(first.eveningHour, 10) << "the evening came";
  EXPECT_GE(first.morningHour, 1) << "the next morning came";
  EXPECT_TRUE(first.dialogAsked) << "Escape in the town asked";
  // Escape's question, its いいえ back to the town, then the menu's save.
  const auto& met = first.met;
  const auto asked = std::find(met.begin(), met.end(), "SubFormDialogSub");
  ASSERT_NE(asked, met.end());
  ASSERT_GE(met.end() - asked, 4);
  EXPECT_EQ(*(asked + 1), "GameForm") << "いいえ keeps the town";
  EXPECT_EQ(*(asked + 2), "MenuSub");
  EXPECT_EQ(*(asked + 3), "SubFormDialogSaveSub");
  // The game's own question, whose はい ended the run long before its limit.
  EXPECT_GT(first.quitAt, 0) << "the quit question was asked";
  EXPECT_LT(first.frame, kLimit) << "はい ended the game";
  EXPECT_EQ(met.back(), "SubFormDialogSub");
  // The saved record: the morning's hour, the resident in the house and
  // the road on its cell.
  ASSERT_FALSE(first.record.IsNull());
  ASSERT_GT(first.record.Length(), 0) << "the menu saved the game";
  const stage::util::Property game = AppData::LoadGameSave(first.record);
  EXPECT_EQ(game.ints[AppData::SAVEI_HOUR], first.morningHour) << "saved on the next morning";
  // Nothing of the day turned the buildings' insides on ("切替" alone does).
  EXPECT_FALSE(first.insides || second.insides) << "the insides were shown";
  EXPECT_EQ(game.ints[AppData::SAVEI_SHOW_INSIDE_BUILDING], 0);
  int32_t savedResidents = -1, savedRoad = -1, savedCafe = -1;
  for (const auto& m : SavedMaps(first.record)) {
    if (!m) continue;
    if (auto b = m->FindBuilding(first.house.X, first.house.Y))
      savedResidents = static_cast<int32_t>(b->citizenList_.size());
    if (m->CheckLot(first.roadAt.X, first.roadAt.Y)) savedRoad = m->GetChip(first.roadAt).modelID_;
    if (auto b = m->FindBuilding(first.cafeAt.X, first.cafeAt.Y); b && b->modelData_) savedCafe = b->modelData_->id_;
  }
  EXPECT_EQ(savedResidents, 1) << "the saved house holds the newcomer";
  EXPECT_EQ(savedRoad, first.roadModel) << "the saved cell holds the road";
  EXPECT_EQ(savedCafe, kCafeModel) << "the saved town holds the cafe";
  // The second start continued the saved town.
  EXPECT_EQ(second.met.back(), "GameForm");
  EXPECT_EQ(second.continuedHour, first.morningHour);
  EXPECT_EQ(second.continuedResidents, 1);
  EXPECT_EQ(second.continuedRoad, first.roadModel);
  EXPECT_EQ(second.continuedCafe, kCafeModel);
}

}  // namespace first_day_keys

namespace first_day_keys {

using RotateKeyRoadTest = PushedInputTest;

// The build-assist buttons at the view's right edge on the 640 x 480
// window (the view drawn twice its size): the view turn ("ｶﾒﾗ向き") above,
// the assist mode below, each with its caption under it.
constexpr int32_t kAssistLeft = 582, kAssistRight = 634, kViewTurnTop = 164, kAssistModeTop = 244;

// How many pixels of a button, its picture and caption in the rows
// [y0, y0 + 58), differ between two frames.
int32_t ButtonPixelsDiffering(const stage::ui::RgbaPixels& a, const stage::ui::RgbaPixels& b, int32_t y0) {
  int32_t differing = 0;
  for (int32_t y = y0; y < y0 + 58; ++y)
    for (int32_t x = kAssistLeft; x < kAssistRight; ++x)
      for (int32_t c = 0; c < 4; ++c)
        if (a.data[a.Offset(x, y) + c] != b.data[b.Offset(x, y) + c]) {
          ++differing;
          break;
        }
  return differing;
}

// The build-assist keys: V the assist mode, T the view turn, each pressed
// while the town is placing and once in its main state.
const SDL_Keycode kAssistKeys[] = {SDLK_v, SDLK_v, SDLK_v, SDLK_t, SDLK_t, SDLK_t, SDLK_t};
constexpr int32_t kAssistPresses = 7;

// "回転" by the keyboard: in a continued town the build menu's cafe is
// chosen by keys, R turns it as the placing bar's button does where the
// bar shows, and the cafe then placed by the arrows and Return stands in
// the town facing as it was turned. Before, V and T in the town's main
// state, where the build-assist buttons are not drawn, change nothing;
// while the cafe is placed V steps the assist mode "表示", "透過",
// "非表示" and back as the button does and T turns the view a quarter, four
// times round to where it was.
TEST_F(RotateKeyRoadTest, RTurnsTheBuildingBeingPlacedAndItStandsSoInTheTown) {
  LayStore(GoldenStore());
  int32_t town = -1, talkAt = -1, menuAt = -1, step = 0, candidate = 0, model = -1;
  int32_t before = -1, turned = -1, standing = -1;
  std::vector<POS> candidates;
  POS placedAt{-1, -1};
  // The mode and the view's turn at the main state's start and after its
  // keys; then before each assist key while placing and after the last.
  int32_t mainMode = -1, mainTurn = -1, mainModeAfter = -1, mainTurnAfter = -1, assist = 0;
  int32_t modes[kAssistPresses + 1] = {}, turns[kAssistPresses + 1] = {};
  stage::ui::RgbaPixels shots[kAssistPresses + 1];
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    player.Frame(town);
    AppData& app = AppData::GetInstance();
    if (town == 1)
      mainMode = app.SaveI(AppData::SAVEI_BUILD_ASSIST_BTN), mainTurn = app.SaveI(AppData::SAVEI_ROTATE_IDX);
    player.Key(5, town, SDLK_v);
    player.Key(15, town, SDLK_t);
    if (town == 30 && top == u"GameForm" && GameForm::current_->state_ == GameForm::STATE_MAIN) {
      mainModeAfter = app.SaveI(AppData::SAVEI_BUILD_ASSIST_BTN);
      mainTurnAfter = app.SaveI(AppData::SAVEI_ROTATE_IDX);
    }
    // メニュー, 建築; the first opening's talk tapped away.
    player.Click(40, town, 605, 452);
    player.Click(90, town, 60, 22);
    if (talkAt < 0 && top == u"SubFormTalkSub") talkAt = town;
    if (talkAt > 0 && top == u"SubFormTalkSub" && (town - talkAt) % 30 == 20) PushMouse(SDL_MOUSEBUTTONDOWN, 10, 240);
    if (talkAt > 0 && top == u"SubFormTalkSub" && (town - talkAt) % 30 == 23) PushMouse(SDL_MOUSEBUTTONUP, 10, 240);
    if (town > 3000) host.Quit();
    if (menuAt < 0 && talkAt > 0 && top == u"SubFormChipModelListSub") menuAt = town;
    if (menuAt < 0 || !player.Idle() || town - menuAt < 30) return;
    if (top == u"SubFormChipModelListSub") {
      // The first row chosen, up to the tabs, right to "店舗" and into it,
      // which chooses its first row, the cafe (our one building that
      // turns): decided.
      static const SDL_Keycode kShop[] = {SDLK_DOWN, SDLK_UP, SDLK_RIGHT, SDLK_RETURN, SDLK_RETURN};
      if (step < 5) player.Press(kShop[step++], 20);
      return;
    }
    GameForm* form = GameForm::current_;
    if (placedAt.X >= 0 && form != nullptr && form->map_->FindBuilding(placedAt.X, placedAt.Y) != nullptr) {
      standing = form->map_->GetChip(placedAt).GetDirect();
      host.Quit();
      return;
    }
    if (top != u"GameForm" || form == nullptr || form->state_ != GameForm::STATE_BUILD ||
        form->buildChipModel_ == nullptr)
      return;
    if (assist <= kAssistPresses) {
      // The assist keys first, each after the last one's effect is drawn.
      shots[assist] = host.Device()->ReadScreen();
      modes[assist] = app.SaveI(AppData::SAVEI_BUILD_ASSIST_BTN);
      turns[assist] = app.SaveI(AppData::SAVEI_ROTATE_IDX);
      if (assist < kAssistPresses) player.Press(kAssistKeys[assist], 20);
      ++assist;
      return;
    }
    const int32_t facing = MapChipBase::GetDirect(form->buildFlip_, form->buildTurn_);
    if (candidates.empty()) {
      model = form->buildChipModel_->id_;
      const POS at = form->curCelPos_;
      for (int32_t d = 0; d <= 6; ++d)
        for (int32_t y = at.Y - d; y <= at.Y + d; ++y)
          for (int32_t x = at.X - d; x <= at.X + d; ++x)
            if (std::max(std::abs(x - at.X), std::abs(y - at.Y)) == d) candidates.push_back(POS{x, y});
    }
    if (before >= 0 && turned < 0) {
      // The cells are looked at again for the turned door.
      turned = facing, candidate = 0;
    }
    // A cell the building fits on, its door before a road.
    const auto fits = [&](const POS& c) {
      return form->map_->CheckLot(c.X, c.Y) && !form->IsOut(form->map_->GetChip(c)) && DoorReachesARoad(*form, c);
    };
    while (candidate < static_cast<int32_t>(candidates.size()) && !fits(candidates[candidate])) ++candidate;
    if (candidate == static_cast<int32_t>(candidates.size())) {
      host.Quit();
      return;
    }
    const POS target = candidates[candidate];
    if (!form->curCelPos_.Equals(target)) {
      player.Press(ArrowTowards(target), 8);
    } else if (before < 0) {
      // Where the placing bar shows (the building fits), R as "回転".
      before = facing;
      player.Press(SDLK_r, 30);
    } else {
      placedAt = target;
      ++candidate;
      player.Press(SDLK_RETURN, 40);
    }
  });
  // The main state: the keys reach no button.
  ASSERT_GE(mainMode, 0);
  EXPECT_EQ(mainModeAfter, mainMode) << "V in the main state";
  EXPECT_EQ(mainTurnAfter, mainTurn) << "T in the main state";
  // While placing: each key as its button, seen on the buttons drawn.
  ASSERT_EQ(assist, kAssistPresses + 1) << "the assist keys were pressed while placing";
  for (int32_t i = 0; i <= kAssistPresses; ++i) KeepCapture(shots[i], "assist-keys-" + std::to_string(i) + ".png");
  for (int32_t i = 0; i < kAssistPresses; ++i) {
    const bool mode = kAssistKeys[i] == SDLK_v;
    SCOPED_TRACE(std::string(mode ? "V" : "T") + " press " + std::to_string(i));
    ASSERT_EQ(shots[i].width, 640);
    EXPECT_EQ(modes[i + 1], mode ? (modes[i] + 1) % 3 : modes[i]);
    EXPECT_EQ(turns[i + 1], mode ? turns[i] : (turns[i] + 1) % 4);
    // A changed picture or caption differs in some 400 to 1,200 pixels, a
    // button left alone in the few round its corners over the town.
    EXPECT_GT(ButtonPixelsDiffering(shots[i], shots[i + 1], mode ? kAssistModeTop : kViewTurnTop), 200)
        << "the pressed button's picture changed";
    EXPECT_LT(ButtonPixelsDiffering(shots[i], shots[i + 1], mode ? kViewTurnTop : kAssistModeTop), 100)
        << "the other button stayed";
  }
  EXPECT_EQ(modes[3], modes[0]) << "three presses of V go round the modes";
  EXPECT_EQ(turns[kAssistPresses], turns[0]) << "four presses of T turn the view round";
  EXPECT_LT(ButtonPixelsDiffering(shots[0], shots[3], kAssistModeTop), 100) << "the first mode's button again";
  EXPECT_LT(ButtonPixelsDiffering(shots[3], shots[kAssistPresses], kViewTurnTop), 100)
      << "the first view's button again";
  ASSERT_GE(before, 0) << "a building was being placed";
  EXPECT_EQ(model, kCafeModel);
  EXPECT_EQ(turned, (before + 1) % 4) << "R turned it a quarter";
  ASSERT_GE(placedAt.X, 0) << "a cell where its door faces a road";
  EXPECT_EQ(standing, turned) << "the building stands in the town as it was turned";
}

// Return and R pressed together where the cafe would stand over another
// building: the decide asks first whether to build over it, and the
// question stands over the town in the frame R reaches it, so R turns
// nothing; the question answered "いいえ" by Escape, the cafe still faces
// as before and nothing was built.
TEST_F(RotateKeyRoadTest, RPressedWithADecideThatAsksTurnsNothingUnderTheQuestion) {
  LayStore(GoldenStore());
  int32_t town = -1, talkAt = -1, menuAt = -1, step = 0, pressedAt = -1, buildings = -1;
  int32_t before = -1, asked = -1, askedAt = -1, after = -1, buildingsAfter = -1;
  std::u16string question;
  std::vector<POS> cells;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    player.Frame(town);
    // メニュー, 建築; the first opening's talk tapped away.
    player.Click(40, town, 605, 452);
    player.Click(90, town, 60, 22);
    if (talkAt < 0 && top == u"SubFormTalkSub") talkAt = town;
    if (talkAt > 0 && top == u"SubFormTalkSub" && (town - talkAt) % 30 == 20) PushMouse(SDL_MOUSEBUTTONDOWN, 10, 240);
    if (talkAt > 0 && top == u"SubFormTalkSub" && (town - talkAt) % 30 == 23) PushMouse(SDL_MOUSEBUTTONUP, 10, 240);
    if (town > 3000) host.Quit();
    if (pressedAt >= 0 && town == pressedAt + 3) PushKey(SDLK_RETURN, false), PushKey(SDLK_r, false);
    if (menuAt < 0 && talkAt > 0 && top == u"SubFormChipModelListSub") menuAt = town;
    if (menuAt < 0 || !player.Idle() || town - menuAt < 30) return;
    GameForm* form = GameForm::current_;
    if (form == nullptr) return;
    const auto facing = [&] { return MapChipBase::GetDirect(form->buildFlip_, form->buildTurn_); };
    if (before < 0 && top == u"SubFormChipModelListSub") {
      // The cafe, as the other roads choose it.
      static const SDL_Keycode kShop[] = {SDLK_DOWN, SDLK_UP, SDLK_RIGHT, SDLK_RETURN, SDLK_RETURN};
      if (step < 5) player.Press(kShop[step++], 20);
      return;
    }
    if (pressedAt >= 0 && top != u"GameForm") {
      // The question over the town, once it takes keys: answered "いいえ".
      if (asked < 0) asked = facing(), askedAt = town, question = top;
      if ((town - askedAt) % 40 == 30) player.Press(SDLK_ESCAPE, 10);
      return;
    }
    if (top != u"GameForm" || form->buildChipModel_ == nullptr) return;
    if (asked >= 0) {
      after = facing(), buildingsAfter = static_cast<int32_t>(form->map_->buildingList_.size());
      host.Quit();
      return;
    }
    if (form->state_ != GameForm::STATE_BUILD || pressedAt >= 0) return;
    if (cells.empty()) {
      // The nearest cells the cafe fits on over another building.
      const POS at = form->curCelPos_;
      const int32_t size = form->buildChipModel_->size_;
      for (int32_t d = 0; d <= 8; ++d)
        for (int32_t y = at.Y - d; y <= at.Y + d; ++y)
          for (int32_t x = at.X - d; x <= at.X + d; ++x)
            if (std::max(std::abs(x - at.X), std::abs(y - at.Y)) == d && form->map_->CheckLot(x, y) &&
                !form->IsOut(form->map_->GetChip(POS{x, y})) && !form->map_->GetBuildingList(POS{x, y}, size).empty())
              cells.push_back(POS{x, y});
      if (cells.empty()) host.Quit();
    }
    if (cells.empty()) return;
    if (!form->curCelPos_.Equals(cells.front()) || !form->IsBuildBarDrawn()) {
      player.Press(ArrowTowards(cells.front()), 8);
      return;
    }
    // On it, the bar drawn: both keys in one frame.
    before = facing(), pressedAt = town;
    buildings = static_cast<int32_t>(form->map_->buildingList_.size());
    PushKey(SDLK_RETURN, true), PushKey(SDLK_r, true);
  });
  ASSERT_FALSE(cells.empty()) << "a cell where the cafe fits over another building";
  ASSERT_GE(before, 0) << "the keys were pressed where the bar shows";
  ASSERT_GE(asked, 0) << "the decide asked first";
  EXPECT_EQ(asked, before) << "R under the question (" << String(question).ToUtf8() << ")";
  ASSERT_GE(after, 0) << "the question was left for the town";
  EXPECT_EQ(after, before) << "the cafe faces as it did";
  EXPECT_EQ(buildingsAfter, buildings) << "nothing was built";
}

}  // namespace first_day_keys
