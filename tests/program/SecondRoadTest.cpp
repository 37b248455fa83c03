// The second road: a new game on the bundled map played by the player's
// mouse alone, kept as recordings of the input recorder and replayed in
// stepped headless runs. The run's settings have the game's fast speed on
// (two logic passes a drawn frame). The first run starts a new game, moves
// the first visitor into the house it waits at, opens that house's
// information and a shop's, then from the main menu the town information,
// the resident list and its resident's profile, the building lists and
// the medals (the first resident's medal taken with "受け取る"), lets the
// town run, saves from the menu and ends the game with "ゲーム終了"
// (golden/second-road-replay.bin). The second run starts again on the store
// the first left, continues the saved game, lets it run and saves once more
// (golden/second-road-continued.bin, whose store is the one the halfway
// save left). The last save's bytes equal a kept golden save
// (golden/second-road-save.bin), both after the whole road from a fresh
// data folder and from the kept halfway store alone.
//
// The recordings were made by the scripted player below, which reacts to
// the screens as they open (ARDEL_RECORD_SECOND_ROAD=1 runs it and writes
// the three golden files again; the commit that does so says why). The
// replays then play the recorded passes only: the player's script is not
// used. A replay keeps the store from writing, so each menu save is let
// through between the frames it ran in the recording.
//
// The road then goes on to the year's end in later sessions, one a game
// day, each its own case on the store the one before left (see "the year's
// later sessions" below).
//
// ARDEL_REPLAY_TRACE=1 prints each frame's top form, ARDEL_REPLAY_CAPTURE=
// <folder> writes a picture every 50 frames and ARDEL_KEEP_CAPTURE=<folder>
// keeps the checked frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/ChipModelData.h"
#include "game/forms/layout/Res.h"
#include "game/forms/templates/MenuBase.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Requests.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormUseItemCitizen.h"
#include "game/screens/missions/SubFormMissionList.h"
#include "game/screens/owners/SubFormOwnerDeal.h"
#include "game/screens/owners/SubFormStockPrice.h"
#include "game/screens/reports/SubFormYearlyEvent.h"
#include "game/screens/requests/RequestRow.h"
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"
#include "game/screens/requests/SubFormCitizenRequestList.h"
#include "game/screens/requests/SubFormProposeMotionList.h"
#include "game/screens/requests/SubFormProposeTop.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/screens/weddings/SubFormMarry.h"
#include "game/screens/weddings/SubFormMarryEvent.h"
#include "game/screens/weddings/SubFormNewBaby.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/Point.h"
#include "game/state/TownMeeting.h"
#include "game/town/GameForm.h"
#include "tests/program/ContinueRun.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"
#include "tests/program/RoadExpectations.h"
#include "tests/program/TownCells.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;
namespace road = ardel::testing::road;

namespace second_road {

using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000;

fs::path Golden(const std::string& name) { return fs::path(ARDEL_GOLDEN_DIR) / ("second-road-" + name); }

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The system save the road starts from: the first start's notice seen and
// the settings' fast speed on.
void FastSettings(stage::util::Property& sys) { sys.ints[AppData::SYSSAVEI_FAST_MODE] = 1; }

// The screens the player closes wherever they open, and where: a talk's
// page, a reward's "受け取る", the finished save's "OK", the new resident's
// "OK", the new building's celebration, the screens closed by "戻る", and a
// mission's completion (tapped through).
// clang-format off
const std::map<std::u16string, std::pair<int32_t, int32_t>> kClosers = {
    {u"SubFormTalkSub", {320, 300}},         {u"SubFormGetSub", {318, 313}},
    {u"SubFormDialogSaveSub", {320, 360}},   {u"SubFormNewCitizenSub", {415, 418}},
    {u"SubFormNewBuildingSub", {320, 300}},  {u"SubFormTouristInfoSub", {605, 452}},
    {u"SubFormFeverSub", {605, 452}},         {u"SubFormMissionCompleteSub", {320, 300}},
};
// clang-format on

// The frames of the road that later checks look at, and what the road did,
// as the scripted player found them.
struct Marks {
  std::map<std::string, int32_t> at;                    // a step's name: the frame it acted on
  std::vector<std::pair<int32_t, std::string>> opened;  // each new top form
};

// The scripted player: a list of steps, each acting once on the screen it
// waits for; the closers' screens are answered between steps.
class RoadPlayer {
 public:
  struct Step {
    std::string name;
    std::u16string on;          // the top form it waits for ("" any)
    std::function<bool()> act;  // false: not yet (asked again next frame)
    bool patient = false;       // a step that plays the town for long: no limit on its wait
  };
  explicit RoadPlayer(std::vector<Step> steps) : steps_(std::move(steps)) {}

  // One frame; false once every step is done.
  bool Frame(int32_t at, const std::u16string& top, Marks& marks) {
    now_ = at;
    if (top != last_) {
      last_ = top, on_ = 0;
      marks.opened.emplace_back(at, String(top).ToUtf8());
    } else {
      ++on_;
    }
    if (at == upAt_) PushMouse(SDL_MOUSEBUTTONUP, upX_, upY_);
    if (dragAt_ >= 0) {
      // A drag's moves, a still pointer for a few frames (no flick), and its release.
      const int32_t k = at - dragAt_;
      if (k >= 1 && k <= kDragMoves) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = dragX0_ + (dragX1_ - dragX0_) * k / kDragMoves;
        e.motion.y = dragY0_ + (dragY1_ - dragY0_) * k / kDragMoves;
        SDL_PushEvent(&e);
      }
      if (k == kDragMoves + 4) PushMouse(SDL_MOUSEBUTTONUP, dragX1_, dragY1_), dragAt_ = -1;
    }
    if (at < busyUntil_ || on_ < 20) return true;
    if (next_ >= steps_.size()) return false;
    const Step& s = steps_[next_];
    // A step that waits too long ends the recording (the road has lost its
    // way: its trace tells where).
    if (!s.patient && ++waiting_ > 900) {
      std::cout << "step " << s.name << " waited too long on " << String(top).ToUtf8() << std::endl;
      return false;
    }
    if (!s.on.empty() && top != s.on) {
      if (const auto c = kClosers.find(top); c != kClosers.end()) Click(c->second.first, c->second.second);
      return true;
    }
    if (s.act()) {
      marks.at[s.name] = at;
      ++next_;
      waiting_ = 0;
    }
    return true;
  }
  // A click held three frames at (x, y), starting now.
  void Click(int32_t x, int32_t y) {
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    upAt_ = now_ + 3, upX_ = x, upY_ = y;
    busyUntil_ = now_ + 30;
  }
  // The left button held down at (x0, y0), moved to (x1, y1) over some
  // frames, and let go there: the town's view follows the pointer.
  void Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    PushMouse(SDL_MOUSEBUTTONDOWN, x0, y0);
    dragAt_ = now_, dragX0_ = x0, dragY0_ = y0, dragX1_ = x1, dragY1_ = y1;
    busyUntil_ = now_ + kDragMoves + 30;
  }
  bool ClickArea(int32_t value) {
    const auto c = AreaCentre(value);
    if (!c) return false;
    Click(c->first, c->second);
    return true;
  }
  size_t Done() const { return next_; }
  int32_t On() const { return on_; }

 private:
  std::vector<Step> steps_;
  size_t next_ = 0;
  std::u16string last_;
  int32_t now_ = 0, on_ = 0, waiting_ = 0, busyUntil_ = 0, upAt_ = -1, upX_ = 0, upY_ = 0;
  static constexpr int32_t kDragMoves = 16;
  int32_t dragAt_ = -1, dragX0_ = 0, dragY0_ = 0, dragX1_ = 0, dragY1_ = 0;
};

// The first house with a visitor waiting for the player's choice, and
// where its cell's centre stands on the screen.
std::shared_ptr<MapBuilding> WaitingHouse() {
  const GameForm* town = GameForm::current_;
  if (town == nullptr || town->map_ == nullptr) return nullptr;
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto house = std::dynamic_pointer_cast<MapBuilding>(b);
    if (house && house->pos_ && !house->preCitizenList_.empty()) return house;
  }
  return nullptr;
}
std::pair<int32_t, int32_t> OnScreen(const POS& p) {
  const GameForm* town = GameForm::current_;
  const MapChip& c = town->map_->GetChip(p.X, p.Y);
  return {(c.GetCenterX() - town->camX_) * 640 / town->GetGameWidth(),
          (c.GetCenterY() - town->camY_) * 480 / town->GetGameHeight()};
}
// A point of the window well inside the view, clear of its edges' keys, for
// a tap on what stands there.
bool InView(int32_t x, int32_t y) { return x >= 80 && x <= 560 && y >= 130 && y <= 400; }

// A facility of one cell standing well inside the view (none: none).
std::shared_ptr<MapBuilding> FacilityInView() {
  const GameForm* town = GameForm::current_;
  if (town == nullptr || town->map_ == nullptr) return nullptr;
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto building = std::dynamic_pointer_cast<MapBuilding>(b);
    if (!building || !building->pos_ || !building->modelData_) continue;
    if (building->modelData_->type_ != ChipModelData::TYPE::BUILDING_1x1) continue;
    const auto [x, y] = OnScreen(*building->pos_);
    if (x > 80 && x < 520 && y > 150 && y < 400) return building;
  }
  return nullptr;
}

class SecondRoadTest : public PushedInputTest {
 protected:
  std::vector<RecordFile> FastStore() {
    const fs::path scratch = folder_ / "scratch";
    ardel::testing::WriteSeenNoticeStore(scratch, FastSettings);
    std::vector<RecordFile> files = RecordFilesIn(scratch / "rs");
    ardel::testing::DropScratchStore(scratch);
    return files;
  }
};

// The record files of the data folder's store a replay may carry.
std::vector<RecordFile> StoreFilesIn(const fs::path& folder) {
  std::vector<RecordFile> out;
  if (!fs::exists(folder / "rs")) return out;
  for (RecordFile& f : RecordFilesIn(folder / "rs"))
    if (ActionReplay::IsRecordFileName(String::FromUtf8(f.name))) out.push_back(std::move(f));
  return out;
}

// Makes the recording (only when asked: ARDEL_RECORD_SECOND_ROAD=1): the
// first run from a new game to the menu's "ゲーム終了", the second from the
// title to the last save, on the store the first left.
TEST_F(SecondRoadTest, RecordTheRoad) {
  if (std::getenv("ARDEL_RECORD_SECOND_ROAD") == nullptr) GTEST_SKIP() << "writes the kept recording when asked";
  const std::vector<RecordFile> store = FastStore();
  LayStore(store);
  recording_ = true;
  Marks marks;
  std::shared_ptr<MapBuilding> house, facility;
  ByteArray half, last;
  int32_t waited = 0;
  RoadPlayer* self = nullptr;
  auto click = [&self](int32_t x, int32_t y) {
    return [&self, x, y] {
      self->Click(x, y);
      return true;
    };
  };
  auto area = [&self](int32_t value) { return [&self, value] { return self->ClickArea(value); }; };
  auto wait = [&waited](int32_t frames) {
    return [&waited, frames] {
      if (++waited < frames) return false;
      waited = 0;
      return true;
    };
  };
  auto tapHouse = [&] {
    if (!house) return false;
    const auto [x, y] = OnScreen(*house->pos_);
    self->Click(x, y);
    return true;
  };
  auto backToTown = [&] {
    if (TopForm() && String(TopForm()->GetTypeName().OrEmpty()).ToUtf8() == "GameForm") return true;
    self->Click(605, 452);
    return false;
  };
  // clang-format off
  std::vector<RoadPlayer::Step> steps = {
      {"title", u"TitleForm", click(320, 340)},
      {"slot", u"SubFormSaveSlotSelectSub", click(313, 198)},
      {"map", u"SubFormGameStartSub", click(310, 150)},
      {"start", u"SubFormGameStartSub", click(320, 432)},
      {"visitor", u"GameForm",
       [&] {
         house = WaitingHouse();
         return house != nullptr;
       }},
      {"house-choose", u"GameForm", tapHouse},
      {"house-applicants", u"GameForm", tapHouse},
      {"applicant", u"SubFormPreCitizenListSub", click(250, 100)},
      {"moved-in", u"GameForm", wait(40)},
      {"house-info", u"GameForm", tapHouse},
      {"house-info-shown", u"SubFormHouseSub", wait(20)},
      {"house-info-closed", u"", backToTown},
      // A facility's information: a tap on a shop in the view (a second
      // tap when the first only chose it).
      {"facility-info", u"GameForm",
       [&] {
         facility = FacilityInView();
         if (facility) self->Click(OnScreen(*facility->pos_).first, OnScreen(*facility->pos_).second);
         return true;
       }},
      {"facility-info-again", u"",
       [&] {
         if (facility && TopForm() && String(TopForm()->GetTypeName().OrEmpty()).ToUtf8() == "GameForm")
           self->Click(OnScreen(*facility->pos_).first, OnScreen(*facility->pos_).second);
         return true;
       }},
      {"facility-info-shown", u"", wait(20)},
      {"facility-info-closed", u"", backToTown},
  };
  // clang-format on
  // A screen opened from the main menu: "メニュー", the entry's column and
  // the entry; looked at, then "戻る" until the town is on top.
  auto menuScreen = [&](const std::string& name, B column, B entry, std::vector<RoadPlayer::Step> inside = {}) {
    steps.push_back({name + "-menu", u"GameForm", click(605, 452)});
    steps.push_back({name + "-column", u"MenuSub", area(kMenuButton | static_cast<int32_t>(column))});
    steps.push_back({name + "-entry", u"MenuSub", area(kMenuButton | static_cast<int32_t>(entry))});
    steps.insert(steps.end(), inside.begin(), inside.end());
    steps.push_back({name + "-shown", u"", wait(20)});
    steps.push_back({name + "-closed", u"", backToTown});
  };
  menuScreen("town-info", B::MAIN_2, B::TOWN_INFO);
  // The resident list, and its one resident's profile from its row.
  menuScreen("resident-list", B::MAIN_2, B::CITIZEN_LIST,
             {{"resident-list-shown", u"SubFormCitizenListSub", wait(20)},
              {"resident-profile", u"SubFormCitizenListSub", click(320, 128)}});
  menuScreen("building-list", B::MAIN_2, B::BUILDING_LIST);
  // The medals: the first resident's medal is received over the list.
  menuScreen("medals", B::MAIN_4, B::MEDAL, {{"medal-receive", u"SubFormMedalGetListSub", click(318, 423)}});
  // The menu's save. The input recorder keeps the store from writing while
  // it runs, so the save is let through while its notice shows (as the
  // replay lets it through between the same frames).
  ActionReplay::Modes guard = ActionReplay::Modes::None;
  auto save = [&](const std::string& name, ByteArray& into) {
    steps.push_back({name + "-menu", u"GameForm", click(605, 452)});
    steps.push_back({name, u"MenuSub", [&] {
                       guard = ActionReplay::Mode();
                       ActionReplay::SetMode(ActionReplay::Modes::None);
                       self->Click(40, 452);
                       return true;
                     }});
    steps.push_back({name + "-done", u"GameForm", [&] {
                       into = SavedRecord();
                       ActionReplay::SetMode(guard);
                       return true;
                     }});
  };
  steps.push_back({"run", u"GameForm", wait(200)});
  save("half-save", half);
  steps.push_back({"end-menu", u"GameForm", click(605, 452)});
  steps.push_back({"end-column", u"MenuSub", area(kMenuButton | static_cast<int32_t>(B::MAIN_3))});
  steps.push_back({"end", u"MenuSub", area(kMenuButton | static_cast<int32_t>(B::TERMINATE_GAME))});
  steps.push_back({"end-yes", u"SubFormDialogSub", click(200, 360)});
  steps.push_back({"end-wait", u"", wait(1000)});
  auto run = [&](std::vector<RoadPlayer::Step> road) {
    RoadPlayer player(std::move(road));
    self = &player;
    marks = Marks();
    Play([&](int32_t at, const std::u16string& top, platform::SdlHost& host) {
      if (at < 0) return;
      if (!player.Frame(at, top, marks)) host.Quit();
    });
    for (const auto& [at, top] : marks.opened) std::cout << "opened " << at << " " << top << "\n";
    for (const auto& [name, at] : marks.at) std::cout << "step " << name << " " << at << "\n";
    std::cout << "records " << ActionReplay::Records().size() << " steps done " << player.Done() << std::endl;
    Replay r{ActionReplay::Records(), {}};
    for (size_t i = 0; i < r.records.size(); ++i)
      if (r.records[i].buttonDown_[0])
        std::cout << "down " << i << " " << r.records[i].position_[0] << " " << r.records[i].position_[1] << "\n";
    return r;
  };
  const Replay first = run(steps);
  ASSERT_FALSE(half.IsNull()) << "the road saved halfway";
  const std::vector<RecordFile> halfStore = StoreFilesIn(folder_);
  // Started again on the store the first run left.
  TearDown();
  SetUp();
  LayStore(halfStore);
  recording_ = true;
  // clang-format off
  steps = {
      {"again", u"TitleForm", click(320, 340)},
      {"again-slot", u"SubFormSaveSlotSelectSub", click(313, 198)},
      {"continue", u"", click(320, 172)},
      {"run-again", u"GameForm", wait(200)},
  };
  // clang-format on
  save("last-save", last);
  steps.push_back({"stop", u"GameForm", wait(10)});
  const Replay second = run(steps);
  ASSERT_FALSE(last.IsNull()) << "the road saved at its end";
  WriteBytes(Golden("replay.bin"), ReplayFile(first.records, store));
  WriteBytes(Golden("continued.bin"), ReplayFile(second.records, halfStore));
  WriteBytes(Golden("save.bin"), std::vector<uint8_t>(last.begin(), last.end()));
}

}  // namespace second_road

