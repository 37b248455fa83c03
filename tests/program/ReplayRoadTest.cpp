// The main road replayed: the program's own input player plays a replay of
// taps on the bundled data in a stepped headless run (the clock moves one
// frame per frame and each frame waits for the loads it started), from the
// title through a new game into the town, where the main menu saves the
// game (both opened by clicks on their on-screen soft keys); after the
// notices that follow, the main menu's "建築" opens the build menu and the
// town is left placing a road. The chosen
// frames show the expected screens, so a tap that no longer reaches its
// button shows, and the save's bytes equal a kept golden save. The new
// game's second page is looked at as drawn (one cancel button, a resident
// with a head), the town shows blurred behind the moving-in notice and with
// its ground's colours after it, the newcomer's pop-up notice hangs at its
// place, and ARDEL_README_SHOT=<file> keeps a frame
// of the town for the README.
//
// The run cannot depend on the machine's speed: the stepped host moves every
// clock one frame per frame, each frame waits until the loads and saves it
// started have finished, the taps are played by frame number, and the game's
// generator is fixed while a replay plays.
//
// ARDEL_REPLAY_TRACE=1 prints the top form of every frame, and
// ARDEL_REPLAY_CAPTURE=<folder> writes a picture at each checked frame and
// every 50th, and ARDEL_REPLAY_TAPS="frame:x:y,..." plays those taps instead
// of the road's for ARDEL_REPLAY_FRAMES frames: together they find the
// places of new taps when the road is extended.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/serial/Property.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/text/Language.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppSetup.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/screens/ScreenSetup.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/main/SeenNoticeStore.h"

using namespace ardel;
using namespace ardel::game;
using stage::ui::ActionReplay;
namespace fs = std::filesystem;

namespace {

constexpr int32_t SCREEN_H = 480;

// A tap on the screen (top-left origin) at a frame counted from the
// replay's start, the first form after the boot.
struct Tap {
  int32_t frame;
  float x, y;
};

// The replay of `taps`, `frames` pointer passes long: the button is held for
// three passes and released on the fourth, at the tap's place.
std::vector<ActionReplay::Record> Records(const std::vector<Tap>& taps, int32_t frames) {
  std::vector<ActionReplay::Record> records(static_cast<size_t>(frames));
  float x = 0, y = 0;
  size_t next = 0;
  for (int32_t i = 0; i < frames; ++i) {
    auto& r = records[static_cast<size_t>(i)];
    if (next < taps.size() && i >= taps[next].frame) {
      const int32_t k = i - taps[next].frame;
      x = taps[next].x, y = static_cast<float>(SCREEN_H) - taps[next].y;
      r.button_[0] = k < 3;
      r.buttonDown_[0] = k == 0;
      r.buttonUp_[0] = k == 3;
      if (k == 3) ++next;
    }
    r.position_[0] = x, r.position_[1] = y;
  }
  return records;
}

struct RecordFile {
  std::string name;
  std::vector<uint8_t> bytes;
};

// The replay file: its records, and the record files the run starts from.
std::vector<uint8_t> ReplayFile(const std::vector<ActionReplay::Record>& records, const std::vector<RecordFile>& files) {
  std::vector<uint8_t> out;
  auto int32 = [&out](int32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> s));
  };
  auto f32 = [&](float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, 4);
    int32(static_cast<int32_t>(u));
  };
  int32(1);
  int32(static_cast<int32_t>(records.size()));
  for (const auto& r : records) {
    f32(r.scrollDelta_[0]), f32(r.scrollDelta_[1]);
    for (float p : r.position_) f32(p);
    f32(r.wheel_);
    out.push_back(r.capture_ ? 1 : 0);
    for (int b = 0; b < 2; ++b) {
      out.push_back(r.button_[b] ? 1 : 0);
      out.push_back(r.buttonDown_[b] ? 1 : 0);
      out.push_back(r.buttonUp_[b] ? 1 : 0);
    }
  }
  int32(static_cast<int32_t>(files.size()));
  for (const auto& f : files) {
    int32(static_cast<int32_t>(f.name.size()));
    out.insert(out.end(), f.name.begin(), f.name.end());
    int32(static_cast<int32_t>(f.bytes.size()));
    out.insert(out.end(), f.bytes.begin(), f.bytes.end());
  }
  return out;
}

