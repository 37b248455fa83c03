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
// ARDEL_REPLAY_TRACE=1 prints each frame's top form, ARDEL_REPLAY_CAPTURE=
// <folder> writes a picture every 50 frames and ARDEL_KEEP_CAPTURE=<folder>
// keeps the checked frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "game/data/ChipModelData.h"
#include "game/forms/templates/MenuBase.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/town/GameForm.h"
#include "tests/program/ContinueRun.h"
#include "tests/program/PushedInput.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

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
// "OK", the new building's celebration, and the screens closed by "戻る".
const std::map<std::u16string, std::pair<int32_t, int32_t>> kClosers = {
    {u"SubFormTalkSub", {320, 300}},         {u"SubFormGetSub", {318, 313}},
    {u"SubFormDialogSaveSub", {320, 360}},   {u"SubFormNewCitizenSub", {415, 418}},
    {u"SubFormNewBuildingSub", {320, 300}},  {u"SubFormTouristInfoSub", {605, 452}},
};

// The frames of the road that later checks look at, and what the road did,
// as the scripted player found them.
struct Marks {
  std::map<std::string, int32_t> at;  // a step's name: the frame it acted on
  std::vector<std::pair<int32_t, std::string>> opened;  // each new top form
};

// The scripted player: a list of steps, each acting once on the screen it
// waits for; the closers' screens are answered between steps.
class RoadPlayer {
 public:
  struct Step {
    std::string name;
    std::u16string on;  // the top form it waits for ("" any)
    std::function<bool()> act;  // false: not yet (asked again next frame)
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
    if (at < busyUntil_ || on_ < 20) return true;
    if (next_ >= steps_.size()) return false;
    const Step& s = steps_[next_];
    // A step that waits too long ends the recording (the road has lost its
    // way: its trace tells where).
    if (++waiting_ > 900) {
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

// The passes and the record files of a replay file (as the input recorder
// reads the form ReplayFile writes).
struct Replay {
  std::vector<ActionReplay::Record> records;
  std::vector<RecordFile> files;
};
inline Replay ParseReplay(const std::vector<uint8_t>& in) {
  Replay r;
  size_t at = 0;
  auto int32 = [&] {
    uint32_t v = 0;
    for (int i = 0; i < 4 && at < in.size(); ++i) v = (v << 8) | in[at++];
    return static_cast<int32_t>(v);
  };
  auto f32 = [&] {
    const auto u = static_cast<uint32_t>(int32());
    float f = 0;
    std::memcpy(&f, &u, 4);
    return f;
  };
  auto byte = [&] { return at < in.size() && in[at++] != 0; };
  (void)int32();
  const int32_t n = int32();
  for (int32_t i = 0; i < n && at < in.size(); ++i) {
    ActionReplay::Record rec;
    rec.scrollDelta_[0] = f32(), rec.scrollDelta_[1] = f32();
    for (float& p : rec.position_) p = f32();
    rec.wheel_ = f32();
    rec.capture_ = byte();
    for (int b = 0; b < 2; ++b) rec.button_[b] = byte(), rec.buttonDown_[b] = byte(), rec.buttonUp_[b] = byte();
    r.records.push_back(rec);
  }
  const int32_t files = int32();
  for (int32_t i = 0; i < files && at < in.size(); ++i) {
    RecordFile f;
    const auto len = static_cast<size_t>(int32());
    f.name.assign(in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + len));
    at += len;
    const auto size = static_cast<size_t>(int32());
    f.bytes.assign(in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
    r.files.push_back(std::move(f));
  }
  return r;
}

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
      if (r.records[i].buttonDown_[0]) std::cout << "down " << i << " " << r.records[i].position_[0] << " " << r.records[i].position_[1] << "\n";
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
  steps = {
      {"again", u"TitleForm", click(320, 340)},
      {"again-slot", u"SubFormSaveSlotSelectSub", click(313, 198)},
      {"continue", u"", click(320, 172)},
      {"run-again", u"GameForm", wait(200)},
  };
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
  RoadRun PlayKept(const std::string& file, const std::vector<MenuSave>& saves, const std::vector<int32_t>& looks,
                   const std::map<int32_t, std::u16string>& expected) {
    const fs::path kept = Golden(file);
    EXPECT_TRUE(fs::exists(kept)) << kept << " is missing: record the road with ARDEL_RECORD_SECOND_ROAD=1";
    return PlayKeptFile(kept, saves, looks, expected);
  }
  RoadRun PlayKeptFile(const fs::path& kept, const std::vector<MenuSave>& saves, const std::vector<int32_t>& looks,
                       const std::map<int32_t, std::u16string>& expected) {
    PutReplay(ReadFile(kept));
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
      for (int32_t look : looks)
        if (at == look) run.frames[at] = host.Device()->ReadScreen();
    });
    return run;
  }
};

}  // namespace second_road