namespace second_road {

// ---- the kept road replayed ----

// A run of a kept recording: each checked frame's top form, the saves the
// menu made (read back from the slot once the town is on top again) and
// the checked frames' pictures.
struct RoadRun {
  std::map<int32_t, std::u16string> seen;
  std::vector<ByteArray> saves;
  // The store's record files as each save left them.
  std::vector<std::vector<RecordFile>> stores;
  std::map<int32_t, stage::ui::RgbaPixels> frames;
  // What the screens on top showed at the looked-at frames: whether the
  // celebration's first seat (drawn on the left) is the bride, and how many
  // characters the birth announcement's baby name has.
  std::map<int32_t, bool> brideOnLeft;
  std::map<int32_t, int32_t> babyNameLength;
  int32_t played = -1;
};

// The frames between which a menu's save runs in a replay (the store let
// through from the click on "セーブ" until the town is back on top), and
// the frame at which its record is read back.
struct MenuSave {
  int32_t from, to;
};

class KeptRoadTest : public SecondRoadTest {
 protected:
  RoadRun PlayKeptFile(const fs::path& kept, const std::vector<MenuSave>& saves, const std::vector<int32_t>& looks,
                       const std::map<int32_t, std::u16string>& expected) {
    PutReplay(ReadFile(kept));
    readFrames_.emplace(looks.begin(), looks.end());
    RoadRun run;
    ActionReplay::Modes guard = ActionReplay::Modes::None;
    run.played = Play([&](int32_t at, const std::u16string& top, platform::SdlHost& host) {
      if (at < 0) return;
      if (expected.count(at)) run.seen[at] = top;
      for (const MenuSave& s : saves) {
        if (at == s.from) {
          guard = ActionReplay::Mode();
          ActionReplay::SetMode(ActionReplay::Modes::None);
        }
        if (at == s.to) {
          run.saves.push_back(SavedRecord());
          run.stores.push_back(StoreFilesIn(folder_));
          ActionReplay::SetMode(guard);
        }
      }
      for (int32_t look : looks) {
        if (at != look) continue;
        run.frames[at] = host.Device()->ReadScreen();
        if (auto wedding = Top<SubFormMarryEventSub>(); wedding && wedding->citizenBodyImgIdList_.Length() > 0)
          run.brideOnLeft[at] = wedding->citizenBodyImgIdList_[0] == Res::RESHUMAN_IMG::WEDDING_W_BODY_00;
        if (auto baby = Top<SubFormNewBabySub>())
          run.babyNameLength[at] = static_cast<int32_t>(baby->babyName_.Length());
      }
    });
    return run;
  }
};

}  // namespace second_road

namespace second_road {

// The road's expectations (golden/second-road.toml): each kept run's
// recording, its menu's saves, the top form at its checked frames and the
// pictures looked at; the later sessions' range, their kept saves and where
// each screen they keep puts its texts and pictures.
struct KeptRun {
  fs::path recording;
  std::vector<MenuSave> saves;
  std::map<int32_t, std::u16string> forms;
  std::vector<road::PixelLook> looks;
  std::map<int32_t, std::string> shots;  // frames kept as pictures by name (the README's)
  std::vector<int32_t> pictures;         // further frames kept as pictures
  fs::path save;                         // its last save's kept bytes
  // The frames whose pictures the run reads.
  std::vector<int32_t> Looked() const {
    std::set<int32_t> at(pictures.begin(), pictures.end());
    for (const road::PixelLook& l : looks) at.insert(l.at);
    for (const auto& [f, name] : shots) at.insert(f);
    return {at.begin(), at.end()};
  }
};
struct SessionSave {
  fs::path file;
  std::string what;
};
struct RoadExpected {
  KeptRun first, continued;
  int32_t firstSession = 0, lastSession = 0;
  std::map<int32_t, SessionSave> sessionSaves;
  std::vector<road::PixelLook> screenLooks;
};
fs::path ExpectationsFile() { return fs::path(ARDEL_GOLDEN_DIR) / "second-road.toml"; }
KeptRun ReadRun(const fs::path& file, const toml::table& t) {
  KeptRun run;
  run.recording = fs::path(ARDEL_GOLDEN_DIR) / road::Text(file, *t.get("recording"), "recording");
  for (const auto& [from, to] : road::Spans(file, t, "saves")) run.saves.push_back({from, to});
  for (const auto& [at, form] : road::ByFrame(file, t, "forms")) run.forms[at] = String::FromUtf8(form).OrEmpty();
  if (t.contains("looks")) run.looks = road::Looks(file, t, "looks");
  if (t.contains("pictures")) run.pictures = road::Ints(file, t, "pictures");
  if (t.contains("shots")) {
    for (const auto& [at, name] : road::ByFrame(file, t, "shots")) run.shots[at] = name;
  }
  if (const toml::node* save = t.get("save")) run.save = fs::path(ARDEL_GOLDEN_DIR) / road::Text(file, *save, "save");
  return run;
}
// Read once (an entry that is not well formed throws road::BadEntry, which
// fails the case that asked, naming the file's line).
const RoadExpected& Expected() {
  static const RoadExpected expected = [] {
    const fs::path file = ExpectationsFile();
    const toml::table doc = road::ReadFile(file);
    RoadExpected e;
    e.first = ReadRun(file, road::Table(file, doc, "first_run"));
    e.continued = ReadRun(file, road::Table(file, doc, "continued_run"));
    const toml::table& sessions = road::Table(file, doc, "sessions");
    e.firstSession = road::Int(file, *sessions.get("first"), "first");
    e.lastSession = road::Int(file, *sessions.get("last"), "last");
    for (const toml::node& n : road::Array(file, sessions["saves"], "saves", sessions)) {
      const toml::table* s = n.as_table();
      if (s == nullptr || !s->contains("session") || !s->contains("file"))
        throw road::BadEntry(road::Where(file, n) + ": a kept save is { session = N, file = \"...\" }");
      e.sessionSaves[road::Int(file, *s->get("session"), "session")] = {
          fs::path(ARDEL_GOLDEN_DIR) / road::Text(file, *s->get("file"), "file"), (*s)["what"].value_or(std::string())};
    }
    e.screenLooks = road::Looks(file, sessions, "looks");
    return e;
  }();
  return expected;
}

// The pixels of a box of a kept frame that pass `is`: at least `least`, or
// at most `most`.
void ExpectPixels(const stage::ui::RgbaPixels& frame, int32_t at, const road::PixelLook& l, int32_t x0, int32_t x1,
                  int32_t least) {
  const int32_t n = PixelsWhere(frame, x0, l.y0, x1, l.y1, l.is);
  if (std::getenv("ARDEL_REPLAY_TRACE")) std::cout << at << " " << l.what << ": " << n << std::endl;
  if (l.most >= 0) {
    EXPECT_LE(n, l.most) << l.what << " at frame " << at << " (" << l.where << ")";
  } else {
    EXPECT_GE(n, least) << l.what << " at frame " << at << " (" << l.where << ")";
  }
}
void ExpectLooks(const RoadRun& run, const KeptRun& kept) {
  for (const road::PixelLook& l : kept.looks) {
    const auto frame = run.frames.find(l.at);
    ASSERT_TRUE(frame != run.frames.end() && frame->second.width == 640) << "frame " << l.at << " was captured";
    ExpectPixels(frame->second, l.at, l, l.x0, l.x1, l.least);
  }
}

void ExpectForms(const RoadRun& run, const std::map<int32_t, std::u16string>& expected) {
  for (const auto& [at, form] : expected) {
    const auto seen = run.seen.find(at);
    ASSERT_TRUE(seen != run.seen.end()) << "frame " << at << " was not played";
    EXPECT_EQ(String(seen->second).ToUtf8(), String(form).ToUtf8()) << "the top form at frame " << at;
  }
}
void ExpectGolden(const ByteArray& saved, const fs::path& golden) {
  ASSERT_FALSE(saved.IsNull()) << "the last save was written";
  const std::vector<uint8_t> bytes(saved.begin(), saved.end()), kept = ReadFile(golden);
  ASSERT_EQ(bytes.size(), kept.size()) << "the road's last save differs in length from " << golden.filename();
  const auto diff = std::mismatch(bytes.begin(), bytes.end(), kept.begin());
  EXPECT_TRUE(diff.first == bytes.end()) << "the road's last save differs from " << golden.filename() << " at byte "
                                         << (diff.first - bytes.begin());
}

// The store a session left against the year's next session's kept
// starting store, file by file.
void ExpectNextSessionStarts(const std::vector<RecordFile>& left, int32_t next) {
  const fs::path file = fs::path(ARDEL_GOLDEN_DIR) / ("second-road-year-" + std::to_string(next) + ".bin");
  ASSERT_TRUE(fs::exists(file)) << file;
  const Replay kept = ParseReplay(ReadFile(file));
  ASSERT_EQ(left.size(), kept.files.size());
  for (size_t i = 0; i < left.size(); ++i) {
    EXPECT_EQ(left[i].name, kept.files[i].name);
    EXPECT_TRUE(left[i].bytes == kept.files[i].bytes) << "record file " << kept.files[i].name << " of session " << next;
  }
}

TEST_F(KeptRoadTest, FromANewGameTheRoadEndsWithTheGoldenSave) {
  if (ardel::testing::kSanitized)
    GTEST_SKIP() << "two whole runs of some 2,000 drawn frames: the plain build plays them";
  const RoadExpected& e = Expected();
  // The first run: from the title through the new game to "ゲーム終了".
  EXPECT_TRUE(fs::exists(e.first.recording))
      << e.first.recording << " is missing: record the road with ARDEL_RECORD_SECOND_ROAD=1";
  const RoadRun first = PlayKeptFile(e.first.recording, e.first.saves, e.first.Looked(), e.first.forms);
  ExpectForms(first, e.first.forms);
  ASSERT_EQ(first.saves.size(), 1u);
  ASSERT_FALSE(first.saves[0].IsNull()) << "the menu saved the game halfway";
  EXPECT_LT(first.played, e.first.forms.rbegin()->first + 40) << "\"はい\" ended the game";
  for (const auto& [at, frame] : first.frames) KeepCapture(frame, "second-road-" + std::to_string(at) + ".png");
  // The facility's information, for the README.
  for (const auto& [at, name] : e.first.shots) KeepCapture(first.frames.at(at), "second-road-" + name + ".png");
  ExpectLooks(first, e.first);
  // The store the first run left is the kept halfway store the continued
  // road starts from.
  ASSERT_EQ(first.stores.size(), 1u);
  const Replay continued = ParseReplay(ReadFile(e.continued.recording));
  ASSERT_EQ(first.stores[0].size(), continued.files.size());
  for (size_t i = 0; i < continued.files.size(); ++i) {
    EXPECT_EQ(first.stores[0][i].name, continued.files[i].name);
    EXPECT_TRUE(first.stores[0][i].bytes == continued.files[i].bytes) << "record file " << continued.files[i].name;
  }
  // Started again on that store: the title, "つづきから", the town run on and
  // saved once more.
  TearDown();
  SetUp();
  const std::vector<uint8_t> again = ReplayFile(continued.records, first.stores[0]);
  WriteBytes(folder_ / "again.bin", again);
  const RoadRun second =
      PlayKeptFile(folder_ / "again.bin", e.continued.saves, e.continued.Looked(), e.continued.forms);
  ExpectForms(second, e.continued.forms);
  ASSERT_EQ(second.saves.size(), 1u);
  ExpectGolden(second.saves[0], e.continued.save);
  ASSERT_EQ(second.stores.size(), 1u);
  ExpectNextSessionStarts(second.stores[0], e.firstSession);
}

// The second half alone, from the kept halfway store on a fresh data
// folder, ends with the same bytes.
TEST_F(KeptRoadTest, ContinuedFromTheHalfwaySaveTheRoadEndsWithTheSameBytes) {
  if (ardel::testing::kSanitized)
    GTEST_SKIP() << "a whole run of some 430 drawn frames after the road's: the plain build plays it";
  const RoadExpected& e = Expected();
  const RoadRun run = PlayKeptFile(e.continued.recording, e.continued.saves, e.continued.Looked(), e.continued.forms);
  ExpectForms(run, e.continued.forms);
  ASSERT_EQ(run.saves.size(), 1u);
  ExpectGolden(run.saves[0], e.continued.save);
  for (const auto& [at, frame] : run.frames) KeepCapture(frame, "second-road-continued-" + std::to_string(at) + ".png");
  // The store it leaves is the one the year's next session starts from.
  ASSERT_EQ(run.stores.size(), 1u);
  ExpectNextSessionStarts(run.stores[0], e.firstSession);
}

}  // namespace second_road