std::vector<uint8_t> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The road: each tap, and the top form's type expected at frames after it.
const std::vector<Tap> kRoad = {
    {100, 320, 340},  // the title's start
    {170, 313, 198},  // slot 1, empty: "はじめから"
    {320, 310, 150},  // the first map
    {480, 320, 432},  // "OK": the new game is built and the town opens
    {720, 318, 313},  // "受け取る": the first residents' moving-in bonus
    // The newcomers' talk, page by page, then the notice that follows it.
    {780, 320, 300},
    {840, 320, 300},
    {900, 320, 300},
    {960, 320, 300},
    {1020, 320, 300},
    // Back in the town: "メニュー" clicked on its on-screen soft key opens the
    // main menu, whose "セーブ" (its left soft key, clicked likewise) saves
    // the game; "OK" closes the notice of the finished save.
    {1130, 605, 452},
    {1210, 40, 452},
    {1280, 320, 360},
    // The notices that follow the save: the trophy's "受け取る", then the
    // secretary's talk, page by page, and the trophy it ends with.
    {1370, 318, 313},
    {1430, 320, 300},
    {1490, 320, 300},
    {1550, 320, 300},
    {1610, 320, 300},
    {1670, 320, 300},
    // The build menu as a player opens it: "メニュー", the main menu's
    // "建築" (its top-left button), the list's "道" chosen and confirmed,
    // then "道" among the kinds of road, chosen and confirmed: the town
    // asks where the road starts.
    {1760, 605, 452},
    {1830, 60, 22},
    {1900, 200, 105},
    {1960, 200, 105},
    {2040, 255, 140},
    {2100, 255, 140},
};
// The frame at which the town asks where the new road starts (its
// placing state, whose soft keys are "一覧" and "戻る").
constexpr int32_t kRoadAskedAt = 2150;
const std::map<int32_t, std::u16string> kExpected = {
    {20, u"TitleForm"},
    {150, u"SubFormSaveSlotSelectSub"},
    {300, u"SubFormGameStartSub"},
    {600, u"GameForm"},
    {700, u"SubFormGetSub"},
    {800, u"SubFormTalkSub"},
    {1100, u"GameForm"},
    {1160, u"MenuSub"},
    {1220, u"SubFormDialogSaveSub"},
    {1275, u"GameForm"},
    {1300, u"SubFormGetSub"},
    {1400, u"SubFormTalkSub"},
    {1700, u"GameForm"},
    {1760, u"MenuSub"},
    {1850, u"SubFormChipModelListSub"},
    {2000, u"SubFormBuildingRoadSub"},
    {kRoadAskedAt, u"GameForm"},
};
// The replay's length.
constexpr int32_t kFrames = 2200;
// The frames between which the menu's save runs (while the menu is open
// and its notice shows), and the frame at which the record it wrote to the
// slot is read back, back in the town: the road's result.
constexpr int32_t kMenuSaveFrom = 1150, kMenuSaveTo = 1265, kSavedAt = 1270;

// The frame at which the new game's second page (the town's name, the first
// resident and the pickers) has been looked at, and the frame of the town
// the README shows (ARDEL_README_SHOT=<file> writes it there).
constexpr int32_t kSetupLookAt = 400;
constexpr int32_t kTownShotAt = 650;
// The town looked at under the moving-in notice (the first houses are being
// built), and again once the notices and the talk are closed.
constexpr int32_t kBehindNoticeAt = 700;
constexpr int32_t kTownAgainAt = 1100;
// The town just before the main menu opens, and with the menu open.
constexpr int32_t kBeforeMenuAt = 1700, kMenuOpenAt = 1750;

// The number of pixels in [x0, x1) x [y0, y1) within `tolerance` of `rgb`
// in each channel.
int32_t PixelsNear(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t rgb,
                   int32_t tolerance) {
  int32_t n = 0;
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      const auto i = static_cast<int32_t>(p.Offset(x, y));
      bool near = true;
      for (int c = 0; c < 3; ++c)
        near = near && std::abs(static_cast<int32_t>(p.data[i + c]) - static_cast<int32_t>((rgb >> (16 - 8 * c)) & 0xFF)) <=
                           tolerance;
      n += near ? 1 : 0;
    }
  return n;
}

// The number of columns of [x0, x1) with a pixel of the cancel button's
// red in rows [y0, y1).
int32_t RedColumns(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  int32_t n = 0;
  for (int32_t x = x0; x < x1; ++x) {
    bool red = false;
    for (int32_t y = y0; y < y1 && !red; ++y) {
      const auto i = static_cast<int32_t>(p.Offset(x, y));
      red = p.data[i] > 200 && p.data[i + 1] < 120 && p.data[i + 2] < 100;
    }
    n += red ? 1 : 0;
  }
  return n;
}