namespace second_road {

// The first run's frames, as the recording has them: the top form each
// checked frame shows (the new game, the move-in and its talks and
// rewards, the house's information, the town information, the resident
// list, the building lists, the medal received over the medal list, the
// menu's save and the question of "ゲーム終了").
const std::map<int32_t, std::u16string> kFirstRun = {
    {20, u"TitleForm"},
    {40, u"SubFormSaveSlotSelectSub"},
    {80, u"SubFormGameStartSub"},
    {200, u"GameForm"},
    {230, u"SubFormPreCitizenListSub"},
    {260, u"SubFormNewCitizenSub"},
    {290, u"SubFormTalkSub"},
    {320, u"SubFormGetSub"},
    {440, u"SubFormGetSub"},
    {500, u"GameForm"},
    {560, u"SubFormHouseSub"},
    {620, u"GameForm"},
    {660, u"SubFormBuildingInfoSub"},
    {740, u"MenuSub"},
    {800, u"SubFormTownInfoSub"},
    {940, u"SubFormCitizenListSub"},
    {1000, u"SubFormCitizenInfoSub"},
    {1040, u"SubFormCitizenListSub"},
    {1160, u"SubFormBuildingTypeListSub"},
    {1300, u"SubFormMedalGetListSub"},
    {1330, u"SubFormGetSub"},
    {1380, u"SubFormMedalListSub"},
    {1500, u"GameForm"},
    {1670, u"SubFormDialogSaveSub"},
    {1790, u"SubFormDialogSub"},
};
// The second run's: the title, slot 1's menu, the loading, the continued
// town, the menu's save and the town after it.
const std::map<int32_t, std::u16string> kSecondRun = {
    {20, u"TitleForm"},       {40, u"SubFormSaveSlotSelectSub"}, {70, u"SubFormSaveSlotSub"},
    {200, u"GameForm"},       {330, u"MenuSub"},                 {370, u"SubFormDialogSaveSub"},
    {410, u"GameForm"},
};
const std::vector<MenuSave> kHalfSave = {{1650, 1710}};
const std::vector<MenuSave> kLastSave = {{346, 406}};
// The frames whose pictures are checked.
constexpr int32_t kHouseInfoAt = 560, kFacilityInfoAt = 660, kTownInfoAt = 800, kResidentListAt = 940,
                  kProfileAt = 1000, kBuildingListAt = 1160, kMedalAt = 1300, kMedalRewardAt = 1330,
                  kContinuedAt = 200, kLastTownAt = 410;

// The colours the checked screens draw their texts and frames in.
bool Dark(int32_t r, int32_t g, int32_t b) { return std::max({r, g, b}) < 90; }
bool TextBlue(int32_t r, int32_t g, int32_t b) { return b > 150 && r < 120 && b > r + 60; }
bool Paper(int32_t r, int32_t g, int32_t b) { return std::min({r, g, b}) > 235; }

// A region of a checked frame and the fewest pixels of a colour it holds
// where the screen's layout puts a text or a picture there (a negative
// count: the most it may hold).
struct Look {
  int32_t at;
  const char* what;
  int32_t x0, y0, x1, y1;
  bool (*is)(int32_t, int32_t, int32_t);
  int32_t least;
};
const std::vector<Look> kLooks = {
    // The house's information: its resident's row ("清水 大輝"), the row of
    // land price, comfort and savings in blue, and the four abilities.
    {kHouseInfoAt, "the resident's name in the house", 100, 310, 540, 360, Dark, 250},
    {kHouseInfoAt, "the house's price row", 100, 255, 540, 285, TextBlue, 400},
    {kHouseInfoAt, "the resident's abilities", 100, 380, 540, 460, Dark, 400},
    // The town information's first page: its title, the labels in blue and
    // the values at the right.
    {kTownInfoAt, "the town information's title", 230, 30, 410, 62, Dark, 450},
    {kTownInfoAt, "the town information's labels", 110, 145, 240, 440, TextBlue, 1500},
    {kTownInfoAt, "the town information's values", 420, 145, 530, 440, Dark, 500},
    // The resident list: the first row in focus (its orange frame) with
    // the one resident's name, and the empty rows below it.
    {kResidentListAt, "the focused row, filled", 95, 105, 530, 150, Paper, -2000},
    {kResidentListAt, "an empty row", 95, 165, 530, 195, Paper, 8000},
    {kResidentListAt, "the resident's name in the list", 135, 115, 225, 145, Dark, 140},
    {kResidentListAt, "the empty rows", 95, 165, 530, 420, Paper, 50000},
    // The building lists' kinds: four buttons with their names.
    {kBuildingListAt, "the kinds' buttons", 200, 110, 440, 345, Paper, 3000},
    {kBuildingListAt, "the kinds' names", 200, 110, 440, 345, Dark, 330},
    // The medal received: its title bar's "称号", the medal's name on its
    // plate and the blue "受け取る".
    {kMedalAt, "the medal's title", 120, 32, 525, 76, Paper, 100},
    {kMedalAt, "the medal's name", 110, 190, 515, 245, Dark, 550},
    {kMedalAt, "the medal's button", 200, 390, 440, 460, TextBlue, 3500},
    // A facility's information, a resident's profile and the medal's
    // reward: each window's texts.
    {kFacilityInfoAt, "the facility's texts", 100, 40, 540, 440, Dark, 2000},
    {kFacilityInfoAt, "the facility's blue labels", 100, 40, 540, 440, TextBlue, 1500},
    {kProfileAt, "the profile's texts", 100, 40, 540, 440, Dark, 2000},
    {kMedalRewardAt, "the reward's texts", 100, 100, 540, 400, Dark, 900},
};
void ExpectLooks(const RoadRun& run) {
  for (const Look& l : kLooks) {
    const auto frame = run.frames.find(l.at);
    ASSERT_TRUE(frame != run.frames.end() && frame->second.width == 640) << "frame " << l.at << " was captured";
    const int32_t n = PixelsWhere(frame->second, l.x0, l.y0, l.x1, l.y1, l.is);
    if (std::getenv("ARDEL_REPLAY_TRACE")) std::cout << l.what << ": " << n << std::endl;
    if (l.least >= 0) EXPECT_GE(n, l.least) << l.what << " at frame " << l.at;
    if (l.least < 0) EXPECT_LE(n, -l.least) << l.what << " at frame " << l.at;
  }
}

void ExpectForms(const RoadRun& run, const std::map<int32_t, std::u16string>& expected) {
  for (const auto& [at, form] : expected) {
    const auto seen = run.seen.find(at);
    ASSERT_TRUE(seen != run.seen.end()) << "frame " << at << " was not played";
    EXPECT_EQ(String(seen->second).ToUtf8(), String(form).ToUtf8()) << "the top form at frame " << at;
  }
}
void ExpectGolden(const ByteArray& saved) {
  ASSERT_FALSE(saved.IsNull()) << "the last save was written";
  const std::vector<uint8_t> bytes(saved.begin(), saved.end()), kept = ReadFile(Golden("save.bin"));
  ASSERT_EQ(bytes.size(), kept.size()) << "the road's last save differs in length from the golden save";
  const auto diff = std::mismatch(bytes.begin(), bytes.end(), kept.begin());
  EXPECT_TRUE(diff.first == bytes.end()) << "the road's last save differs from the golden save at byte "
                                         << (diff.first - bytes.begin());
}

TEST_F(KeptRoadTest, FromANewGameTheRoadEndsWithTheGoldenSave) {
  if (ardel::testing::kSanitized) GTEST_SKIP() << "two whole runs of some 2,000 drawn frames: the plain build plays them";
  std::vector<RecordFile> leftAtHalf;
  // The first run: from the title through the new game to "ゲーム終了".
  const RoadRun first = PlayKept("replay.bin", kHalfSave,
                                 {kHouseInfoAt, kFacilityInfoAt, kTownInfoAt, kResidentListAt, kProfileAt,
                                  kBuildingListAt, kMedalAt, kMedalRewardAt},
                                 kFirstRun);
  ExpectForms(first, kFirstRun);
  ASSERT_EQ(first.saves.size(), 1u);
  ASSERT_FALSE(first.saves[0].IsNull()) << "the menu saved the game halfway";
  EXPECT_LT(first.played, kFirstRun.rbegin()->first + 40) << "\"はい\" ended the game";
  for (const auto& [at, frame] : first.frames) KeepCapture(frame, "second-road-" + std::to_string(at) + ".png");
  ExpectLooks(first);
  // The store the first run left is the kept halfway store the continued
  // road starts from.
  ASSERT_EQ(first.stores.size(), 1u);
  const Replay continued = ParseReplay(ReadFile(Golden("continued.bin")));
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
  const RoadRun second = PlayKeptFile(folder_ / "again.bin", kLastSave, {kLastTownAt}, kSecondRun);
  ExpectForms(second, kSecondRun);
  ASSERT_EQ(second.saves.size(), 1u);
  ExpectGolden(second.saves[0]);
}

// The second half alone, from the kept halfway store on a fresh data
// folder, ends with the same bytes.
TEST_F(KeptRoadTest, ContinuedFromTheHalfwaySaveTheRoadEndsWithTheSameBytes) {
  if (ardel::testing::kSanitized) GTEST_SKIP() << "a whole run of some 430 drawn frames after the road's: the plain build plays it";
  const RoadRun run = PlayKept("continued.bin", kLastSave, {kContinuedAt, kLastTownAt}, kSecondRun);
  ExpectForms(run, kSecondRun);
  ASSERT_EQ(run.saves.size(), 1u);
  ExpectGolden(run.saves[0]);
  for (const auto& [at, frame] : run.frames) KeepCapture(frame, "second-road-continued-" + std::to_string(at) + ".png");
}

}  // namespace second_road