namespace second_road {

// ---- the year's later sessions ----
//
// After the first two runs the road goes on through the rest of the game
// year as a player plays it, one session a game day: each session starts
// the program on the store the session before left, continues from the
// title ("つづきから"), plays the town to the next day, saves from the menu
// and quits with "ゲーム終了". Each is kept as its recording with its
// starting store (golden/second-road-year-N.bin) and the frames it was
// seen to open and save in (golden/second-road-year-N.txt); the store each
// leaves is the next one's starting store, and the last one's save is
// golden/second-road-year-save.bin.
//
// The first year's last session (10) meets the town's get-together with
// its new friends notice as the second year begins. The second year's
// sessions (from session 11 on, played by the second year's player below)
// go on the same way to the third year's start; the
// first year's last session still saves golden/second-road-year-save.bin,
// and the second year's last saves golden/second-road-second-year-save.bin.
// The confession and its answer come in the second year's last session
// but one (session 17); the third year's sessions (from session 19 on, the
// same player) go on to the wedding (session 21) and the third year's
// report (session 26), and into the fourth year: the cafe's met target
// that opens its hiring (session 30) and a job request answered with its
// interview (session 31), the older man's retirement at the fourth year's
// end (session 34), and in the fifth year a contest entered (session
// 35, and two in session 38); the last one kept saves
// golden/second-road-third-year-save.bin. (The couple lives in a house of
// two, so no baby comes on this road.) An invitation that asks where its
// guest is to come is answered with "決定" wherever the cursor stands.

// The date each session plays to (year, season, holiday), from session 3 on.
struct Leg {
  int32_t year, month, holiday;
};
const std::vector<Leg> kLegs = {{1, 0, 1}, {1, 1, 0}, {1, 1, 1}, {1, 2, 0}, {1, 2, 1}, {1, 3, 0}, {1, 3, 1}, {2, 0, 0}};
constexpr int32_t kFirstYearSession = 3;
// The second year's sessions, from session 11 on, to the third year's start.
const std::vector<Leg> kSecondYearLegs = {{2, 0, 1}, {2, 1, 0}, {2, 1, 1}, {2, 2, 0},
                                          {2, 2, 1}, {2, 3, 0}, {2, 3, 1}, {3, 0, 0}};
constexpr int32_t kSecondYearSession = kFirstYearSession + 8;
// The third year's, from session 19 on, to the fourth year's start.
const std::vector<Leg> kThirdYearLegs = {{3, 0, 1}, {3, 1, 0}, {3, 1, 1}, {3, 2, 0},
                                         {3, 2, 1}, {3, 3, 0}, {3, 3, 1}, {4, 0, 0}};
constexpr int32_t kThirdYearSession = kSecondYearSession + 8;
// The fourth year's, from session 27 on, to the fifth year's start.
const std::vector<Leg> kFourthYearLegs = {{4, 0, 1}, {4, 1, 0}, {4, 1, 1}, {4, 2, 0},
                                          {4, 2, 1}, {4, 3, 0}, {4, 3, 1}, {5, 0, 0}};
constexpr int32_t kFourthYearSession = kThirdYearSession + 8;
// The fifth year's, from session 35 on.
const std::vector<Leg> kFifthYearLegs = {{5, 0, 1}, {5, 1, 0}, {5, 1, 1}, {5, 2, 0},
                                         {5, 2, 1}, {5, 3, 0}, {5, 3, 1}, {6, 0, 0}};
constexpr int32_t kFifthYearSession = kFourthYearSession + 8;
// The first session whose player takes a shop's met growth target (the
// cafe's level 3 opens its hiring) and answers a job request.
constexpr int32_t kHiringSession = kFourthYearSession + 3;
Leg LegOf(int32_t session) {
  if (session >= kFifthYearSession) return kFifthYearLegs[static_cast<size_t>(session - kFifthYearSession)];
  if (session >= kFourthYearSession) return kFourthYearLegs[static_cast<size_t>(session - kFourthYearSession)];
  if (session >= kThirdYearSession) return kThirdYearLegs[static_cast<size_t>(session - kThirdYearSession)];
  return session < kSecondYearSession ? kLegs[static_cast<size_t>(session - kFirstYearSession)]
                                      : kSecondYearLegs[static_cast<size_t>(session - kSecondYearSession)];
}
constexpr int32_t kLastSession = kSecondYearSession + 7;
constexpr int32_t kLastThirdYearSession = kThirdYearSession + 7;
constexpr int32_t kLastFourthYearSession = kFourthYearSession + 7;
constexpr int32_t kLastFifthYearSession = kFifthYearSession + 7;
// A session that plays to a year's start sees the yearly report and the high score.
bool EndsAYear(int32_t session) { return LegOf(session).month == 0 && LegOf(session).holiday == 0; }

fs::path YearFile(int32_t session, const char* ext) { return Golden("year-" + std::to_string(session) + ext); }
bool Reached(const Leg& leg) {
  const AppData& d = AppData::GetInstance();
  return AppData::DateCode(d.GetYear(), d.GetMonth(), d.isHoliday() ? 1 : 0) >=
         AppData::DateCode(leg.year, leg.month, leg.holiday);
}

// What a session's recording saw: the menu saves' frames and each screen
// that stayed on top, at a frame it showed.
struct SessionFrames {
  std::vector<MenuSave> saves;
  std::map<int32_t, std::u16string> forms;
  std::map<int32_t, std::string> shots;  // frames kept as pictures by name (the README's)
};
SessionFrames ReadFrames(const fs::path& p) {
  SessionFrames f;
  std::ifstream in(p);
  for (std::string kind; in >> kind;) {
    if (kind == "save") {
      MenuSave s{};
      in >> s.from >> s.to;
      f.saves.push_back(s);
    } else if (kind == "shot") {
      int32_t at = 0;
      std::string name;
      in >> at >> name;
      f.shots[at] = name;
    } else {
      int32_t at = 0;
      std::string name;
      in >> at >> name;
      f.forms[at] = String::FromUtf8(name).OrEmpty();
    }
  }
  return f;
}

// The player of a later session: the title's continue, then the town
// played to the session's date as a player plays it (the applicants of a
// house in view chosen, a park and a town hall built once the money
// allows, the town hall tapped and its first mission started with
// "実施する", a resident's request opened from the house and the town
// meeting it proposes held with "開催する", the menu's new entries looked
// at, every notice, scene and report answered), the menu's save and
// "ゲーム終了".
class YearSessionPlayer {
 public:
  YearSessionPlayer(int32_t session, Leg leg, bool last) : session_(session), leg_(leg), last_(last) {}

  // The steps; `self` is the road player running them.
  std::vector<RoadPlayer::Step> Steps(RoadPlayer*& self, ActionReplay::Modes& guard, ByteArray& saved) {
    auto click = [&self](int32_t x, int32_t y) {
      return [&self, x, y] {
        self->Click(x, y);
        return true;
      };
    };
    auto area = [&self](int32_t value) { return [&self, value] { return self->ClickArea(value); }; };
    // clang-format off
    std::vector<RoadPlayer::Step> steps = {
        {"again", u"TitleForm", click(320, 340)},
        {"again-slot", u"SubFormSaveSlotSelectSub", click(313, 198)},
        {"continue", u"", click(320, 172)},
        {"town", u"GameForm",
         [this] {
           for (int32_t flag = 0; flag < Menu::FLAG::MAX; ++flag)
             if (Menu::IsUnlock(flag)) unlockedAtStart_ |= 1u << flag;
           achievementsAtStart_ = AchievementsOpen();
           return true;
         }},
        {"play", u"", [this, &self] { return Play(*self); }, true},
        {"save-menu", u"GameForm", click(605, 452)},
        {"save", u"MenuSub",
         [&self, &guard] {
           guard = ActionReplay::Mode();
           ActionReplay::SetMode(ActionReplay::Modes::None);
           self->Click(40, 452);
           return true;
         }},
        {"save-done", u"GameForm",
         [&saved, &guard] {
           saved = SavedRecord();
           ActionReplay::SetMode(guard);
           return true;
         }},
        {"end-menu", u"GameForm", click(605, 452)},
        {"end-column", u"MenuSub", area(kMenuButton | static_cast<int32_t>(B::MAIN_3))},
        {"end", u"MenuSub", area(kMenuButton | static_cast<int32_t>(B::TERMINATE_GAME))},
        {"end-yes", u"SubFormDialogSub", click(200, 360)},
        {"end-wait", u"", [] { return false; }, true},
    };
    // clang-format on
    return steps;
  }
  int32_t ReportsSeen() const { return reports_; }

 private:
  // One frame of the town's play, the top screen settled; true once the
  // session's date is reached with the town on top.
  bool Play(RoadPlayer& p) {
    ++frames_;
    const std::string top = TopName();
    if (top != lastTop_) lastTop_ = top, tries_ = 0;
    // An invitation that asks where its guest is to come ("招待したい場所を
    // 選んでください") takes the cell the cursor stands on with "決定"; an
    // action it broke into is dropped.
    if (top == "GameForm" && GameForm::current_ != nullptr && GameForm::current_->state_ == GameForm::STATE_INVITE) {
      script_.clear();
      if (frames_ % 40 == 0) {
        std::cout << "the invitation's place is decided" << std::endl;
        p.Click(318, 338);
      }
      return false;
    }
    // A started action goes on where its screen shows (the notices that
    // open between its screens are answered below).
    if (!script_.empty()) {
      if (++scriptWait_ > 600) {
        std::cout << "an action gave up at " << script_.front().on << " on " << top << std::endl;
        script_.clear();
      } else if (script_.front().on == top || script_.front().on == "?" ||
                 (script_.front().on == "*" && top != "GameForm" && top != "MenuSub" &&
                  !kClosers.count(String::FromUtf8(top).OrEmpty()))) {
        if (script_.front().act(p)) {
          if (abort_) script_.clear(), abort_ = false;
          if (!script_.empty()) script_.pop_front();
          scriptWait_ = 0;
        }
        return false;
      }
    }
    if (top == "GameForm") {
      leaving_ = false;
      // (the year's last session waits for the report and the high score,
      // at most 2,000 frames past its date)
      if (Reached(leg_) && p.On() >= 60 && script_.empty() && (!last_ || highScoreClosed_ || ++pastDate_ > 2000))
        return true;
      if (!script_.empty()) return false;
      if (TapWaitingHouse(p)) return false;
      if (session_ >= kSecondYearSession && p.On() >= 60 && StartSecondYear(p)) return false;
      if (session_ >= kHiringSession && p.On() >= 60 && TapMetTarget(p)) return false;
      if (session_ >= kFifthYearSession && p.On() >= 60 && OpenContest(p)) return false;
      if (p.On() >= 60 && OpenRequest()) return false;
      if (p.On() >= 60 && TapTownHall()) return false;
      if (!Reached(leg_) && p.On() >= 60 && StartFacility()) return false;
      if (p.On() >= 60 && StartMenuLooks()) return false;
      if (!Reached(leg_) && p.On() >= 60 && StartHouse()) return false;
      // From the session whose view first stood on the coast on, the view
      // is dragged to a house with applicants, or to a bare lot by a road.
      if (session_ >= kDragSession && p.On() >= 60 && DragToWork(p)) return false;
      if (!Reached(leg_) && p.On() >= 60 && session_ == kShopSession && StartShop()) return false;
      if (!Reached(leg_) && p.On() >= 60 && session_ == kItemSession && StartItemUse()) return false;
      return false;
    }
    ++tries_;
    if (top == "SubFormYearlyEventSub" || top == "SubFormHighScoreSub") {
      if (top == "SubFormHighScoreSub") highScoreClosed_ = true;
      if (top == "SubFormYearlyEventSub" && tries_ == 1) ++reports_;
      p.Click(40, 240);
      return false;
    }
    if (session_ >= kSecondYearSession && AnswerSecondYear(p, top)) return false;
    if (AnswerRequestScreen(p, top)) return false;
    if (AnswerTownEvent(p, top)) return false;
    if (top == "SubFormPreCitizenListSub") {
      p.Click(250, 100);
      return false;
    }
    if (top == "SubFormGetRentMoneySub") {
      p.Click(605, 452);
      return false;
    }
    if (const auto c = kClosers.find(String::FromUtf8(top).OrEmpty()); c != kClosers.end()) {
      p.Click(c->second.first, c->second.second);
      return false;
    }
    // Any other screen: a tap on its middle, then its "戻る", its "OK", a
    // reward's "受け取る" and a "戻る" at the left, in turn.
    static const std::pair<int32_t, int32_t> kTries[] = {{320, 240}, {605, 452}, {320, 360}, {318, 313}, {25, 452}};
    const auto& t = kTries[(tries_ - 1) % 5];
    std::cout << "unknown screen " << top << " tapped at " << t.first << "," << t.second << std::endl;
    p.Click(t.first, t.second);
    return false;
  }
  // A house in the view with a visitor waiting: tapped (the first tap
  // chooses it, the second opens its applicants); a house tapped four
  // times without its list is passed by.
  bool TapWaitingHouse(RoadPlayer& p) {
    const GameForm* town = GameForm::current_;
    if (town == nullptr || town->map_ == nullptr) return false;
    for (const auto& b : Map::GetAllBuildingList(false)) {
      auto house = std::dynamic_pointer_cast<MapBuilding>(b);
      if (!house || !house->pos_ || house->preCitizenList_.empty()) continue;
      const int64_t key = static_cast<int64_t>(house->pos_->X) * 1000 + house->pos_->Y;
      if (taps_[key] >= 4) continue;
      const auto [x, y] = OnScreen(*house->pos_);
      if (!InView(x, y)) continue;
      ++taps_[key];
      std::cout << "the applicants' house at " << house->pos_->X << "," << house->pos_->Y << " tapped at " << x << ","
                << y << std::endl;
      p.Click(x, y);
      return true;
    }
    return false;
  }

  // One screen's part of an action: done once `act` answers true.
  struct Action {
    std::string on;  // its screen ("*": any screen but the town, the menu and the notices; "?": any)
    std::function<bool(RoadPlayer&)> act;
  };
  // A small empty house placed from the build menu when the money allows
  // (one a session): "メニュー", "建築", the first house of its list chosen
  // and decided, a bare lot beside a road in the view tapped (the view
  // slides to it) and tapped again, "はい", and "戻る" out of the placement.
  bool StartHouse() {
    if (housesStarted_ >= (session_ >= kDragSession ? 3 : 1) || HallWanted()) return false;
    auto model = ChipModel::GetInstance(kSmallEmptyHouse);
    if (!model || model->GetBuildType() == ChipModel::BUILD_TYPE::NONE) return false;
    if (model->GetBuildType() == ChipModel::BUILD_TYPE::BUILD_COST &&
        AppData::GetInstance().GetMoney() < static_cast<int64_t>(model->GetBuildCost()) * 2)
      return false;
    // (the view's lots looked over at most once every 300 frames)
    if (!host_ || (lotLookedAt_ >= 0 && frames_ < lotLookedAt_ + 300)) return false;
    lotLookedAt_ = frames_;
    const auto lot = LotFacingARoad(ChipModelData::GetData(kSmallEmptyHouse), true, TriedLots());
    if (!lot) {
      wantLot_ = true;
      return false;
    }
    wantLot_ = false;
    ++housesStarted_;
    lot_ = *lot;
    placeSize_ = ChipModelData::GetData(kSmallEmptyHouse).size_;
    triedLots_.insert(LotKey(lot_));
    std::cout << "a house is placed at " << lot_.X << "," << lot_.Y << " with money "
              << AppData::GetInstance().GetMoney() << std::endl;
    // clang-format off
    script_ = {
        {"GameForm", ClickAt(605, 452)},
        {"MenuSub", ClickAt(60, 22)},
        // (the houses' tab pointed at first: the menu keeps the tab last shown)
        {"*", [](RoadPlayer& p) { return BuildMenuTab(p, 0); }},
        {"*", ClickAt(200, 200)},
        {"*", ClickAt(200, 200)},
    };
    // clang-format on
    PlaceOnTheLot();
    scriptWait_ = 0;
    return true;
  }
  // The placement's end, a house's or a facility's: the lot tapped (the view
  // slides to it) and tapped again, "本当によろしいですか？" answered "はい" when
  // the placement asks, and the town's "戻る" once the building stands.
  //
  // From the third year on (and from session 10 on, since the first year's
  // last session, played anew when the town's events came, put a house over
  // a resident's) the second tap is made once the cursor stands on
  // the lot (a first tap on a lot under "決定" was taken for the decision at
  // the cell the cursor stood on: a hall put with no way to a road, a house
  // put over that hall), and the lot tapped again, three times at most,
  // while it does not; the question (the cell holds a building, which would
  // be replaced) is answered "はい" only with the cursor on the lot, else
  // "いいえ", and waited for a while, as it opens some frames after the tap.
  void PlaceOnTheLot() {
    auto tapTheLot = [this](RoadPlayer& p) {
      const auto [x, y] = Centre(lot_);
      p.Click(x, y);
      return true;
    };
    script_.push_back({"GameForm", tapTheLot});
    if (!Careful()) {
      script_.push_back({"GameForm", tapTheLot});
      script_.push_back({"?", [](RoadPlayer& p) {
                           if (TopName() == "SubFormDialogSub") p.Click(200, 365);
                           return true;
                         }});
      script_.push_back({"GameForm", ClickAt(605, 452)});
      return;
    }
    placeTaps_ = 0, placeWait_ = 0;
    script_.push_back({"?", [this, tapTheLot](RoadPlayer& p) {
                         if (TopName() == "SubFormDialogSub") return AnswerPlacement(p);
                         if (TopName() != "GameForm") return false;
                         const bool on = GameForm::current_->curCelPos_.Equals(lot_);
                         if (!on && ++placeTaps_ > 3) {
                           std::cout << "the cursor does not come to the lot" << std::endl;
                           return true;
                         }
                         tapTheLot(p);
                         return on;
                       }});
    script_.push_back({"?", [this](RoadPlayer& p) {
                         if (TopName() == "SubFormDialogSub") return AnswerPlacement(p);
                         return ++placeWait_ > 40;
                       }});
    script_.push_back({"GameForm", ClickAt(605, 452)});
  }
  // The placement's question: "はい" with the cursor on the lot, else "いいえ"
  // (and "いいえ" where a building it would cover is someone's home: a lot
  // that looks bare may lie under a bigger house's corner).
  bool AnswerPlacement(RoadPlayer& p) const {
    const GameForm& t = *GameForm::current_;
    bool someonesHome = false;
    for (const auto& b : t.map_->GetBuildingList(t.curCelPos_, placeSize_))
      someonesHome = someonesHome || !b->citizenList_.empty();
    const bool on = t.curCelPos_.Equals(lot_) && !someonesHome;
    std::cout << "the placement's question is answered " << (on ? "yes" : "no") << std::endl;
    p.Click(on ? 200 : 440, 365);
    return true;
  }