// The number of pixels of [x0, x1) x [y0, y1) for which `is` holds.
template <class Pred>
int32_t PixelsWhere(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Pred is) {
  int32_t n = 0;
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      const auto i = static_cast<int32_t>(p.Offset(x, y));
      n += is(static_cast<int32_t>(static_cast<uint8_t>(p.data[i])), static_cast<int32_t>(static_cast<uint8_t>(p.data[i + 1])),
              static_cast<int32_t>(static_cast<uint8_t>(p.data[i + 2])))
               ? 1
               : 0;
    }
  return n;
}
bool Grass(int32_t r, int32_t g, int32_t b) { return g > r + 40 && g > b + 60; }
bool Sand(int32_t r, int32_t g, int32_t b) { return r > 200 && g > 170 && r > b + 40; }
bool White(int32_t r, int32_t g, int32_t b) { return std::min({r, g, b}) > 245; }
bool Black(int32_t r, int32_t g, int32_t b) { return std::max({r, g, b}) < 40; }
// The main menu's buttons' green (40B060).
bool MenuGreen(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - 0x40) < 24 && std::abs(g - 0xB0) < 24 && std::abs(b - 0x60) < 24;
}
// The pop-up notice frame's border (3A70C0).
bool NoticeBlue(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - 0x3A) < 16 && std::abs(g - 0x70) < 16 && std::abs(b - 0xC0) < 16;
}

// The sharp edges of [x0, x1) x [y0, y1): neighbours in a row that differ
// by 48 or more in a channel. A blurred picture has few.
int32_t SharpEdges(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  int32_t n = 0;
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x + 1 < x1; ++x) {
      const auto i = static_cast<int32_t>(p.Offset(x, y)), j = static_cast<int32_t>(p.Offset(x + 1, y));
      int32_t most = 0;
      for (int c = 0; c < 3; ++c)
        most = std::max(most, std::abs(static_cast<int32_t>(static_cast<uint8_t>(p.data[i + c])) -
                                       static_cast<int32_t>(static_cast<uint8_t>(p.data[j + c]))));
      n += most >= 48 ? 1 : 0;
    }
  return n;
}

// The kept result of the road. When a change to the game's logic changes it
// on purpose, ARDEL_REGENERATE_GOLDEN=1 writes it again, and the commit says
// why.
fs::path GoldenSave() { return fs::path(ARDEL_GOLDEN_DIR) / "road-save.bin"; }

// The game's record in its slot as the store reads it back (checked against
// its check value); empty while nothing has been saved.
ByteArray SavedRecord() {
  try {
    return stage::io::RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SAVE1 +
                                                                  AppData::GetInstance().currentSaveSlot_);
  } catch (const Exception&) {
    return ByteArray();
  }
}

