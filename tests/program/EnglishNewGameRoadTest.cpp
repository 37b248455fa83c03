// A new game begun in English, as an English player meets its first steps:
// from an empty data folder the first-start notice is passed and English
// chosen on the title; the next start begins a new game in slot 1 by keys
// (the setup's map page, then its second page with the first resident's
// picker turned once), plays the welcome talk and the town's first hints,
// takes the first visitor's house by the arrows and Return, reads the new
// resident's notice and leaves it by "OK", and lays a cell of road from the
// build menu. Each screen on the way is read once it has stood, before each
// key it is answered by: every text it draws must be English, inside its
// box and at a size a player reads, and no two of its labels may meet; the
// town's top bar and the panel under its cursor are read once it stands,
// and each hint at its lower left must be English.
// ARDEL_KEEP_CAPTURE=<folder> keeps english-new-<n>-<screen>.png of each
// screen read.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/hud/TownHudPanels.h"
#include "game/map/Building.h"
#include "game/state/Tutorial.h"
#include "game/town/GameForm.h"
#include "tests/program/EnglishTexts.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;
using namespace ardel::testing::english;

namespace english_new_game_road {

using EnglishNewGameRoadTest = PushedInputTest;

// What the town asks of the player next.
enum class Goal { MOVE_IN, ROAD, DONE };

// The grass cell by the main road where the keys lay a road.
const POS kRoadCell{13, 13};

struct Road {
  Goal goal = Goal::MOVE_IN;
  int32_t frame = 0, on = 0, step = 0, setupKeys = 0, reads = 0;
  std::string last;
  std::vector<std::string> met;
  // Each screen read, in turn, and every text read on it.
  std::vector<std::string> screensRead;
  std::vector<std::vector<Text>> texts;
  std::set<std::u16string> hints;
  bool barRead = false, noticeRead = false, roadLaid = false;
  POS roadAt{-1, -1};
  int32_t roadModel = -1;
};

// The screen on top read as drawn this frame (its capture kept).
void Read(Road& r, const std::string& top, platform::SdlHost& host) {
  const auto* screen = dynamic_cast<const LayoutScreen*>(TopForm());
  if (screen == nullptr) return;
  r.texts.emplace_back();
  ReadScreen(*screen, top, r.texts.back(), ResidentNames());
  r.screensRead.push_back(top);
  if (std::getenv("ARDEL_KEEP_CAPTURE"))
    KeepCapture(host.Device()->ReadScreen(), "english-new-" + std::to_string(r.reads) + "-" + top + ".png");
  ++r.reads;
}

void Answer(Road& r, Player& keys, const std::string& top, platform::SdlHost& host) {
  if (top != "GameForm" && top != "BootForm" && top != "TitleForm" && top != "SubFormLoadingSub") Read(r, top, host);
  if (top == "TitleForm" || top == "SubFormSaveSlotSelectSub") {
    keys.Press(SDLK_RETURN, 40);
  } else if (top == "SubFormGameStartSub") {
    // The map, then on the second page the first resident's picker (below
    // the town's name) turned once, and down to the decide button.
    static const SDL_Keycode kSetup[] = {SDLK_RETURN, SDLK_DOWN, SDLK_DOWN,  SDLK_RIGHT,
                                         SDLK_DOWN,   SDLK_DOWN, SDLK_RETURN};
    if (r.setupKeys < 7) {
      keys.Press(kSetup[r.setupKeys], r.setupKeys == 0 ? 40 : 12);
      ++r.setupKeys;
    }
  } else if (top == "GameForm") {
    GameForm& town = *GameForm::current_;
    // The hint at the town's lower left, each one as it first shows.
    if (const Tutorial* hint = Tutorial::GetRunningTutorial(); hint && hint->data_) {
      const std::u16string text = stage::util::Language::TranslateText(hint->data_->text_, true).OrEmpty();
      if (r.hints.insert(text).second) r.texts.push_back({Text{"hint", text, text}});
    }
    if (!r.barRead && r.on >= 40) {
      // The top bar and the panel of the building under the cursor.
      const auto* bar = dynamic_cast<const game::TownTopBarPanel*>(town.mainTopBarSub_.get());
      const auto* bottom = dynamic_cast<const game::TownBottomBarPanel*>(town.mainBtmBarSub_.get());
      r.texts.emplace_back();
      if (bar) ReadScreen(bar->Bar(), "top bar", r.texts.back());
      if (bottom && bottom->Bar()) ReadScreen(*bottom->Bar(), "bottom panel", r.texts.back());
      r.screensRead.push_back("town");
      if (std::getenv("ARDEL_KEEP_CAPTURE"))
        KeepCapture(host.Device()->ReadScreen(), "english-new-" + std::to_string(r.reads) + "-town.png");
      ++r.reads;
      r.barRead = true;
    }
    switch (r.goal) {
      case Goal::MOVE_IN:
        // The first visitor's house: the arrows onto its lot, Return.
        for (const auto& b : Map::GetAllBuildingList(false)) {
          auto house = std::dynamic_pointer_cast<MapBuilding>(b);
          if (!house || !house->pos_ || house->preCitizenList_.empty()) continue;
          keys.Press(OnLot(*house) ? SDLK_RETURN : ArrowTowards(*house->pos_), OnLot(*house) ? 30 : 8);
          break;
        }
        break;
      case Goal::ROAD:
        if (town.state_ == GameForm::STATE_MAIN) {
          keys.Press(SDLK_m, 40);
        } else if (town.state_ == GameForm::STATE_BUILD && town.buildChipModel_ != nullptr) {
          r.roadModel = town.buildChipModel_->id_;
          if (r.roadAt.X >= 0 && town.map_->GetChip(r.roadAt).modelID_ == r.roadModel) {
            r.roadLaid = true;
            r.goal = Goal::DONE;
            host.Quit();
          } else if (town.curCelPos_.Equals(kRoadCell)) {
            r.roadAt = town.curCelPos_;
            keys.Press(SDLK_RETURN, 30);
          } else {
            keys.Press(ArrowTowards(kRoadCell), 8);
          }
        }
        break;
      default:
        break;
    }
  } else if (top == "SubFormPreCitizenListSub") {
    keys.Press(SDLK_RETURN, 40);
  } else if (top == "SubFormNewCitizenSub") {
    // "OK", right of the name button.
    r.noticeRead = true;
    keys.Press(r.step++ == 0 ? SDLK_RIGHT : SDLK_RETURN, 30);
    r.goal = Goal::ROAD;
  } else if (top == "MenuSub") {
    // The build entry, the first column's top: Down puts the focus on the
    // column, Up takes it to the entry.
    static const SDL_Keycode kBuild[] = {SDLK_DOWN, SDLK_UP, SDLK_RETURN};
    if (r.step < 3) keys.Press(kBuild[r.step++], 12);
  } else if (top == "SubFormChipModelListSub") {
    // The first row, the road, chosen and decided.
    keys.Press(SDLK_RETURN, 20);
  } else if (top == "SubFormBuildingRoadSub") {
    // It opens on its first kind, the grass: the next, the road, decided.
    static const SDL_Keycode kRoad[] = {SDLK_RIGHT, SDLK_RETURN};
    if (r.step < 2) keys.Press(kRoad[r.step++], 20);
  } else {
    // A talk, a hint, a notice: Return.
    keys.Press(SDLK_RETURN, 40);
  }
}

TEST_F(EnglishNewGameRoadTest, EachScreenOfANewGamesFirstStepsDrawsItsTextsInEnglishInsideTheirBoxes) {
  // The menu's selection as a new process starts it (an earlier run of
  // this process left it where its walk ended).
  RuDoviRediro::MenuBase::selectingMenuButtonId_ = {0, 0, 0};
  ChooseEnglishOnTheTitle(true);
  Road r;
  Player keys;
  const bool trace = std::getenv("ARDEL_REPLAY_TRACE_EVENTS") != nullptr;
  Play([&](int32_t, const std::u16string& topName, platform::SdlHost& host) {
    ++r.frame;
    if (r.frame == 1) PushPointerResting(320, 240);
    keys.Frame(r.frame);
    const std::string top = String(topName).ToUtf8();
    if (top != r.last) {
      r.met.push_back(top);
      if (trace) std::cout << r.frame << " " << top << " h" << AppData::GetInstance().GetHour() << std::endl;
      r.last = top, r.on = 0, r.step = 0;
    }
    ++r.on;
    if (r.frame > 8000) host.Quit();
    if (keys.Idle() && r.on >= 20) Answer(r, keys, top, host);
  });
  EXPECT_TRUE(r.barRead) << "the town's bar was read";
  EXPECT_TRUE(r.noticeRead) << "the new resident's notice was read";
  EXPECT_TRUE(r.roadLaid) << "the road was laid";
  EXPECT_FALSE(r.hints.empty()) << "the town showed its first hint";
  // The screens a new game's first steps must have shown.
  const std::set<std::string> read(r.screensRead.begin(), r.screensRead.end());
  for (const char* s : {"SubFormSaveSlotSelectSub", "SubFormGameStartSub", "SubFormTalkSub", "SubFormPreCitizenListSub",
                        "SubFormNewCitizenSub", "SubFormChipModelListSub", "SubFormBuildingRoadSub"})
    EXPECT_TRUE(read.count(s)) << s << " was read; met " << ::testing::PrintToString(r.met);
  std::vector<std::string> faults;
  std::set<std::string> noted;
  for (const std::vector<Text>& frame : r.texts) {
    for (const std::string& m : Meeting(frame)) {
      const std::string line = (frame.empty() ? "" : frame.front().screen) + ": " + m;
      if (noted.insert(line).second) faults.push_back(line);
    }
    AddFaults(frame, noted, faults);
  }
  std::string listed;
  for (const std::string& f : faults) listed += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "texts a player cannot read as they should:" << listed;
}

}  // namespace english_new_game_road