 public:
  void SetHost(platform::SdlHost* host) { host_ = host; }

 private:
  static constexpr int32_t kSmallEmptyHouse = 1002;
  // The facilities built once along the year when the money allows: a park
  // among the houses (the residents near it date there) and a town hall
  // (its missions, and the owners' deals it brings).
  static constexpr int32_t kPark = 3002, kTownHall = 3001, kWeddingHall = 3003;
  // An engaged couple and no wedding hall yet: the hall is built (and the
  // money kept for it, no house started) so that the couple can marry.
  // (from the third year on a hall counts once it has a way to a road: one
  // put where it has none never opens)
  bool HallWanted() const { return !Map::GetAllCoupleList().empty() && !HallStanding(); }
  bool HallStanding() const {
    if (session_ < kThirdYearSession) return Standing(kWeddingHall) != nullptr;
    for (const auto& b : Map::GetAllBuildingList(false)) {
      auto hall = std::dynamic_pointer_cast<MapBuilding>(b);
      if (hall && hall->pos_ && hall->modelData_ && hall->modelData_->id_ == kWeddingHall &&
          GameForm::current_->map_->HasWay(*hall))
        return true;
    }
    return false;
  }
  static std::shared_ptr<MapBuilding> Standing(int32_t model, bool built = false) {
    for (const auto& b : Map::GetAllBuildingList(built)) {
      auto building = std::dynamic_pointer_cast<MapBuilding>(b);
      if (building && building->pos_ && building->modelData_ && building->modelData_->id_ == model) return building;
    }
    return nullptr;
  }
  // The build menu's tab `t` pointed at (the pointer over a tab shows it).
  static bool BuildMenuTab(RoadPlayer& p, int32_t t) {
    auto* menu = dynamic_cast<SubFormChipModelListSub*>(TopForm());
    if (!menu || !menu->HasElem(15)) return false;
    const auto& e = menu->Elem(15);
    const int32_t k = 640 / surface::GameView::GetInstance()->GetGameWidth();
    p.Click((e.x + 111 * 2 * (2 * t + 1) / 8) * k, (e.y - 11) * k);
    return true;
  }
  // One facility placed from the build menu's facilities tab: the tab
  // pointed at, the facility's cell clicked twice (chosen, then decided),
  // and the lot tapped as a house's is.
  bool StartFacility() {
    if (facilityStarted_ || housesStarted_ > 0) return false;
    std::vector<int32_t> models = {kPark, kTownHall};
    if (HallWanted()) models.push_back(kWeddingHall);
    for (int32_t model : models) {
      if (model == kWeddingHall ? HallStanding() : Standing(model) != nullptr) continue;
      auto m = ChipModel::GetInstance(model);
      if (!m || m->GetBuildType() != ChipModel::BUILD_TYPE::BUILD_COST) return false;
      if (AppData::GetInstance().GetMoney() < static_cast<int64_t>(m->GetBuildCost()) + 120) return false;
      if (!host_ || (lotLookedAt_ >= 0 && frames_ < lotLookedAt_ + 300)) return false;
      lotLookedAt_ = frames_;
      const auto lot = LotFacingARoad(ChipModelData::GetData(model), true, TriedLots());
      if (!lot) {
        wantLot_ = true;
        return false;
      }
      wantLot_ = false;
      facilityStarted_ = true;
      lot_ = *lot;
      placeSize_ = ChipModelData::GetData(model).size_;
      triedLots_.insert(LotKey(lot_));
      std::cout << "facility " << model << " is placed at " << lot_.X << "," << lot_.Y << " with money "
                << AppData::GetInstance().GetMoney() << std::endl;
      // The facility's cell, clicked (none among the first eight: not yet).
      auto cell = [model](RoadPlayer& p) {
        auto* menu = dynamic_cast<SubFormChipModelListSub*>(TopForm());
        if (!menu || !menu->HasElem(15) || menu->tab_ != 2) return false;
        const auto& e = menu->Elem(15);
        const int32_t k = 640 / surface::GameView::GetInstance()->GetGameWidth();
        const auto& entries = menu->structChipModelList_[2];
        for (size_t i = 0; i < entries.size() && i < 8; ++i)
          if (entries[i].chipModel_ && entries[i].chipModel_->data_ && entries[i].chipModel_->data_->id_ == model) {
            p.Click((e.x + 111 * static_cast<int32_t>(i % 2) + 55) * k,
                    (e.y + 47 * static_cast<int32_t>(i / 2) + 23) * k);
            return true;
          }
        return false;
      };
      // clang-format off
      script_ = {
          {"GameForm", ClickAt(605, 452)},
          {"MenuSub", ClickAt(60, 22)},
          {"SubFormChipModelListSub", [](RoadPlayer& p) { return BuildMenuTab(p, 2); }},
          {"SubFormChipModelListSub", cell},
          // (a click on the row in focus decides it at once: the town is on top)
          {"?", [cell](RoadPlayer& p) { return TopName() != "SubFormChipModelListSub" || cell(p); }},
      };
      // clang-format on
      PlaceOnTheLot();
      scriptWait_ = 0;
      return true;
    }
    return false;
  }
  // The town hall, once it stands and is in view, tapped once a session
  // (a first tap chooses it, a second opens its missions).
  bool TapTownHall() {
    if (hallTapped_ >= 2) return false;
    const auto hall = Standing(kTownHall, true);
    if (!hall) return false;
    const auto [x, y] = OnScreen(*hall->pos_);
    if (!InView(x, y)) return false;
    ++hallTapped_;
    std::cout << "the town hall is tapped" << std::endl;
    script_ = {{"GameForm", [x = x, y = y](RoadPlayer& p) {
                  p.Click(x, y);
                  return true;
                }}};
    scriptWait_ = 0;
    return true;
  }
  // A resident with a request whose house is in view: the house opened
  // (tapped until its screen shows) and the resident's row clicked, which
  // opens the requests; once a session.
  bool OpenRequest() {
    if (requestsOpened_ >= 1) return false;
    for (const auto& b : Map::GetAllBuildingList(true)) {
      auto house = std::dynamic_pointer_cast<MapBuilding>(b);
      if (!house || !house->pos_ || !house->IsHouse()) continue;
      std::shared_ptr<Citizen> c;
      for (const auto& r : house->citizenList_)
        if (r && r->hasRequest_ && !c) c = r;
      if (!c) continue;
      const auto [x, y] = OnScreen(*house->pos_);
      if (!InView(x, y)) continue;
      ++requestsOpened_;
      const String id = c->id_;
      std::cout << "the request of " << String(c->id_).ToUtf8() << " is opened" << std::endl;
      script_ = {
          {"GameForm",
           [x = x, y = y](RoadPlayer& p) {
             p.Click(x, y);
             return true;
           }},
          {"?",
           [x = x, y = y](RoadPlayer& p) {
             if (TopName() == "SubFormHouseSub") return true;
             if (TopName() == "GameForm") p.Click(x, y);
             return false;
           }},
          {"SubFormHouseSub",
           [id](RoadPlayer& p) {
             auto* h = dynamic_cast<SubFormHouseSub*>(TopForm());
             if (!h) return false;
             for (size_t i = 0; i < h->citizenList_.size(); ++i)
               if (h->citizenList_[i] && h->citizenList_[i]->id_ == id)
                 return p.ClickArea(surface::GameView::VALUE_SELECT | static_cast<int32_t>(i));
             p.Click(605, 452);
             return true;
           }},
      };
      scriptWait_ = 0;
      return true;
    }
    return false;
  }
  // From the menu once in the chain: the building lists and the town
  // information (the first year session); the town rank, the share
  // prices, the missions and the request list in the session each opens.
  bool StartMenuLooks() {
    struct Entry {
      B column, entry;
      int32_t flag;
    };
    // clang-format off
    const Entry entries[] = {
        {B::MAIN_1, B::TOWN_RANK, Menu::FLAG::TOWN_RANK},
        {B::MAIN_4, B::STOCK_PRICE, Menu::FLAG::STOCK_PRICE},
        {B::MAIN_1, B::MISSION, Menu::FLAG::MISSION},
        {B::MAIN_1, B::REQUEST, Menu::FLAG::CITIZEN_REQUEST_LIST},
        {B::MAIN_2, B::BUILDING_LIST, Menu::FLAG::NONE},
        {B::MAIN_2, B::TOWN_INFO, Menu::FLAG::NONE},
        {B::MAIN_2, B::RETIRE_LIST, Menu::FLAG::RETIRE_LIST},
        {B::MAIN_2, B::REBUILDING_LIST, Menu::FLAG::REBUILDING_LIST},
        // (the town rank's entry once it shows the achievements)
        {B::MAIN_1, B::TOWN_RANK, kAchievementsLook},
    };
    // clang-format on
    for (size_t i = 0; i < std::size(entries); ++i) {
      const Entry& e = entries[i];
      if (looked_ & (1u << i)) continue;
      // (an entry unlocked before the session began was looked at then)
      if (e.flag == kAchievementsLook  ? !AchievementsOpen() || achievementsAtStart_
          : e.flag == Menu::FLAG::NONE ? session_ != kFirstYearSession
                                       : !Menu::IsUnlock(e.flag) || (unlockedAtStart_ & (1u << e.flag)))
        continue;
      looked_ |= 1u << i;
      std::cout << "the menu's entry " << static_cast<int32_t>(e.entry) << " is looked at" << std::endl;
      script_ = {{"GameForm", ClickAt(605, 452)}, {"MenuSub", MenuEntry(e.column)}, {"MenuSub", MenuEntry(e.entry)}};
      scriptWait_ = 0;
      return true;
    }
    return false;
  }
  // The menu looks' mark for the achievements (no menu flag opens them:
  // the town rank's entry shows them once an event has opened them).
  static constexpr int32_t kAchievementsLook = -2;
  static bool AchievementsOpen() { return AppData::GetInstance().SaveI(AppData::SAVEI_UNLOCK_ACHIEVEMENT) == 1; }
  // The screens the town's own events open, each after its talk, answered
  // as a player does; false: not one of them. The invitation's result and
  // the land-price ranking's count are watched to their end and tapped
  // on; the new friends, the ranking's tiers and the flower campaign's
  // start notice are read and left by "戻る"; the trading ship's point and
  // item sales are left without buying or selling ("戻る", and "はい" to
  // the question whether to leave), and so is the review request.
  bool AnswerTownEvent(RoadPlayer& p, const std::string& top) {
    if (leaving_ && top == "SubFormDialogSub") {
      leaving_ = false;
      std::cout << "the question whether to leave is answered yes" << std::endl;
      p.Click(200, 365);
      return true;
    }
    if (top == "SubFormInviteResultSub" || top == "SubFormRankingSub") {
      if (tries_ < 60) return true;
      p.Click(320, 240);
      return true;
    }
    static const std::set<std::string> kRead = {
        "SubFormNewFriendListSub",     "SubFormRankingListSub",    "SubFormTownRevitalizationExecuteSub",
        "SubFormCitizenRetireListSub", "SubFormRebuildingListSub",
    };
    static const std::set<std::string> kLeft = {"SubFormPtsPurchaseSub", "SubFormPurchaseItemListSub",
                                                "SubFormReviewSub"};
    const bool read = kRead.count(top) > 0, left = kLeft.count(top) > 0;
    if (!read && !left) return false;
    if (tries_ < (read ? 40 : 20)) return true;
    // (the screens put their "戻る" on the left or on the right)
    leaving_ = left;
    const bool atLeft = leaveClicks_++ % 2 == 0;
    std::cout << top << " is left by its " << (atLeft ? "left" : "right") << " key" << std::endl;
    p.Click(atLeft ? 25 : 605, 452);
    return true;
  }
  // The screens of the requests, the town hall and the looks from the
  // menu, answered as a player does; false: not one of them.
  bool AnswerRequestScreen(RoadPlayer& p, const std::string& top) {
    // Looked at a while, then left by "戻る".
    static const std::set<std::string> kLooks = {
        "SubFormTownInfoSub",    "SubFormBuildingTypeListSub", "SubFormTownRankSub",
        "SubFormAchievementSub", "SubFormStockPriceListSub",   "SubFormHouseSub",
        "SubFormCitizenInfoSub", "SubFormRecruitListSub",      "SubFormBuildingListSub",
    };
    if (kLooks.count(top)) {
      p.Click(605, 452);
      return true;
    }
    // A list: on its first showing in the session its first row clicked
    // (a row not yet chosen takes a second click), later it is left.
    if (top == "SubFormCitizenRequestListSub" || top == "SubFormAllCitizenRequestListSub" ||
        top == "SubFormFriendListSub" || top == "SubFormMissionTopSub" || top == "SubFormMissionListSub") {
      // (clicked once the list has settled: a run drawn as the shipped
      // build shows its rows some frames later than the development build)
      if (tries_ == 1) ++shown_[top], listClicks_ = 0;
      const bool first = shown_[top] == 1;
      if (first && tries_ < kListSettled) return true;
      // (the first row's own touch area while it has one, else the top of
      // the list's area)
      auto row = AreaCentre(kRowArea);
      if (!row) row = TallestAreaFirstRow();
      if (first && listClicks_ < 2 && row)
        std::cout << top << "'s first row clicked at " << row->first << "," << row->second << std::endl;
      if (first && listClicks_ < 2 && row && row->first > 90 && row->first < 550 && row->second > 50 &&
          row->second < 440) {
        ++listClicks_;
        p.Click(row->first, row->second);
      } else {
        p.Click(605, 452);
      }
      return true;
    }
    // The proposal of a meeting and a mission: once settled, its key
    // "開催する" (hold) or "実施する" (start) clicked on its first showing;
    // left by "戻る" when it stays (the money or the participants fall
    // short) or shows again.
    if (top == "SubFormTownMeetingInfoSub" || top == "SubFormMissionSub") {
      if (tries_ == 1) ++shown_[top], keyClicked_ = false;
      if (shown_[top] == 1 && !keyClicked_) {
        if (tries_ < kListSettled) return true;
        keyClicked_ = true;
        if (p.ClickArea(kKeyArea | 1)) {
          std::cout << (top == "SubFormMissionSub" ? "the mission is started" : "the meeting is held") << std::endl;
          return true;
        }
      }
      p.Click(605, 452);
      return true;
    }
    // A contest's entry and a confession's setup: looked at and left.
    if (top == "SubFormContestTopSub" || top == "SubFormProposeTopSub") {
      p.Click(605, 452);
      return true;
    }
    // The scenes that follow, tapped through.
    static const std::set<std::string> kScenes = {
        "SubFormTownMeetingExecuteSub", "SubFormTownMeetingResultSub", "SubFormContestExecutedSub",
        "SubFormContestResultSub",      "SubFormProposeSub",           "SubFormMissionCompleteSub",
    };
    if (kScenes.count(top)) {
      p.Click(320, 300);
      return true;
    }
    return false;
  }
  // The sessions that visit the shop and use an item on a resident.
  static constexpr int32_t kShopSession = 5, kItemSession = 6;
  // The first session whose player drags the view.
  static constexpr int32_t kDragSession = 5;