class ReplayRoadTest : public ::testing::Test {
 protected:
  fs::path folder_;
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ardel-replay-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "replay");
  }

  // The replay the program plays: `taps` over `frames` pointer passes
  // (ARDEL_REPLAY_TAPS and ARDEL_REPLAY_FRAMES play others instead).
  void WriteReplay(std::vector<Tap> taps, int32_t frames) {
    if (const char* explore = std::getenv("ARDEL_REPLAY_TAPS")) {
      taps.clear();
      std::istringstream in(explore);
      for (std::string item; std::getline(in, item, ',');) {
        Tap t{};
        if (std::sscanf(item.c_str(), "%d:%f:%f", &t.frame, &t.x, &t.y) == 3) taps.push_back(t);
      }
      if (const char* n = std::getenv("ARDEL_REPLAY_FRAMES")) frames = std::atoi(n);
    }
    const std::vector<uint8_t> replay = ReplayFile(Records(taps, frames), StartingStore());
    std::ofstream(folder_ / "replay" / "road.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(replay.data()), static_cast<std::streamsize>(replay.size()));
  }

  // Runs the program from its real start in a stepped headless run that
  // plays the replay. `look` sees every frame before it runs, with the
  // frame counted from the replay's start (-1 before it) and the top form's
  // type; it answers the frames the replay played (-1: it never started).
  int32_t Play(const std::function<void(int32_t at, const std::u16string& top, platform::SdlHost& host)>& look) {
    stage::io::DataFolder::Set(folder_);
    stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    RegisterCommonScreens();
    SetUpGameScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.fixedStep = true;
    o.editor = true;
    const char* trace = std::getenv("ARDEL_REPLAY_TRACE");
    const char* captures = std::getenv("ARDEL_REPLAY_CAPTURE");
    std::shared_ptr<platform::SdlHost> host;
    int32_t start = -1, last = -1;
    o.beforeFrame = [&](int32_t frame) {
      auto top = FormManager::GetInstance()->GetTopForm();
      const std::u16string name = top ? top->GetTypeName().OrEmpty() : u"-";
      if (start < 0 && ActionReplay::ActiveMode() == ActionReplay::Modes::Play) start = frame;
      const int32_t at = start < 0 ? -1 : frame - start;
      last = at;
      if (trace) std::cout << frame << " " << at << " " << String(name).ToUtf8() << " " << ActionReplay::Replay().size() << std::endl;
      if (at >= 0 && at % 50 == 0 && captures) {
        platform::StbImageCodec().WritePng(host->Device()->ReadScreen(),
                                           String::FromUtf8(std::string(captures) + "/road-" + std::to_string(at) + ".png"));
      }
      look(at, name, *host);
    };
    host = std::make_shared<platform::SdlHost>(o);
    {
      platform::HostStartup startup(host, folder_);
      stage::io::PreferenceStore::Instance()->SetString(ActionReplay::PREF_PLAY, u"road");
      ActionReplay::SetReplayFolder(folder_ / "replay");
      host->Run(app);
    }
    return start < 0 ? -1 : last;
  }

  // The store the road starts from: a system save that has seen the first
  // start's notice (the boot shows it before any form the player taps),
  // made in a scratch folder.
  std::vector<RecordFile> StartingStore() {
    const fs::path scratch = folder_ / "scratch";
    ardel::testing::WriteSeenNoticeStore(scratch);
    std::vector<RecordFile> files;
    for (const auto& e : fs::directory_iterator(scratch / "rs")) {
      if (e.is_regular_file()) files.push_back({e.path().filename().string(), ReadFile(e.path())});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    stage::io::DataFolder::Set({});
    fs::remove_all(scratch);
    return files;
  }
  void TearDown() override {
    ActionReplay::Reset();
    stage::io::DataFolder::Set({});
    stage::io::PackagedAssetStore::SetRoot({});
    fs::remove_all(folder_);
  }
};

TEST_F(ReplayRoadTest, TheReplayedRoadReachesEachScreenFromTheTitleToTheTown) {
  WriteReplay(kRoad, kFrames);
  std::map<int32_t, std::u16string> seen;
  ByteArray saved, savedBefore;
  ActionReplay::Modes guard = ActionReplay::Modes::None;
  stage::ui::RgbaPixels setup;
  stage::ui::RgbaPixels townShot, behindNotice, townAgain, beforeMenu, menuOpen;
  std::u16string roadLeftKey, roadRightKey;
  const char* readmeShot = std::getenv("ARDEL_README_SHOT");
  const char* captures = std::getenv("ARDEL_REPLAY_CAPTURE");
  const int32_t played = Play([&](int32_t at, const std::u16string& name, platform::SdlHost& host) {
    if (at >= 0 && kExpected.count(at)) seen[at] = name;
    // A replay keeps the player's files safe: the store writes nothing while
    // it plays. The menu's save is let through (the files it writes are the
    // replay's, which the program removes when it quits).
    if (at == kMenuSaveFrom) {
      savedBefore = SavedRecord();
      guard = ActionReplay::Mode();
      ActionReplay::SetMode(ActionReplay::Modes::None);
    }
    if (at == kMenuSaveTo) ActionReplay::SetMode(guard);
    if (at == kSavedAt) saved = SavedRecord();
    if (at == kSetupLookAt) setup = host.Device()->ReadScreen();
    if (at == kTownShotAt) townShot = host.Device()->ReadScreen();
    if (at == kBehindNoticeAt) behindNotice = host.Device()->ReadScreen();
    if (at == kTownAgainAt) townAgain = host.Device()->ReadScreen();
    if (at == kBeforeMenuAt) beforeMenu = host.Device()->ReadScreen();
    if (at == kMenuOpenAt) menuOpen = host.Device()->ReadScreen();
    if (at == kRoadAskedAt) {
      roadLeftKey = stage::ui::Canvas::GetInstance()->GetSoftLabelL().OrEmpty();
      roadRightKey = stage::ui::Canvas::GetInstance()->GetSoftLabelR().OrEmpty();
    }
    if (at == kTownShotAt && readmeShot) platform::StbImageCodec().WritePng(host.Device()->ReadScreen(), String::FromUtf8(readmeShot));
    if (at >= 0 && (kExpected.count(at) || at % 50 == 0) && captures) {
      platform::StbImageCodec().WritePng(host.Device()->ReadScreen(),
                                         String::FromUtf8(std::string(captures) + "/road-" + std::to_string(at) + ".png"));
    }
  });
  const int32_t start = played;
  EXPECT_GE(start, 0) << "the replay played";
  for (const auto& [at, name] : kExpected) {
    EXPECT_EQ(String(seen[at]).ToUtf8(), String(name).ToUtf8()) << "the top form at frame " << at;
  }
  // The new game's second page as the player sees it: the window has one
  // cancel button (32 units, 64 pixels wide), and the first resident stands
  // whole, with a head (dark hair over skin) above the body.
  ASSERT_EQ(setup.width, 640);
  EXPECT_GE(RedColumns(setup, 380, 15, 640, 80), 40) << "the window's cancel button";
  EXPECT_LE(RedColumns(setup, 380, 15, 640, 80), 72) << "one cancel button, not two";
  EXPECT_GT(PixelsNear(setup, 290, 150, 350, 195, 0x3A2818, 12), 40) << "the resident's hair";
  EXPECT_GT(PixelsNear(setup, 290, 150, 350, 195, 0xF2C9A0, 12), 30) << "the resident's face";
  // The town under the moving-in notice, while its first houses are being
  // built: the strip left of the notice's window shows the town's grass,
  // nothing black, and blurred (far fewer sharp edges than the same strip
  // of the town on top).
  ASSERT_EQ(townShot.width, 640);
  ASSERT_EQ(behindNotice.width, 640);
  EXPECT_EQ(PixelsWhere(behindNotice, 0, 110, 85, 420, Black), 0) << "the town behind the notice is drawn";
  EXPECT_GT(PixelsWhere(behindNotice, 0, 110, 85, 420, Grass), 2000) << "the town's grass behind the notice";
  EXPECT_GT(SharpEdges(townShot, 0, 110, 85, 420), 100) << "the town on top is sharp";
  EXPECT_LT(SharpEdges(behindNotice, 0, 110, 85, 420), SharpEdges(townShot, 0, 110, 85, 420) / 4)
      << "the town behind the notice is blurred";
  // Back in the town after the notices and the talk: the ground keeps its
  // colours (grass and sand under the grid, not white), and the town is no
  // longer blurred.
  ASSERT_EQ(townAgain.width, 640);
  const int32_t noticeLeft = 640 - 2 * PopUp::GetWidth();
  EXPECT_GT(PixelsWhere(townAgain, 0, 110, noticeLeft, 430, Grass), 15000) << "the grass after the notices";
  EXPECT_GT(PixelsWhere(townAgain, 0, 110, noticeLeft, 430, Sand), 10000) << "the sand after the notices";
  EXPECT_LT(PixelsWhere(townAgain, 0, 110, noticeLeft, 430, White), 10000) << "only the grid and the sea's light are white";
  EXPECT_GT(SharpEdges(townAgain, 0, 110, 85, 420), 100) << "the town on top again is sharp";
  // The newcomer's pop-up notice hangs from the top bar at the screen's
  // right edge: its frame (a blue border, white inside) stands in its width
  // (2 pixels a unit) from the right edge, below the bar, and nothing of it
  // left of there.
  EXPECT_GT(PixelsWhere(townAgain, noticeLeft, 100, 640, 110 + 2 * PopUp::GetHeight(), NoticeBlue), 1000)
      << "the notice's border";
  EXPECT_GT(PixelsWhere(townAgain, noticeLeft, 100, 640, 110 + 2 * PopUp::GetHeight(), White), 10000)
      << "the notice's inside";
  EXPECT_EQ(PixelsWhere(townAgain, 0, 100, noticeLeft, 110 + 2 * PopUp::GetHeight(), NoticeBlue), 0)
      << "nothing of the notice left of its place";
  EXPECT_GT(PixelsWhere(townAgain, 632, 120, 640, 200, NoticeBlue), 40) << "the notice reaches the right edge";
  // The main menu shows its column of buttons at the left (the town there
  // has little of their green), and "建築" in it opened the build menu.
  ASSERT_EQ(beforeMenu.width, 640);
  ASSERT_EQ(menuOpen.width, 640);
  const int32_t greenBefore = PixelsWhere(beforeMenu, 0, 0, 128, 240, MenuGreen);
  const int32_t greenOpen = PixelsWhere(menuOpen, 0, 0, 128, 240, MenuGreen);
  EXPECT_GT(greenOpen, 4000) << "the main menu's buttons";
  EXPECT_GT(greenOpen, 3 * greenBefore) << "the main menu's buttons, not the town's grass";
  // Once "道" is chosen twice, the town is placing a road: its soft keys
  // are the placing state's.
  EXPECT_EQ(String(roadLeftKey).ToUtf8(), "一覧") << "the town places a road";
  EXPECT_EQ(String(roadRightKey).ToUtf8(), "戻る") << "the town places a road";
  EXPECT_TRUE(savedBefore.IsNull() || savedBefore.Length() == 0) << "nothing saved the game before the menu";
  ASSERT_FALSE(saved.IsNull()) << "the menu saved the game";
  ASSERT_GT(saved.Length(), 0) << "the save record was written";
  const std::vector<uint8_t> bytes(saved.begin(), saved.end());
  const fs::path golden = GoldenSave();
  if (std::getenv("ARDEL_REGENERATE_GOLDEN")) {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing: run once with ARDEL_REGENERATE_GOLDEN=1";
  const std::vector<uint8_t> kept = ReadFile(golden);
  ASSERT_EQ(bytes.size(), kept.size()) << "the road's save differs in length from the golden save";
  const auto diff = std::mismatch(bytes.begin(), bytes.end(), kept.begin());
  EXPECT_TRUE(diff.first == bytes.end()) << "the road's save differs from the golden save at byte "
                                         << (diff.first - bytes.begin());
}

// The title's "終了" clicked on its on-screen button, as a player clicks it,
// asks "ゲームを終了します"; the answer is clicked at frame 100. The run keeps
// the top form at frames 60 (the question) and 140, and the frames played.
struct QuitRun {
  std::u16string asked, after;
  int32_t played = -1;
  // The question's right soft key and the caption the pad draws for it, and
  // the text its yes button draws.
  std::u16string backLabel, backCaption, yesText;
};
constexpr int32_t kQuitFrames = 240;

TEST_F(ReplayRoadTest, ClickingTheTitlesQuitButtonAndYesEndsTheGame) {
  WriteReplay({{40, 605, 452}, {100, 200, 360}}, kQuitFrames);
  QuitRun run;
  run.played = Play([&](int32_t at, const std::u16string& name, platform::SdlHost&) {
    if (at == 60) run.asked = name;
    if (at == 140) run.after = name;
  });
  EXPECT_EQ(String(run.asked).ToUtf8(), "SubFormDialogSub") << "the click on \"終了\" asks first";
  // Yes removes every form, and the program ends long before the replay.
  EXPECT_GT(run.played, 60);
  EXPECT_LT(run.played, 140) << "the game ended on yes";
}

TEST_F(ReplayRoadTest, ClickingTheTitlesQuitButtonAndNoKeepsTheTitle) {
  WriteReplay({{40, 605, 452}, {100, 440, 360}}, kQuitFrames);
  QuitRun run;
  run.played = Play([&](int32_t at, const std::u16string& name, platform::SdlHost&) {
    if (at == 60) {
      run.asked = name;
      run.backLabel = stage::ui::Canvas::GetInstance()->GetSoftLabelR().OrEmpty();
      run.backCaption = stage::util::Language::TranslateSoftLabel(String(run.backLabel)).OrEmpty();
      run.yesText = stage::util::Language::TranslateText(String(u"はい"), true).OrEmpty();
    }
    if (at == 140) run.after = name;
  });
  // The Japanese game shows its Japanese captions: the soft key and the
  // dialog's button are not turned into English.
  EXPECT_EQ(String(run.backLabel).ToUtf8(), "戻る");
  EXPECT_EQ(String(run.backCaption).ToUtf8(), "戻る") << "the caption the pad draws";
  EXPECT_EQ(String(run.yesText).ToUtf8(), "はい");
  EXPECT_EQ(String(run.asked).ToUtf8(), "SubFormDialogSub") << "the click on \"終了\" asks first";
  EXPECT_EQ(String(run.after).ToUtf8(), "TitleForm") << "no goes back to the title";
  EXPECT_GE(run.played, kQuitFrames - 10) << "the game went on to the replay's end";
}

}  // namespace