  static std::function<bool(RoadPlayer&)> ClickAt(int32_t x, int32_t y) {
    return [x, y](RoadPlayer& p) {
      p.Click(x, y);
      return true;
    };
  }
  static std::function<bool(RoadPlayer&)> ClickOn(int32_t value) {
    return [value](RoadPlayer& p) { return p.ClickArea(value); };
  }
  static std::function<bool(RoadPlayer&)> MenuEntry(B entry) {
    return ClickOn(kMenuButton | static_cast<int32_t>(entry));
  }
  // An item's use on a resident after the roster: with more than one held,
  // the count picker asks how many (one, and its use button); then the use
  // shown to its end and tapped away.
  static std::function<bool(RoadPlayer&)> CountOfOne() {
    return [](RoadPlayer& p) {
      if (TopName() == "SubFormUseItemCitizenSub") return true;
      if (TopName() != "SubFormPurchaseItemSelectSub") return false;
      return p.ClickArea(surface::GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::_2));
    };
  }
  static std::function<bool(RoadPlayer&)> UseShown() {
    return [](RoadPlayer& p) {
      auto* s = dynamic_cast<SubFormUseItemCitizenSub*>(TopForm());
      if (!s || !s->isFixed_) return false;
      p.Click(320, 240);
      return true;
    };
  }
  // The shop once a session: "メニュー", its column, "ショップ", the first
  // row of the day's line-up clicked (bought when the points allow), "戻る".
  bool StartShop() {
    if (shopStarted_ || !Menu::IsUnlock(Menu::FLAG::SHOP)) return false;
    shopStarted_ = true;
    std::cout << "the shop is visited" << std::endl;
    // clang-format off
    script_ = {
        {"GameForm", ClickAt(605, 452)},
        {"MenuSub", MenuEntry(B::MAIN_4)},
        {"MenuSub", MenuEntry(B::SHOP)},
        {"SubFormShopSub", ClickOn(0x20000 | 0)},
        {"?", [](RoadPlayer& p) {
           if (TopName() != "SubFormShopSub") p.Click(320, 240);
           return TopName() == "SubFormShopSub";
         }},
        {"SubFormShopSub", ClickAt(605, 452)},
    };
    // clang-format on
    scriptWait_ = 0;
    return true;
  }
  // A resident's item used once a session: "メニュー", its column,
  // "アイテム一覧", the resident tab, the first item's row, the first
  // resident of the roster it opens; the use shown to its end and closed
  // by a tap; "戻る" out of the inventory.
  bool StartItemUse() {
    if (itemStarted_) return false;
    itemStarted_ = true;
    std::cout << "an item is used" << std::endl;
    // clang-format off
    script_ = {
        {"GameForm", ClickAt(605, 452)},
        {"MenuSub", MenuEntry(B::MAIN_1)},
        {"MenuSub", MenuEntry(B::ITEM_LIST)},
        {"SubFormItemListSub", ClickOn(0x20000 | SubFormItemListSub::CITIZEN)},
        {"SubFormItemListSub",
         [](RoadPlayer& p) {
           const auto row = TallestAreaFirstRow();
           if (row) p.Click(row->first, row->second);
           return true;
         }},
        {"?",
         [this](RoadPlayer& p) {
           if (TopName() == "SubFormCitizenListSub") return p.ClickArea(0x20000 | 0);
           // The row chosen by the first click, opened by the next.
           if (TopName() == "SubFormItemListSub" && ++rowClicks_ < 3) {
             if (const auto row = TallestAreaFirstRow()) p.Click(row->first, row->second);
             return false;
           }
           // No resident's item held: "戻る" out of the inventory.
           std::cout << "no resident's item to use: " << TopName() << std::endl;
           p.Click(605, 452);
           abort_ = true;
           return true;
         }},
        {"?", CountOfOne()},
        {"SubFormUseItemCitizenSub", UseShown()},
        {"SubFormItemListSub", ClickAt(605, 452)},
    };
    // clang-format on
    scriptWait_ = 0;
    return true;
  }
  // The bare lot of a 1-cell building in the view whose front, as placed,
  // reaches a road.
  static std::pair<int32_t, int32_t> Centre(const POS& p) {
    const GameForm* town = GameForm::current_;
    const MapChip& c = town->map_->GetChip(p.X, p.Y);
    return {(c.GetCenterX() - town->camX_) * 640 / town->GetGameWidth(),
            (c.GetCenterY() - c.GetDrawZ() - town->camY_) * 480 / town->GetGameHeight()};
  }
  // A drag that brings the cell `p` towards the view's middle (at most
  // 280 by 200 pixels a drag).
  static void DragTowards(RoadPlayer& r, const POS& p) {
    const auto [x, y] = OnScreen(p);
    const int32_t dx = std::clamp(320 - x, -280, 280), dy = std::clamp(265 - y, -200, 200);
    r.Drag(320 - dx / 2, 265 - dy / 2, 320 + dx / 2, 265 + dy / 2);
  }
  // A house with applicants out of view, else (when a house is wanted and
  // no lot is in view) the nearest bare lot facing a road: the view
  // dragged towards it, one drag every 60 frames, 40 a session at most.
  bool DragToWork(RoadPlayer& p) {
    if (drags_ >= 40 || frames_ < dragLookedAt_ + 60) return false;
    const GameForm* town = GameForm::current_;
    if (town == nullptr || town->map_ == nullptr) return false;
    for (const auto& b : Map::GetAllBuildingList(false)) {
      auto house = std::dynamic_pointer_cast<MapBuilding>(b);
      if (!house || !house->pos_ || house->preCitizenList_.empty()) continue;
      if (taps_[static_cast<int64_t>(house->pos_->X) * 1000 + house->pos_->Y] >= 4) continue;
      ++drags_, dragLookedAt_ = frames_;
      std::cout << "the view is dragged to the applicants at " << house->pos_->X << "," << house->pos_->Y << " from "
                << OnScreen(*house->pos_).first << "," << OnScreen(*house->pos_).second << std::endl;
      DragTowards(p, *house->pos_);
      return true;
    }
    if (!wantLot_ || Reached(leg_)) return false;
    const auto lot = LotFacingARoad(ChipModelData::GetData(kSmallEmptyHouse), false, TriedLots());
    if (!lot) return false;
    ++drags_, dragLookedAt_ = frames_;
    // (the lot is looked for again once the view has come to it)
    lotLookedAt_ = -1;
    std::cout << "the view is dragged to the lot at " << lot->X << "," << lot->Y << std::endl;
    DragTowards(p, *lot);
    return true;
  }
  // The lots a placement was tried on this session, passed by after (from
  // the third year on: a placement the town refuses, its lot without a way
  // to it, was tried again and again on the same lot).
  const std::set<int64_t>* TriedLots() const { return Careful() ? &triedLots_ : nullptr; }
  // The sessions that place with care (see PlaceOnTheLot).
  static constexpr int32_t kCarefulSession = 10;
  static constexpr int32_t kHomesKeptSession = 17;
  bool Careful() const { return session_ >= kCarefulSession; }
  static int64_t LotKey(const POS& p) { return static_cast<int64_t>(p.X) * 1000 + p.Y; }
  // (from the third year on a lot in view under the placement's "決定"
  // is passed by: a tap there decides at the cursor's cell)
  std::optional<POS> LotFacingARoad(const ChipModelData& model, bool inView, const std::set<int64_t>* skip) const {
    const bool clearOfKeys = Careful();
    const GameForm& t = *GameForm::current_;
    const Map& map = *t.map_;
    // The bare cells well inside the view, nearest its middle first.
    std::vector<std::pair<int32_t, POS>> found;
    for (int32_t y = 0; y < map.GetHeightNum(); ++y)
      for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
        if (!BareFootprint(map, x, y, 0) || (skip && skip->count(LotKey(POS(x, y))))) continue;
        const auto [px, py] = Centre(POS(x, y));
        if (inView && (px < 120 || px > 520 || py < 170 || py > 390)) continue;
        if (inView && clearOfKeys && px > 240 && px < 400 && py > 290) continue;
        found.emplace_back(std::abs(px - 320) + std::abs(py - 270), POS(x, y));
      }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [d, lot] : found) {
      // (from the session the wedding hall is first wanted on, a lot whose
      // placement would cover someone's home is passed by: the hall asked
      // again and again for the same lot under a house's corner)
      if (session_ >= kHomesKeptSession) {
        bool someonesHome = false;
        for (const auto& b : t.map_->GetBuildingList(lot, model.size_))
          someonesHome = someonesHome || !b->citizenList_.empty();
        if (someonesHome) continue;
      }
      const MapChip& chip = map.GetChip(lot.X, lot.Y);
      for (const auto& f : map.GetFrontPosList(chip, model, MapChipBase::GetDirect(t.buildFlip_, t.buildTurn_), false))
        if (map.CheckLot(f.X, f.Y) && map.CheckFrontPos(chip, f.X, f.Y)) return lot;
    }
    return std::nullopt;
  }

  std::deque<Action> script_;
  int32_t scriptWait_ = 0, housesStarted_ = 0, pastDate_ = 0, frames_ = 0, lotLookedAt_ = -1, session_;
  bool shopStarted_ = false, itemStarted_ = false, abort_ = false, wantLot_ = false;
  int32_t drags_ = 0, dragLookedAt_ = -100;
  int32_t rowClicks_ = 0;
  POS lot_{0, 0};
  std::set<int64_t> triedLots_;
  int32_t placeWait_ = 0, placeTaps_ = 0, placeSize_ = 1;
  platform::SdlHost* host_ = nullptr;
  Leg leg_;
  bool last_;
  bool highScoreClosed_ = false;
  int32_t reports_ = 0, tries_ = 0;
  std::string lastTop_;
  std::map<int64_t, int32_t> taps_;
  bool facilityStarted_ = false;
  int32_t listClicks_ = 0;
  static constexpr int32_t kListSettled = 40;
  // A key's touch area (the key's id with this bit).
  static constexpr int32_t kKeyArea = 0x10000;
  // A list's first row's touch area.
  static constexpr int32_t kRowArea = 0x20000;
  // How often each list, proposal and mission screen has shown this session.
  std::map<std::string, int32_t> shown_;
  bool keyClicked_ = false;
  int32_t hallTapped_ = 0, requestsOpened_ = 0;
  uint32_t looked_ = 0, unlockedAtStart_ = 0;
  bool achievementsAtStart_ = false;
  // A sale or the review left by "戻る": its question is answered "はい".
  bool leaving_ = false;
  int32_t leaveClicks_ = 0;

  // The second year's player (see below the class).
  bool StartSecondYear(RoadPlayer& p);
  bool AnswerSecondYear(RoadPlayer& p, const std::string& top);
  bool ChooseApplicants(RoadPlayer& p);
  bool OpenConfession(RoadPlayer& p);
  bool ViewToThePark(RoadPlayer& p);
  bool HouseAffordable() const;
  bool AnswerOwnerDeal(RoadPlayer& p, const std::string& top);
  bool TradeShares(RoadPlayer& p, const std::string& top);
  bool AnswerFriendsMission(RoadPlayer& p, const std::string& top);
  bool StartLetterUse();
  bool AnswerWedding(RoadPlayer& p, const std::string& top);
  bool TapMetTarget(RoadPlayer& p);
  bool AnswerJob(RoadPlayer& p, const std::string& top);
  bool OpenContest(RoadPlayer& p);
  // The requests opened for a contest this session, the clicks on the
  // list's first row and the drags towards its resident's house.
  int32_t contestOpened_ = 0, contestClicks_ = 0, contestDrags_ = 0;
  bool contestWanted_ = false;
  // The taps on facilities for their met targets this session; the job
  // list's row clicks, the interview's question still to answer and the
  // interview held (once a session).
  int32_t targetsTapped_ = 0, targetDrags_ = 0, jobClicks_ = 0;
  bool interviewing_ = false, interviewed_ = false;
  // The registration's clicks (the bride's family name, the groom's house,
  // "決定") and its question still to answer.
  int32_t registrationClicks_ = 0;
  bool registering_ = false;
  // The friends' mission's clicks on the town hall's tab and its row, and
  // the friendship letters used this session.
  int32_t missionClicks_ = 0, lettersUsed_ = 0;
  String letterFor_;
  // The owner deal's appeals (their turn and the clicks on the one due),
  // and the share trade's clicks.
  int32_t appealTurn_ = 0, appealClicks_ = 0, appealsSeen_ = 0, ownerRowClicks_ = 0, tradeClicks_ = 0;
  bool dealing_ = false, traded_ = false;
  // The confession being answered: 0 none, 1 its request list open, 2 its
  // friend list, 3 decided.
  int32_t wish_ = 0, wishClicks_ = 0, wishesOpened_ = 0, wishDrags_ = 0, parkDrags_ = 0, movedAt_ = -100;
  // The second try's clicks on its motion list.
  int32_t motionClicks_ = 0;
};

// ---- the second year's player ----
//
// From the second year's first session on, the player works towards the
// town's families: of a house's applicants it takes a group with a woman
// while the town's single women are fewer than its single men (a couple
// first), builds its houses near the park (the residents living near it
// meet there and grow fond of each other), and answers a resident's wish to
// confess: the house opened, the wish chosen from the resident's requests,
// the friend it likes best chosen, the setup decided ("決定") and the scene
// tapped through. A contest's entry is left by "出発" (its fee paid).
bool YearSessionPlayer::StartSecondYear(RoadPlayer& p) {
  if (OpenConfession(p)) return true;
  if (StartLetterUse()) return true;
  return !Reached(leg_) && ViewToThePark(p);
}

bool YearSessionPlayer::HouseAffordable() const {
  if (housesStarted_ >= 3 || HallWanted()) return false;
  auto model = ChipModel::GetInstance(kSmallEmptyHouse);
  if (!model || model->GetBuildType() == ChipModel::BUILD_TYPE::NONE) return false;
  return model->GetBuildType() != ChipModel::BUILD_TYPE::BUILD_COST ||
         AppData::GetInstance().GetMoney() >= static_cast<int64_t>(model->GetBuildCost()) * 2;
}

// The view brought to the park when a house is to be built (one drag every
// 60 frames, 8 a session at most), so that the house's lot is found near it.
bool YearSessionPlayer::ViewToThePark(RoadPlayer& p) {
  // (none once no lot stands free in the view: the lot is sought elsewhere)
  if (!HouseAffordable() || wantLot_ || parkDrags_ >= 8 || frames_ < movedAt_ + 60) return false;
  const auto park = Standing(kPark, true);
  if (!park || !park->pos_) return false;
  const auto [x, y] = OnScreen(*park->pos_);
  if (std::abs(x - 320) + std::abs(y - 265) < 110) return false;
  ++parkDrags_, movedAt_ = frames_;
  // (the lot is looked for again once the view has come to it)
  lotLookedAt_ = -1;
  std::cout << "the view is dragged to the park from " << x << "," << y << std::endl;
  DragTowards(p, *park->pos_);
  return true;
}

// A resident who wishes to confess: the house opened when in view (else
// the view dragged to it), the resident's row clicked; twice a session.
bool YearSessionPlayer::OpenConfession(RoadPlayer& p) {
  if (wishesOpened_ >= 2 || wish_ != 0) return false;
  for (const auto& b : Map::GetAllBuildingList(true)) {
    auto house = std::dynamic_pointer_cast<MapBuilding>(b);
    if (!house || !house->pos_ || !house->IsHouse()) continue;
    std::shared_ptr<Citizen> c;
    for (const auto& r : house->citizenList_)
      if (r && !c && Friendship::IsSingle(*r) && !Friendship::GetProposeList(*r, false).empty()) c = r;
    if (!c) continue;
    const auto [x, y] = OnScreen(*house->pos_);
    if (!InView(x, y)) {
      if (wishDrags_ >= 6 || frames_ < movedAt_ + 60) return false;
      ++wishDrags_, movedAt_ = frames_;
      std::cout << "the view is dragged to the house of " << String(c->id_).ToUtf8() << ", who wishes to confess"
                << std::endl;
      DragTowards(p, *house->pos_);
      return true;
    }
    ++wishesOpened_;
    wish_ = 1, wishClicks_ = 0;
    const String id = c->id_;
    std::cout << "the wish to confess of " << String(id).ToUtf8() << " is opened" << std::endl;
    script_ = {
        {"GameForm",
         [x = x, y = y](RoadPlayer& r) {
           r.Click(x, y);
           return true;
         }},
        {"?",
         [this, x = x, y = y](RoadPlayer& r) {
           if (TopName() == "SubFormHouseSub") return true;
           if (TopName() == "GameForm" && ++wishClicks_ < 6) r.Click(x, y);
           if (wishClicks_ >= 6) wish_ = 0, abort_ = true;
           return wishClicks_ >= 6;
         }},
        {"SubFormHouseSub",
         [this, id](RoadPlayer& r) {
           wishClicks_ = 0;
           auto* h = dynamic_cast<SubFormHouseSub*>(TopForm());
           if (!h) return false;
           for (size_t i = 0; i < h->citizenList_.size(); ++i)
             if (h->citizenList_[i] && h->citizenList_[i]->id_ == id)
               return r.ClickArea(surface::GameView::VALUE_SELECT | static_cast<int32_t>(i));
           wish_ = 0;
           r.Click(605, 452);
           return true;
         }},
    };
    scriptWait_ = 0;
    return true;
  }
  return false;
}

// Of the shown house's applicant groups (four rows in view, 84 pixels
// apart), a couple, else a group with a single woman while the town's
// single women are fewer than its single men, else the first.
bool YearSessionPlayer::ChooseApplicants(RoadPlayer& p) {
  auto* s = dynamic_cast<SubFormPreCitizenListSub*>(TopForm());
  const auto house = s ? s->Shown() : nullptr;
  if (!house) return false;
  int32_t men = 0, women = 0;
  for (const auto& c : Map::GetAllCitizenList())
    if (c && Friendship::IsSingle(*c) && c->IsPossibleWork())
      (c->GetGender() == CitizenData::GENDER::WOMAN ? women : men) += 1;
  int32_t chosen = 0, best = 0;
  for (size_t i = 0; i < house->preCitizenList_.size() && i < 4; ++i) {
    bool man = false, woman = false;
    for (const auto& c : house->preCitizenList_[i]) {
      if (!c) continue;
      (c->GetGender() == CitizenData::GENDER::WOMAN ? woman : man) = true;
    }
    const int32_t score = man && woman ? 2 : woman && women < men ? 1 : 0;
    std::cout << "applicants' row " << i << ":" << (man ? " a man" : "") << (woman ? " a woman" : "") << std::endl;
    if (score > best) best = score, chosen = static_cast<int32_t>(i);
  }
  std::cout << "the applicants of row " << chosen << " are chosen" << std::endl;
  p.Click(250, 100 + 84 * chosen);
  return true;
}

// An owner's deal as a player meets it: the first resident of the choice
// clicked twice (chosen, then sent), the walk tapped through, in the
// negotiation each appeal made in turn, twice round (introduce the town,
// present the plan, the party trick; its row clicked until it is made,
// passed by after three clicks: short of the price, or no hobby), then
// "次へ" and the early end's "はい" (a full gauge ends it sooner); the roulette, the
// result and the notices after it tapped through.
bool YearSessionPlayer::AnswerOwnerDeal(RoadPlayer& p, const std::string& top) {
  if (top == "SubFormOwnerDealReadySub") return true;  // (it closes by itself)
  if (top == "SubFormOwnerDealCitizenListSub") {
    dealing_ = true;
    if (tries_ == 1) ownerRowClicks_ = 0;
    if (++ownerRowClicks_ > 4) return false;
    if (!p.ClickArea(SubFormEx::VALUE_KEY_SCROLL_LIST | 0))
      if (const auto row = TallestAreaFirstRow()) p.Click(row->first, row->second);
    return true;
  }
  if (top == "SubFormOwnerDealStartSub") {
    p.Click(320, 240);
    return true;
  }
  if (auto* deal = dynamic_cast<SubFormOwnerDealSub*>(TopForm())) {
    dealing_ = true;
    if (!deal->canButtonExit_) return true;
    int32_t made = 0;
    for (const auto& c : deal->commandList_) made += c.count_;
    if (made > appealsSeen_) appealsSeen_ = made, ++appealTurn_, appealClicks_ = 0;
    if (appealClicks_ >= 3) ++appealTurn_, appealClicks_ = 0;
    using D = SubFormOwnerDealSub;
    static constexpr int32_t kOrder[] = {D::COMMAND_INTRODUCE, D::COMMAND_PLAN, D::COMMAND_TRICK,
                                         D::COMMAND_INTRODUCE, D::COMMAND_PLAN, D::COMMAND_TRICK};
    if (appealTurn_ < static_cast<int32_t>(std::size(kOrder))) {
      ++appealClicks_;
      std::cout << "the appeal " << kOrder[appealTurn_] << " is clicked" << std::endl;
      p.ClickArea(SubFormEx::VALUE_KEY_SCROLL_LIST | kOrder[appealTurn_]);
      return true;
    }
    std::cout << "the deal is ended with satisfaction " << deal->satisfaction_ << std::endl;
    if (!p.ClickArea(surface::GameView::VALUE_KEY | static_cast<int32_t>(RuDoviRediro::Key::ID::SOFT2)))
      p.Click(605, 452);
    return true;
  }
  if (dealing_ && top == "SubFormDialogSub") {
    if (!p.ClickArea(surface::GameView::VALUE_KEY | static_cast<int32_t>(RuDoviRediro::Key::ID::_0))) p.Click(200, 365);
    return true;
  }
  if (top == "SubFormOwnerDealPreResultSub" || top == "SubFormOwnerDealResultSub" || top == "SubFormGetChipModelSub" ||
      top == "SubFormOwnerPartnershipUpSub") {
    if (top == "SubFormOwnerDealResultSub") dealing_ = false;
    p.Click(320, 240);
    return true;
  }
  return false;
}

// Shares bought once an owner has been won over: on the share list the
// first owner's row, in its window "購入", the count raised (to two at
// most, as the shares left and the money allow) and "購入" again; then
// "戻る" out of the window and the list.
bool YearSessionPlayer::TradeShares(RoadPlayer& p, const std::string& top) {
  bool found = false;
  for (int32_t id = 0; id < 8; ++id)
    if (const Owner* o = Owner::Get(id); o && o->isFind_) found = true;
  // Traded: the window's "戻る" (a tap elsewhere may open its panels again).
  if (traded_ && top == "SubFormStockPriceSub") {
    if (!p.ClickArea(surface::GameView::VALUE_KEY | static_cast<int32_t>(RuDoviRediro::Key::ID::SOFT2)))
      p.Click(605, 452);
    return true;
  }
  if (!found || traded_) return false;
  if (top == "SubFormStockPriceListSub") {
    if (tradeClicks_ > 0) return false;
    std::cout << "the share list's first row is clicked" << std::endl;
    return p.ClickArea(SubFormEx::VALUE_KEY_SCROLL_LIST | 0);
  }
  if (top != "SubFormStockPriceSub") return false;
  constexpr int32_t kBuy = surface::GameView::VALUE_KEY | 5;
  constexpr int32_t kCountUp = SubFormEx::VALUE_KEY_CUSTOM | SubFormStockPrice::KEY_COUNT_UP;
  const auto* w = dynamic_cast<const SubFormStockPrice*>(TopForm());
  if (!w) return false;
  std::cout << "the share window's click " << tradeClicks_ << " (count " << w->selectStockNum_ << ", price "
            << w->price_ << ", left " << w->remainNum_ << ", money " << AppData::GetInstance().GetMoney() << ")"
            << std::endl;
  // (the count wraps past the shares left: raised to two at most, and
  // while the money allows one more)
  const int64_t each = w->selectStockNum_ > 0 ? w->price_ / w->selectStockNum_ : 0;
  const bool more = w->selectStockNum_ < std::min(w->remainNum_, 2) &&
                    (w->selectStockNum_ == 0 || AppData::GetInstance().GetMoney() >= w->price_ + each + each / 10);
  if (++tradeClicks_ > 8 || traded_) {
    traded_ = true;
    p.Click(605, 452);
  } else if (tradeClicks_ == 1) {
    // "購入": the buying panel.
    if (!p.ClickArea(kBuy)) traded_ = true, p.Click(605, 452);
  } else if (more) {
    p.ClickArea(kCountUp);
  } else {
    // "購入" with the count chosen (none chosen: "戻る").
    if (w->selectStockNum_ == 0 || !p.ClickArea(kBuy)) p.Click(605, 452);
    traded_ = true;
  }
  return true;
}

// The centre of cell (column, row) of a list whose touch area is `w` by `h`
// game pixels, its cells `cw` by `ch`, in the window's pixels.
std::optional<std::pair<int32_t, int32_t>> ListCell(int32_t w, int32_t h, int32_t cw, int32_t ch, int32_t column,
                                                    int32_t row) {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components())
    if (c->width == w && c->height == h)
      return std::make_pair((c->x + cw * column + cw / 2) * s, (c->y + ch * row + ch / 2) * s);
  return std::nullopt;
}

// The mission that widens the circle of friends (found once the town has
// made five friendships) rewards two friendship letters, each adding 10 to
// every liking its resident has of a single friend: once it is on offer
// and not running, the town hall's tab holding it and then its row are
// clicked (twice each: chosen, then opened), and "実施する" starts it as
// any mission's.
constexpr int32_t kFriendsMission = 18, kFriendshipLetter = 11;
const Mission* FriendsMissionOnOffer() {
  for (const auto& m : AppData::GetInstance().missionList_)
    if (m && m->data_ && m->data_->id_ == kFriendsMission && m->IsOffered() && m->state_ != Mission::STAT::RUNNING)
      return m.get();
  return nullptr;
}

bool YearSessionPlayer::AnswerFriendsMission(RoadPlayer& p, const std::string& top) {
  if (top != "SubFormMissionTopSub" && top != "SubFormMissionListSub") return false;
  const Mission* m = FriendsMissionOnOffer();
  if (!m) return false;
  if (tries_ == 1) missionClicks_ = 0;
  if (tries_ < kListSettled) return true;
  int32_t row = -1;
  if (top == "SubFormMissionTopSub") {
    row = m->data_->tab_;
  } else if (const auto* list = dynamic_cast<const SubFormMissionListSub*>(TopForm())) {
    const auto& rows = list->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == m) row = static_cast<int32_t>(i);
  }
  if (row < 0 || missionClicks_ >= 2) return false;
  // (the hall's tabs stand two by two in cells of 114 by 63, the list's
  // rows one under another, 48 high)
  const bool hall = top == "SubFormMissionTopSub";
  const auto at = hall ? ListCell(228, 126, 114, 63, row % 2, row / 2) : ListCell(214, 192, 214, 48, 0, row);
  if (!at || (!hall && row > 3)) return false;
  ++missionClicks_;
  std::cout << top << "'s row " << row << " of the friends' mission is clicked at " << at->first << "," << at->second
            << std::endl;
  p.Click(at->first, at->second);
  return true;
}

// A friendship letter held: used once a session on the single adult who
// likes a single friend of the other sex best while that liking is below
// the confession's 20 (the letter lifts it to or past 20), as a player
// does: "メニュー", its column, "アイテム一覧", the resident tab, the
// letter's row (the first: held and usable), the resident's row in the
// roster, one letter in the count picker, the use shown to its end; "戻る"
// out of the roster (shown again while a letter is left) and the
// inventory.
bool YearSessionPlayer::StartLetterUse() {
  if (lettersUsed_ >= 1 || Reached(leg_)) return false;
  int32_t held = 0;
  for (const auto& item : AppData::GetInstance().itemList_)
    if (item && item->data_ && item->data_->id_ == kFriendshipLetter) held = item->haveNum_;
  if (held <= 0) return false;
  const auto [best, liking] = LetterCandidate();
  if (!best) return false;
  ++lettersUsed_;
  letterFor_ = best->id_;
  std::cout << "a friendship letter is used on " << String(best->id_).ToUtf8() << ", whose liking is " << liking
            << std::endl;
  // clang-format off
  script_ = {
      {"GameForm", ClickAt(605, 452)},
      {"MenuSub", MenuEntry(B::MAIN_1)},
      {"MenuSub", MenuEntry(B::ITEM_LIST)},
      {"SubFormItemListSub", ClickOn(0x20000 | SubFormItemListSub::CITIZEN)},
      // The letter's row, chosen by the first click and opened by the next
      // (not the first row: "戻る").
      {"?",
       [this](RoadPlayer& r) {
         auto* list = dynamic_cast<SubFormItemListSub*>(TopForm());
         if (TopName() == "SubFormCitizenListSub") return true;
         if (!list) return false;
         const bool first = !list->itemList_.empty() && list->itemList_.front()->data_ &&
                            list->itemList_.front()->data_->id_ == kFriendshipLetter;
         if (!first || ++rowClicks_ > 3) {
           std::cout << "the letter is not the inventory's first row" << std::endl;
           r.Click(605, 452);
           abort_ = true;
           return true;
         }
         if (const auto row = TallestAreaFirstRow()) r.Click(row->first, row->second);
         return false;
       }},
      // The resident's row in the roster.
      {"SubFormCitizenListSub",
       [this](RoadPlayer& r) {
         auto* roster = dynamic_cast<SubFormCitizenListSub*>(TopForm());
         if (!roster) return false;
         for (size_t i = 0; i < roster->citizenList_.size(); ++i)
           if (roster->citizenList_[i] && roster->citizenList_[i]->id_ == letterFor_)
             return r.ClickArea(0x20000 | static_cast<int32_t>(i));
         return false;
       }},
      {"?", CountOfOne()},
      {"SubFormUseItemCitizenSub", UseShown()},
      // (the roster shows again while a letter is left: "戻る")
      {"?",
       [](RoadPlayer& r) {
         if (TopName() == "SubFormItemListSub") return true;
         if (TopName() == "SubFormCitizenListSub") r.Click(605, 452);
         return false;
       }},
      {"SubFormItemListSub", ClickAt(605, 452)},
  };
  // clang-format on
  rowClicks_ = 0;
  scriptWait_ = 0;
  return true;
}

// A wedding as a player meets it: the celebration tapped once it has
// played a while, in the registration the bride's family name, the
// house with more room (the groom's when they hold as many) and "決定", the question's "はい"; a baby's announcement
// tapped away once shown (its name kept).
bool YearSessionPlayer::AnswerWedding(RoadPlayer& p, const std::string& top) {
  using surface::GameView;
  if (top == "SubFormMarryEventSub" || top == "SubFormNewBabySub") {
    // (the message of each comes in from its 30th frame on, and the tap
    // is taken from the 35th: it is read before the tap)
    if (tries_ < 40) return true;
    std::cout << (top == "SubFormNewBabySub" ? "the baby's announcement is tapped" : "the celebration is tapped")
              << std::endl;
    p.Click(320, top == "SubFormNewBabySub" ? 60 : 100);
    return true;
  }
  if (top == "SubFormMarrySub") {
    if (tries_ == 1) registrationClicks_ = 0;
    // (the house with more room of the two: the family grows there)
    auto roomOf = [](const std::shared_ptr<Citizen>& c) {
      const auto house = c ? Map::GetHouse(c->id_) : nullptr;
      return house ? house->GetCitizenMax() : 0;
    };
    const auto marry = Top<SubFormMarrySub>();
    const int32_t houseKey = marry && roomOf(marry->citizenList_[1]) > roomOf(marry->citizenList_[0]) ? 4 : 3;
    const int32_t kKeys[] = {2, houseKey, static_cast<int32_t>(SubFormEx::KeyID::SOFT2)};
    if (registrationClicks_ >= 3) return true;
    registering_ = true;
    std::cout << "the registration's key " << kKeys[registrationClicks_] << " is clicked" << std::endl;
    p.ClickArea(GameView::VALUE_KEY | kKeys[registrationClicks_++]);
    return true;
  }
  if (registering_ && top == "SubFormDialogSub") {
    registering_ = false;
    std::cout << "the registration is confirmed" << std::endl;
    if (!p.ClickArea(GameView::VALUE_KEY | 0)) p.Click(200, 365);
    return true;
  }
  return false;
}

// ---- the fourth year's jobs ----
//
// From session 30 on the player takes what a facility's met growth target
// gives: the facility, marked over its roof, tapped when in view (else the
// view dragged to it, 8 drags a session at most; a first tap chooses it, a
// second takes the reward; the cafe's level 3 opens its hiring). A resident
// without work then asks for a job: from the resident's requests the job
// list opens, its first shop is chosen and opened, the interview's
// question answered "はい" (its fee paid), the interview and its reel
// tapped through, and the list left by "戻る".
bool YearSessionPlayer::TapMetTarget(RoadPlayer& p) {
  if (targetsTapped_ >= 2) return false;
  for (const auto& b : Map::GetAllBuildingList(false)) {
    auto f = std::dynamic_pointer_cast<MapBuilding>(b);
    if (!f || !f->pos_ || !f->modelData_ || !f->isPossibleReceiveTargetReward_) continue;
    const auto [x, y] = OnScreen(*f->pos_);
    if (!InView(x, y)) {
      if (targetDrags_ >= 8 || frames_ < movedAt_ + 60) return false;
      ++targetDrags_, movedAt_ = frames_;
      std::cout << "the view is dragged to the met target at " << f->pos_->X << "," << f->pos_->Y << " from " << x
                << "," << y << std::endl;
      DragTowards(p, *f->pos_);
      return true;
    }
    ++targetsTapped_;
    std::cout << "the met target of " << f->modelData_->id_ << " at " << f->pos_->X << "," << f->pos_->Y << " is tapped"
              << std::endl;
    script_ = {{"GameForm", ClickAt(x, y)}};
    scriptWait_ = 0;
    return true;
  }
  return false;
}

bool YearSessionPlayer::AnswerJob(RoadPlayer& p, const std::string& top) {
  if (top == "SubFormRecruitListSub") {
    if (tries_ == 1) jobClicks_ = 0;
    if (tries_ < kListSettled) return true;
    const auto row = AreaCentre(kRowArea);
    if (!interviewed_ && jobClicks_ < 2 && row) {
      ++jobClicks_;
      std::cout << "the job list's first shop is clicked" << std::endl;
      p.Click(row->first, row->second);
      interviewing_ = true;
      return true;
    }
    p.Click(605, 452);
    return true;
  }
  if (interviewing_ && top == "SubFormDialogSub") {
    interviewing_ = false, interviewed_ = true;
    std::cout << "the interview is asked for" << std::endl;
    if (!p.ClickArea(surface::GameView::VALUE_KEY | 0)) p.Click(200, 365);
    return true;
  }
  if (top == "SubFormCitizenRecruitSub") {
    if (tries_ % 10 == 5) p.Click(320, 240);
    return true;
  }
  if (top == "SubFormCitizenRecruitExecuteSub") {
    auto* reel = dynamic_cast<SubFormCitizenRecruitExecuteSub*>(TopForm());
    if (reel && reel->IsOnTimeLineFrame(SubFormCitizenRecruitExecuteSub::result) && tries_ % 10 == 0) {
      std::cout << "the interview's reel is tapped" << std::endl;
      p.Click(320, 240);
    }
    return true;
  }
  return false;
}

// ---- the fifth year's contest ----
//
// From session 35 on, a resident whose hobby is full asks to enter its
// contest: the resident's house opened when in view (else the view dragged
// to it, 8 drags a session at most), its row clicked, and its requests'
// first row opened, three times a session at most (a request before the
// contest is taken first); the entry is left by "出発" (its fee paid) and
// the performance and the result tapped through.
bool YearSessionPlayer::OpenContest(RoadPlayer& p) {
  if (contestOpened_ >= 3 || contestWanted_ || !script_.empty()) return false;
  for (const auto& b : Map::GetAllBuildingList(true)) {
    auto house = std::dynamic_pointer_cast<MapBuilding>(b);
    if (!house || !house->pos_ || !house->IsHouse()) continue;
    for (size_t i = 0; i < house->citizenList_.size(); ++i) {
      const auto& c = house->citizenList_[i];
      if (!c || !c->hasRequest_) continue;
      const auto requests = Requests::GetRequestList(*c);
      const auto contest = std::find_if(requests.begin(), requests.end(), [](const CitizenRequest& r) {
        return r.type_ == CitizenRequest::TYPE::CONTEST;
      });
      if (contest == requests.end()) continue;
      // A sick resident's contest request shows greyed and cannot be taken
      // up now: the player passes it by.
      if (GatherRequestRow(*c, *contest).grayOut) continue;
      const auto [x, y] = OnScreen(*house->pos_);
      if (!InView(x, y)) {
        if (contestDrags_ >= 8 || frames_ < movedAt_ + 60) return false;
        ++contestDrags_, movedAt_ = frames_;
        std::cout << "the view is dragged to the contest's resident at " << house->pos_->X << "," << house->pos_->Y
                  << " from " << x << "," << y << std::endl;
        DragTowards(p, *house->pos_);
        return true;
      }
      ++contestOpened_;
      contestWanted_ = true, contestClicks_ = 0;
      std::cout << "the contest of " << String(c->id_).ToUtf8() << " is opened (its request "
                << contest - requests.begin() << ")" << std::endl;
      const int32_t row = static_cast<int32_t>(i);
      script_ = {
          {"GameForm", ClickAt(x, y)},
          {"?",
           [x = x, y = y](RoadPlayer& p) {
             if (TopName() == "SubFormHouseSub") return true;
             if (TopName() == "GameForm") p.Click(x, y);
             return false;
           }},
          {"SubFormHouseSub", ClickOn(surface::GameView::VALUE_SELECT | row)},
      };
      scriptWait_ = 0;
      return true;
    }
  }
  return false;
}

bool YearSessionPlayer::AnswerSecondYear(RoadPlayer& p, const std::string& top) {
  if (top == "SubFormPreCitizenListSub") return ChooseApplicants(p);
  // The requests opened for the contest: their first row clicked (a click
  // each 30 frames, two at most), the contest's when it stands first, else
  // the request before it, taken first; then the list is left.
  if (top == "SubFormCitizenRequestListSub" && contestWanted_) {
    if (tries_ < kListSettled || (tries_ - kListSettled) % 30 != 0) return true;
    auto* list = dynamic_cast<SubFormCitizenRequestListSub*>(TopForm());
    const auto row = AreaCentre(kRowArea);
    if (list && !list->requestList_.empty() && row && contestClicks_ < 2) {
      ++contestClicks_;
      const bool first = list->requestList_[0].type_ == CitizenRequest::TYPE::CONTEST;
      std::cout << (first ? "the contest's request is clicked" : "the request before the contest is clicked")
                << std::endl;
      p.Click(row->first, row->second);
      return true;
    }
    contestWanted_ = false;
    p.Click(605, 452);
    return true;
  }
  if (AnswerOwnerDeal(p, top) || TradeShares(p, top) || AnswerFriendsMission(p, top) || AnswerWedding(p, top))
    return true;
  if (session_ >= kHiringSession && AnswerJob(p, top)) return true;
  // The contest's entry: "出発".
  if (top == "SubFormContestTopSub") {
    if (!p.ClickArea(surface::GameView::VALUE_KEY | 1)) p.Click(605, 452);
    return true;
  }
  if (wish_ == 0) return false;
  // The wish's lists: the first row clicked twice (chosen, then opened)
  // once the list has settled; once decided, left by "戻る".
  if (top == "SubFormCitizenRequestListSub" || top == "SubFormFriendListSub") {
    const int32_t stage = top == "SubFormCitizenRequestListSub" ? 1 : 2;
    if (tries_ == 1 && wish_ < 3) wish_ = stage, wishClicks_ = 0;
    if (wish_ < 3 && tries_ < kListSettled) return true;
    const auto row = TallestAreaFirstRow();
    // (the friend list's first row by its own area: with more friends than
    // it shows, its scroll bar stands taller than the rows)
    if (wish_ < 3 && wishClicks_ < 2 && stage == 2 && AreaCentre(0x20000 | 0)) {
      ++wishClicks_;
      p.ClickArea(0x20000 | 0);
    } else if (wish_ < 3 && wishClicks_ < 2 && row && row->first > 90 && row->first < 550 && row->second > 50 &&
               row->second < 440) {
      ++wishClicks_;
      p.Click(row->first, row->second);
    } else {
      if (stage == 1) wish_ = 0;
      p.Click(605, 452);
    }
    return true;
  }
  // A refused confession's second try: of the motions it can pay for, the
  // one that raises the rate most, its row chosen and then opened (from
  // session 16 on, the first to be refused).
  if (top == "SubFormProposeMotionListSub" && session_ >= kThirdYearSession - 3) {
    auto* list = dynamic_cast<SubFormProposeMotionListSub*>(TopForm());
    if (!list || tries_ < kListSettled) return true;
    int32_t best = -1;
    for (int32_t i = 0; i < list->ratioBonusList_.Length(); ++i)
      if (!list->isGrayOutList_[i] && (best < 0 || list->ratioBonusList_[i] > list->ratioBonusList_[best])) best = i;
    if (best < 0 || motionClicks_ >= 2) {
      p.Click(605, 452);
      return true;
    }
    ++motionClicks_;
    std::cout << "the second try's motion " << best << " is clicked" << std::endl;
    if (!p.ClickArea(0x20000 | best)) p.Click(605, 452);
    return true;
  }
  if (top == "SubFormProposeTopSub") {
    motionClicks_ = 0;
    wish_ = 3;
    std::cout << "the confession is decided" << std::endl;
    if (!p.ClickArea(surface::GameView::VALUE_KEY | static_cast<int32_t>(game::SubFormProposeTop::KEY_DECIDE)))
      p.Click(605, 452);
    return true;
  }
  return false;
}

class KeptYearTest : public KeptRoadTest {
 public:
  using KeptRoadTest::PlayKeptFile;
  void Restart() {
    TearDown();
    SetUp();
  }
  void Lay(const std::vector<RecordFile>& files) { LayStore(files); }
  void Record(bool on) { recording_ = on; }
  const fs::path& Folder() const { return folder_; }
  int32_t PlayLive(const std::function<void(int32_t, const std::u16string&, platform::SdlHost&)>& look) {
    return Play(look);
  }
  using KeptRoadTest::PutReplay;
  using KeptRoadTest::ReadNoScreen;
  int32_t PlayReplay(const std::function<void(int32_t, const std::u16string&, platform::SdlHost&)>& look) {
    return Play(look);
  }
};

// The store a kept session leaves (its replay played with its saves let
// through): session 2's is the continued road's.
std::vector<RecordFile> StoreLeftBy(KeptYearTest& test, int32_t session) {
  RoadRun run;
  if (session == 2) {
    run = test.PlayKeptFile(Expected().continued.recording, Expected().continued.saves, {}, {});
  } else {
    const SessionFrames f = ReadFrames(YearFile(session, ".txt"));
    run = test.PlayKeptFile(YearFile(session, ".bin"), f.saves, {}, {});
  }
  return run.stores.empty() ? std::vector<RecordFile>() : run.stores.back();
}

// What the town holds at a session's end, for the recording's log: each
// resident's age, sex, partner, request and friends with their liking.
void PrintTown() {
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c) continue;
    std::cout << "resident " << String(c->id_).ToUtf8() << " age " << c->age_ << " sex " << c->GetGender() << " single "
              << Friendship::IsSingle(*c) << " partner " << Friendship::HasPartner(*c) << " married "
              << Friendship::IsMarried(*c) << " request " << c->hasRequest_ << " hobby " << (c->HasHobby() ? 1 : 0)
              << " exp " << c->hobbyExp_ << " level " << c->GetLevel() << " works " << !c->workBuilding_.expired()
              << " money " << c->money_ << " requests";
    for (const auto& r : Requests::GetRequestList(*c)) std::cout << " " << r.type_;
    std::cout << " friends";
    for (const auto& f : c->friendList_)
      if (f) std::cout << " " << String(f->citizenId_).ToUtf8() << ":" << f->friendship_;
    // Where it lives, its charm (the friends' gain grows with it) and its
    // diary's meetings: talks and dates, phone calls, letters read; and its
    // visits to the town's facilities (type: count).
    const auto house = Map::GetHouse(c->id_);
    const CitizenParam* charm = c->GetParam(2);
    int32_t met = 0, phoned = 0, read = 0;
    for (const auto& d : c->diaryList_) {
      const int32_t id = d && d->data_ ? d->data_->id_ : -1;
      met += id == CitizenDiaryData::ID::COMMUNICATION ? 1 : 0;
      phoned += id == CitizenDiaryData::ID::PHONE ? 1 : 0;
      read += id == CitizenDiaryData::ID::RCV_LETTER ? 1 : 0;
    }
    std::cout << "; house " << (house && house->pos_ ? house->pos_->X : -1) << ","
              << (house && house->pos_ ? house->pos_->Y : -1) << " charm " << (charm ? charm->value_ : -1) << " met "
              << met << " phoned " << phoned << " letters " << read << " visits";
    for (const auto& h : c->visitHistoryList_)
      if (h && h->data_) std::cout << " " << h->data_->id_ << ":" << h->value_;
    std::cout << std::endl;
  }
  std::cout << "buildings";
  for (const auto& b : Map::GetAllBuildingList(false))
    if (b && b->pos_ && b->modelData_)
      std::cout << " " << b->modelData_->id_ << "@" << b->pos_->X << "," << b->pos_->Y << ":" << b->citizenList_.size();
  std::cout << std::endl;
  // The standing types' levels, their experience, the targets met (a bit
  // each) and their visits (the cafe's level 3 and the bakery's level 5
  // open their hiring; a resident's hobby grows by visits to the type that
  // gives it).
  std::set<int32_t> types;
  std::cout << "types";
  for (const auto& b : Map::GetAllBuildingList(false)) {
    if (!b || !b->modelData_ || !types.insert(b->modelData_->id_).second) continue;
    const auto m = ChipModel::GetInstance(b->modelData_->id_);
    if (!m || !b->modelData_->hasLevel_) continue;
    std::cout << " " << b->modelData_->id_ << ":lv" << m->GetLevel() << "/exp" << m->exp_ << "/t" << m->targetIndex_
              << "/visits" << m->visitNum_;
  }
  // The shops the build menu may offer (the cafe, the bakery and the
  // others): found, how it is built (0 not at all), held and its cost.
  std::cout << "; shops";
  for (int32_t id : {3000, 3004, 3005, 3006, 3007, 4001, 4002})
    if (const auto m = ChipModel::GetInstance(id))
      std::cout << " " << id << ":" << m->isFind_ << "/" << m->GetBuildType() << "/" << m->haveNum_ << "/"
                << m->GetBuildCost();
  std::cout << std::endl;
  const AppData& d = AppData::GetInstance();
  // The shop's level, the points held and the items held (id:count).
  std::cout << "shop level " << d.SaveI(AppData::SAVEI_SHOP_LEVEL) << ", points";
  for (const auto& pt : d.pointList_) std::cout << " " << (pt ? pt->value_ : -1);
  std::cout << ", items";
  for (const auto& i : d.itemList_)
    if (i && i->data_ && i->haveNum_ > 0) std::cout << " " << i->data_->id_ << ":" << i->haveNum_;
  std::cout << std::endl;
  std::cout << "contests " << d.contestList_.size() << ", unlock recruit " << d.SaveI(AppData::SAVEI_UNLOCK_RECRUIT)
            << ", weddings " << d.SaveI(AppData::SAVEI_WEDDING_NUM);
  for (int32_t id = 0; id < 8; ++id)
    if (const Owner* o = Owner::Get(id); o && o->isFind_)
      std::cout << ", owner " << id << " found holding " << (o->stockPrice_ ? o->stockPrice_->haveStockNum_ : -1);
  // The engaged couples, the friendships made so far (a mission is found at
  // five), the missions found (id, running, complete) and the prospective
  // residents' kinds (found, satisfied, living).
  std::cout << ", couples " << Map::GetAllCoupleList().size() << ", friendships made "
            << d.SaveI(AppData::SAVEI_FRIEND_NUM) << ", missions found";
  for (const auto& m : d.missionList_)
    if (m && m->isFind_ && m->data_)
      std::cout << " " << m->data_->id_ << ":" << (m->state_ == Mission::STAT::RUNNING) << m->isComplete_;
  std::cout << ", kinds";
  for (const auto& k : d.preCitizenList_)
    if (k && k->data_ && k->data_->type_ == CitizenData::TYPE::CITIZEN && k->isFind_)
      std::cout << " " << k->data_->id_ << ":" << k->isSatisfactionMax_ << k->isLiving_;
  std::cout << std::endl;
}

// The store a recording starts from. Sessions recorded one per process
// (a session played after another in one process may play differently
// from the same session alone) hand it on through the file that
// ARDEL_SECOND_ROAD_STORE names: read when it exists, else taken from
// the kept session before and written there.
std::vector<RecordFile> SessionStartingStore(KeptYearTest& test, int32_t session) {
  const char* file = std::getenv("ARDEL_SECOND_ROAD_STORE");
  if (file != nullptr && fs::exists(file)) return ParseReplay(ReadFile(file)).files;
  std::vector<RecordFile> store = StoreLeftBy(test, session - 1);
  PrintTown();
  if (file != nullptr) WriteBytes(file, ReplayFile({}, store));
  return store;
}
void HandOnStore(const std::vector<RecordFile>& store) {
  if (const char* file = std::getenv("ARDEL_SECOND_ROAD_STORE")) WriteBytes(file, ReplayFile({}, store));
}

// Makes the later sessions' recordings (only when asked:
// ARDEL_RECORD_SECOND_ROAD_YEAR=N records session N and those after it up
// to ARDEL_RECORD_SECOND_ROAD_TO, or to the year's end), each on the store
// the session before left. (From a second year's session on, the default
// end is the second year's end.)
TEST_F(KeptYearTest, RecordTheYear) {
  const char* from = std::getenv("ARDEL_RECORD_SECOND_ROAD_YEAR");
  if (from == nullptr) GTEST_SKIP() << "writes the kept sessions when asked";
  const int32_t first = std::atoi(from);
  const char* to = std::getenv("ARDEL_RECORD_SECOND_ROAD_TO");
  const int32_t lastSession = kFirstYearSession + static_cast<int32_t>(kLegs.size()) - 1;
  const int32_t last = to                            ? std::atoi(to)
                       : first >= kFifthYearSession  ? kLastFifthYearSession
                       : first >= kFourthYearSession ? kLastFourthYearSession
                       : first >= kThirdYearSession  ? kLastThirdYearSession
                       : first > lastSession         ? kLastSession
                                                     : lastSession;
  ASSERT_GE(first, kFirstYearSession);
  ASSERT_LE(last, kLastFifthYearSession);
  std::vector<RecordFile> store = SessionStartingStore(*this, first);
  ASSERT_FALSE(store.empty()) << "the session before left a store";
  for (int32_t session = first; session <= last; ++session) {
    Restart();
    Lay(store);
    Record(true);
    YearSessionPlayer year(session, LegOf(session), EndsAYear(session));
    RoadPlayer* self = nullptr;
    ActionReplay::Modes guard = ActionReplay::Modes::None;
    ByteArray saved;
    RoadPlayer player(year.Steps(self, guard, saved));
    self = &player;
    Marks marks;
    int32_t reportFixedAt = -1;
    PlayLive([&](int32_t at, const std::u16string& top, platform::SdlHost& host) {
      if (at < 0) return;
      year.SetHost(&host);
      if (auto report = Top<SubFormYearlyEventSub>(); report && report->isFixed_ && reportFixedAt < 0)
        reportFixedAt = at;
      if (!player.Frame(at, top, marks)) host.Quit();
    });
    const AppData& d = AppData::GetInstance();
    std::cout << "session " << session << " ended at year " << d.GetYear() << " season " << d.GetMonth() << " holiday "
              << d.isHoliday() << " after " << ActionReplay::Records().size() << " frames, steps " << player.Done()
              << ", reports " << year.ReportsSeen() << ", residents " << Map::GetAllCitizenCount() << ", money "
              << d.GetMoney() << ", unlocked";
    for (int32_t flag = 0; flag < Menu::FLAG::MAX; ++flag)
      if (Menu::IsUnlock(flag)) std::cout << " " << flag;
    int32_t running = 0, complete = 0, held = 0, partners = 0, requests = 0;
    for (const auto& m : d.missionList_)
      if (m) running += m->state_ == Mission::STAT::RUNNING ? 1 : 0, complete += m->isComplete_ ? 1 : 0;
    for (const auto& m : d.townMeetingList_)
      if (m && m->isExecuted_) ++held;
    for (const auto& c : Map::GetAllCitizenList())
      if (c) partners += Friendship::HasPartner(*c) ? 1 : 0, requests += c->hasRequest_ ? 1 : 0;
    std::cout << "; missions running " << running << ", complete " << complete << ", meetings held " << held
              << ", residents with a partner " << partners << ", with a request " << requests << std::endl;
    ASSERT_FALSE(saved.IsNull()) << "session " << session << " saved";
    ASSERT_TRUE(marks.at.count("save") && marks.at.count("save-done"));
    std::ofstream out(YearFile(session, ".txt"));
    out << "save " << marks.at["save"] << " " << marks.at["save-done"] << "\n";
    // The yearly report once its count-up has ended, for the README.
    if (reportFixedAt >= 0)
      out << "shot " << reportFixedAt + 10
          << (session < kSecondYearSession  ? " yearly-report\n"
              : session < kThirdYearSession ? " second-yearly-report\n"
                                            : " third-yearly-report\n");
    for (size_t i = 0; i < marks.opened.size(); ++i) {
      const int32_t at = marks.opened[i].first;
      const int32_t until = i + 1 < marks.opened.size() ? marks.opened[i + 1].first : at + 1000;
      if (until - at < 25 || marks.opened[i].second == "-") continue;
      // (the wedding's celebration and a baby's announcement are kept once
      // their message has come in)
      const std::string& form = marks.opened[i].second;
      const bool slow = form == "SubFormMarryEventSub" || form == "SubFormNewBabySub";
      const int32_t settled = slow && until - at > 55 ? 50 : 20;
      out << "form " << at + settled << " " << marks.opened[i].second << "\n";
      // The wedding's celebration, for the README.
      if (form == "SubFormMarryEventSub") out << "shot " << at + settled << " wedding\n";
    }
    out.close();
    const std::vector<RecordFile> left = StoreFilesIn(Folder());
    WriteBytes(YearFile(session, ".bin"), ReplayFile(ActionReplay::Records(), store));
    if (session == lastSession) WriteBytes(Golden("year-save.bin"), std::vector<uint8_t>(saved.begin(), saved.end()));
    if (session == kLastSession)
      WriteBytes(Golden("second-year-save.bin"), std::vector<uint8_t>(saved.begin(), saved.end()));
    // (the third year's sessions: the last one recorded leaves its save)
    if (session >= kThirdYearSession)
      WriteBytes(Golden("third-year-save.bin"), std::vector<uint8_t>(saved.begin(), saved.end()));
    store = left;
    PrintTown();
    HandOnStore(store);
  }
}

}  // namespace second_road

namespace second_road {

// ---- the later sessions replayed ----

// A session's kept recording played alone on a fresh data folder: the
// screens it opened stand on top at their frames, its menu's save is
// written, and the store it leaves is the one the next session starts
// from (the last one's save is the golden year's save).
class KeptSessionTest : public KeptYearTest, public ::testing::WithParamInterface<int32_t> {};

// Each screen's looks (golden/second-road.toml's sessions' looks) at every
// frame at which it is on top.
void ExpectFormLooks(const RoadRun& run, const std::map<int32_t, std::u16string>& forms) {
  for (const auto& [at, form] : forms) {
    const auto frame = run.frames.find(at);
    ASSERT_TRUE(frame != run.frames.end() && frame->second.width == 640) << "frame " << at << " was captured";
    const std::string name = String(form).ToUtf8();
    for (const road::PixelLook& l : Expected().screenLooks) {
      if (name != l.form) continue;
      int32_t x0 = l.x0, x1 = l.x1, least = l.least;
      if (l.follows == "brides-side") {
        ASSERT_TRUE(run.brideOnLeft.count(at)) << "the celebration is on top at frame " << at;
        if (run.brideOnLeft.at(at)) x0 = 640 - l.x1, x1 = 640 - l.x0;
      }
      if (l.follows == "names-length") {
        ASSERT_TRUE(run.babyNameLength.count(at)) << "the announcement is on top at frame " << at;
        ASSERT_GT(run.babyNameLength.at(at), 0) << "the baby has a name at frame " << at;
        least = l.least * run.babyNameLength.at(at);
      }
      ExpectPixels(frame->second, at, l, x0, x1, least);
    }
  }
}

TEST_P(KeptSessionTest, TheSessionShowsItsScreensAndLeavesTheNextSessionsStore) {
  if (ardel::testing::kSanitized) GTEST_SKIP() << "a game day of some 1,300 drawn frames: the plain build plays it";
  const RoadExpected& e = Expected();
  const int32_t session = GetParam();
  SessionFrames f = ReadFrames(YearFile(session, ".txt"));
  ASSERT_FALSE(f.saves.empty()) << YearFile(session, ".txt") << " holds the session's save";
  // The yearly report's picture is taken while the report shows its fixed total.
  for (const auto& [at, name] : f.shots)
    if (name == "yearly-report") f.forms[at] = u"SubFormYearlyEventSub";
  std::vector<int32_t> looks;
  for (const auto& [at, form] : f.forms) looks.push_back(at);
  for (const auto& [at, name] : f.shots) looks.push_back(at);
  const RoadRun run = PlayKeptFile(YearFile(session, ".bin"), f.saves, looks, f.forms);
  ExpectForms(run, f.forms);
  ExpectFormLooks(run, f.forms);
  ASSERT_EQ(run.saves.size(), f.saves.size());
  ASSERT_FALSE(run.saves.back().IsNull()) << "the menu saved the game";
  for (const auto& [at, frame] : run.frames)
    KeepCapture(frame, "second-road-year-" + std::to_string(session) + "-" + std::to_string(at) + ".png");
  for (const auto& [at, name] : f.shots) {
    ASSERT_TRUE(run.frames.count(at)) << "frame " << at << " was captured";
    KeepCapture(run.frames.at(at), "second-road-" + name + ".png");
  }
  if (const auto kept = e.sessionSaves.find(session); kept != e.sessionSaves.end()) {
    const std::vector<uint8_t> bytes(run.saves.back().begin(), run.saves.back().end());
    EXPECT_TRUE(bytes == ReadFile(kept->second.file))
        << kept->second.what << " is " << kept->second.file.filename() << " (session " << session << ")";
  }
  if (session >= e.lastSession) return;
  ExpectNextSessionStarts(run.stores.back(), session + 1);
}

// The sessions golden/second-road.toml names (a file that does not read:
// one case, which fails naming its line).
std::vector<int32_t> KeptSessions() {
  std::vector<int32_t> out;
  try {
    for (int32_t s = Expected().firstSession; s <= Expected().lastSession; ++s) out.push_back(s);
  } catch (const road::BadEntry&) {
    out.push_back(0);
  }
  return out;
}
INSTANTIATE_TEST_SUITE_P(Year, KeptSessionTest, ::testing::ValuesIn(KeptSessions()),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                           return "Session" + std::to_string(i.param);
                         });

}  // namespace second_road

namespace second_road {

// ---- a session played after another in one process ----
//
// The year's sessions are recorded one after another in one process, each
// on the store the one before left, and each is replayed alone. A session
// must play the same either way: session 10's request list (opened from the
// house at its frame 311) draws its first row's touch area, and the
// meeting's proposal opens at the same frame, whether the process played
// session 9 first or not.
//
// Played alone, the list puts its first focus on its first row (chosen, so
// it draws that row's area) and one click opens the proposal. A run that
// kept the inline pictures of texts an earlier run registered drew them
// from that run's disposed sprites: the request row's text threw and the
// rest of the list's drawing (its focus rectangle) was left out, so the
// focus went to the details button, the first click only chose the row and
// the proposal opened 30 frames later.
struct ListLook {
  int32_t infoAt = -1;
  bool rowArea = false;
};
// A list's first row's touch area (the list's key values start there).
constexpr int32_t kFirstRowArea = 0x20000;
constexpr int32_t kListSession = 10, kListLookAt = 348, kListSessionEnd = 428;
ListLook PlayTheListSession(KeptYearTest& test) {
  ListLook look;
  test.PutReplay(ReadFile(YearFile(kListSession, ".bin")));
  test.ReadNoScreen();
  test.PlayReplay([&](int32_t at, const std::u16string& top, platform::SdlHost& host) {
    if (at == kListLookAt) look.rowArea = AreaCentre(kFirstRowArea).has_value();
    if (look.infoAt < 0 && top == u"SubFormTownMeetingInfoSub") look.infoAt = at;
    if (at == kListSessionEnd) host.Quit();
  });
  return look;
}

TEST_F(KeptYearTest, ASessionPlaysAfterAnotherInOneProcessAsAlone) {
  if (ardel::testing::kSanitized)
    GTEST_SKIP() << "a game day's replay and two parts of another: the plain build plays them";
  const ListLook alone = PlayTheListSession(*this);
  Restart();
  const SessionFrames before = ReadFrames(YearFile(kListSession - 1, ".txt"));
  PlayKeptFile(YearFile(kListSession - 1, ".bin"), before.saves, {}, {});
  Restart();
  const ListLook after = PlayTheListSession(*this);
  ASSERT_GE(alone.infoAt, 0) << "the proposal opened";
  EXPECT_TRUE(alone.rowArea) << "the request list's first row has its touch area at frame " << kListLookAt;
  EXPECT_EQ(after.rowArea, alone.rowArea) << "the request list's first row has its touch area at frame " << kListLookAt;
  EXPECT_EQ(after.infoAt, alone.infoAt) << "the proposal opens at the same frame";
}

}  // namespace second_road
