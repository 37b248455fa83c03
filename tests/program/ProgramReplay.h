// Runs the program from its real start in a stepped headless run that plays
// a replay of taps (the program's own input player), and looks at its
// frames: the replay file's form, the store the run starts from, the saved
// record read back, and counts of pixels by colour in a captured frame.
#pragma once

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
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/base/JThread.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/serial/Property.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/text/Language.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppSetup.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/map/Map.h"
#include "game/screens/ScreenSetup.h"
#include "game/services/ServiceSetup.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/town/GameForm.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/main/SeenNoticeStore.h"
#include "tests/program/ProgramRun.h"
#include "tests/support/PixelCount.h"

using namespace ardel;
using namespace ardel::game;
using stage::ui::ActionReplay;
namespace fs = std::filesystem;

namespace ardel::testing::replay {

constexpr int32_t SCREEN_H = 480;

// A tap on the screen (top-left origin) at a frame counted from the
// replay's start, the first form after the boot.
struct Tap {
  int32_t frame;
  float x, y;
};

// The replay of `taps`, `frames` pointer passes long: the button is held for
// three passes and released on the fourth, at the tap's place.
inline std::vector<ActionReplay::Record> Records(const std::vector<Tap>& taps, int32_t frames) {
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
inline std::vector<uint8_t> ReplayFile(const std::vector<ActionReplay::Record>& records,
                                       const std::vector<RecordFile>& files) {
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

inline std::vector<uint8_t> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The record files of a record folder, by name.
inline std::vector<RecordFile> RecordFilesIn(const fs::path& folder) {
  std::vector<RecordFile> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.is_regular_file()) files.push_back({e.path().filename().string(), ReadFile(e.path())});
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return files;
}

// The number of pixels in [x0, x1) x [y0, y1) within `tolerance` of `rgb`
// in each channel.
inline int32_t PixelsNear(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t rgb,
                          int32_t tolerance) {
  const auto near = [tolerance](int32_t v, uint32_t c) {
    return std::abs(v - static_cast<int32_t>(c & 0xFF)) <= tolerance;
  };
  return ardel::testing::PixelsWhere(p, x0, y0, x1, y1, [&](int32_t r, int32_t g, int32_t b) {
    return near(r, rgb >> 16) && near(g, rgb >> 8) && near(b, rgb);
  });
}

// The number of columns of [x0, x1) with a pixel of the cancel button's
// red in rows [y0, y1).
// How many pixels of two frames of one size differ in any channel.
inline int64_t DifferingPixels(const stage::ui::RgbaPixels& a, const stage::ui::RgbaPixels& b) {
  int64_t differing = 0;
  for (int32_t p = 0; p + 3 < a.data.Length() && p + 3 < b.data.Length(); p += 4) {
    for (int32_t c = 0; c < 4; ++c) {
      if (a.data[p + c] != b.data[p + c]) {
        ++differing;
        break;
      }
    }
  }
  return differing;
}
// The frames (counted from `first`) whose digests differ between two runs.
inline std::vector<int32_t> DifferingFrames(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b,
                                            int32_t first) {
  std::vector<int32_t> frames;
  for (size_t f = 0; f < a.size() && f < b.size(); ++f)
    if (a[f] != b[f]) frames.push_back(first + static_cast<int32_t>(f));
  return frames;
}

inline int32_t RedColumns(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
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

using ardel::testing::PixelsWhere;
inline bool Grass(int32_t r, int32_t g, int32_t b) { return g > r + 40 && g > b + 60; }
inline bool Sand(int32_t r, int32_t g, int32_t b) { return r > 200 && g > 170 && r > b + 40; }
inline bool White(int32_t r, int32_t g, int32_t b) { return std::min({r, g, b}) > 245; }
inline bool Black(int32_t r, int32_t g, int32_t b) { return std::max({r, g, b}) < 40; }
// Text ink: every channel below `Limit` (90 for most screens' texts; a few
// checks take a darker limit where their ground is darker).
template <int32_t Limit>
bool DarkBelow(int32_t r, int32_t g, int32_t b) {
  return std::max({r, g, b}) < Limit;
}
inline bool Dark(int32_t r, int32_t g, int32_t b) { return DarkBelow<90>(r, g, b); }
// The road-grey of the paved cells (8E9096 and its shades).
inline bool RoadGrey(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - g) < 10 && std::abs(g - b) < 14 && r > 100 && r < 175;
}
// The main menu's buttons' green (40B060).
inline bool MenuGreen(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - 0x40) < 24 && std::abs(g - 0xB0) < 24 && std::abs(b - 0x60) < 24;
}
// The pop-up notice frame's border (3A70C0).
inline bool NoticeBlue(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - 0x3A) < 16 && std::abs(g - 0x70) < 16 && std::abs(b - 0xC0) < 16;
}

// The sharp edges of [x0, x1) x [y0, y1): neighbours in a row that differ
// by 48 or more in a channel. A blurred picture has few.
inline int32_t SharpEdges(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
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
inline fs::path GoldenSave() { return fs::path(ARDEL_GOLDEN_DIR) / "road-save.bin"; }
// The saved town the continued runs start from: a result the road wrote,
// kept as it was when those runs' taps and frames were chosen (a town the
// road writes today may hold other notices and walkers at other places).
// When the road's result is written again, this one stays until the
// continued runs are chosen anew over the new one and it is copied here.
inline fs::path ContinueSave() { return fs::path(ARDEL_GOLDEN_DIR) / "continue-save.bin"; }

// The game's record in its slot as the store reads it back (checked against
// its check value); empty while nothing has been saved.
inline ByteArray SavedRecord() {
  try {
    return stage::io::RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SAVE1 +
                                                                  AppData::GetInstance().currentSaveSlot_);
  } catch (const Exception&) {
    return ByteArray();
  }
}

// What a run of the program from a test starts with, as program/main.cpp
// sets it up: the data folder, the built assets, the screens and the game's
// services.
inline void SetUpProgramRun(const fs::path& data) {
  stage::io::DataFolder::Set(data);
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  RegisterCommonScreens();
  SetUpGameScreens();
  SetUpGameServices();
}

class ProgramReplayTest : public ::testing::Test {
 protected:
  fs::path folder_;
  // Set before Play: the run records the live input (the input recorder's
  // record mode) instead of playing a replay; the frames are counted from
  // the recording's start.
  bool recording_ = false;
  // Set before Play: the run is the development configuration (the host's
  // --debug: DEBUG on, so the digit key 4 speeds the town up and the debug
  // buttons and screen names are drawn); unset, the player's configuration.
  bool development_ = false;
  // Cleared before Play: the run is the player's program without the editor,
  // whose digit keys reach no form-editor screen (the host's editor option
  // off), as a player meets it; set, the editor's.
  bool editor_ = true;
  // Set before a Play, for that run: the frames whose screen `look` reads
  // (a look reads the frame drawn before it); the others run without
  // drawing on the screen. Unset, or with frames kept for a person
  // (ARDEL_REPLAY_CAPTURE, ARDEL_KEEP_CAPTURE), every frame is drawn.
  std::optional<std::set<int32_t>> readFrames_;
  // The next run reads no frame's screen.
  void ReadNoScreen() { readFrames_.emplace(); }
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
    PutReplay(ReplayFile(Records(taps, frames), StartingStore()));
  }
  // The replay file the next run plays.
  void PutReplay(const std::vector<uint8_t>& replay) {
    fs::create_directories(folder_ / "replay");
    std::ofstream(folder_ / "replay" / "road.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(replay.data()), static_cast<std::streamsize>(replay.size()));
  }

  // Runs the program from its real start in a stepped headless run that
  // plays the replay. `look` sees every frame before it runs, with the
  // frame counted from the replay's start (-1 before it) and the top form's
  // type; it answers the frames the replay played (-1: it never started).
  // `options` may change the host's options (the window's size) first.
  int32_t Play(const std::function<void(int32_t at, const std::u16string& top, platform::SdlHost& host)>& look,
               const std::function<void(platform::HostOptions&)>& options = nullptr) {
    SetUpProgramRun(folder_);
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.fixedStep = true;
    o.editor = editor_;
    o.debug = development_;
    if (options) options(o);
    const char* trace = std::getenv("ARDEL_REPLAY_TRACE");
    const char* captures = std::getenv("ARDEL_REPLAY_CAPTURE");
    // A run whose frames are kept for a person draws every frame.
    const bool keepsFrames = captures != nullptr || std::getenv("ARDEL_KEEP_CAPTURE") != nullptr;
    // The run plays the player's configuration (DEBUG off: no debug
    // buttons, no screen names), as the program does without --debug; a
    // test that needs the development configuration sets development_.
    const bool debug = stage::Config::DEBUG;
    // A run draws the screen of a frame and the pictures it shows only when
    // its look reads it; one that says which frames it reads does not even
    // keep the others' screens.
    o.drawReadScreensOnly = !keepsFrames;
    std::shared_ptr<platform::SdlHost> host;
    int32_t start = -1, last = -1;
    o.beforeFrame = [&](int32_t frame) {
      auto top = FormManager::GetInstance()->GetTopForm();
      const std::u16string name = top ? top->GetTypeName().OrEmpty() : u"-";
      if (start < 0 && ActionReplay::ActiveMode() != ActionReplay::Modes::None) start = frame;
      const int32_t at = start < 0 ? -1 : frame - start;
      last = at;
      if (readFrames_ && !keepsFrames) {
        // The frame about to run is read by the next frame's look; before
        // the replay starts that may be its first.
        const bool read = readFrames_->count(at + 1) > 0 || (at < 0 && readFrames_->count(0) > 0);
        host->Backend()->SetScreenUnread(!read);
      }
      if (trace)
        std::cout << frame << " " << at << " " << String(name).ToUtf8() << " " << ActionReplay::Replay().size()
                  << std::endl;
      if (at >= 0 && at % 50 == 0 && captures) {
        platform::StbImageCodec().WritePng(
            host->Device()->ReadScreen(),
            String::FromUtf8(std::string(captures) + "/road-" + std::to_string(at) + ".png"));
      }
      look(at, name, *host);
    };
    host = std::make_shared<platform::SdlHost>(o);
    {
      platform::HostStartup startup(host, folder_);
      if (recording_) {
        stage::io::PreferenceStore::Instance()->SetString(ActionReplay::PREF_RECORD, u"on");
      } else {
        stage::io::PreferenceStore::Instance()->SetString(ActionReplay::PREF_PLAY, u"road");
      }
      ActionReplay::SetReplayFolder(folder_ / "replay");
      host->Run(app);
    }
    stage::Config::DEBUG = debug;
    readFrames_.reset();
    return start < 0 ? -1 : last;
  }

  // The store the road starts from: a system save that has seen the first
  // start's notice (the boot shows it before any form the player taps),
  // made in a scratch folder.
  std::vector<RecordFile> StartingStore() {
    const fs::path scratch = folder_ / "scratch";
    ardel::testing::WriteSeenNoticeStore(scratch);
    std::vector<RecordFile> files = RecordFilesIn(scratch / "rs");
    DropScratchStore(scratch);
    return files;
  }
  void TearDown() override { EndProgramRun(folder_); }
};

// The town the road leaves: its three new cells of road from the main road,
// and the cafe placed beside them.
inline const std::vector<POS> kNewRoad = {{13, 13}, {13, 14}, {13, 15}};
inline const POS kCafeCell{12, 14};
constexpr int32_t kCafeModel = 3000;

// A captured frame of the town and where cells' centres stand in it.
struct TownFrame {
  stage::ui::RgbaPixels pixels;
  std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> centres;
  // The cafe's cell: its top model, and whether it is being built.
  int32_t cafeTop = -1;
  bool cafeBuilding = false;
  int64_t money = -1;
};
inline TownFrame TownFrameNow(platform::SdlHost& host) {
  TownFrame f;
  f.pixels = host.Device()->ReadScreen();
  f.money = AppData::GetInstance().GetMoney();
  const GameForm* town = GameForm::current_;
  if (town == nullptr || town->map_ == nullptr || f.pixels.width <= 0) return f;
  std::vector<POS> cells = kNewRoad;
  cells.push_back(kCafeCell);
  for (const POS& p : cells) {
    const MapChip& c = town->map_->GetChip(p.X, p.Y);
    f.centres[{p.X, p.Y}] = {(c.GetCenterX() - town->camX_) * f.pixels.width / town->GetGameWidth(),
                             (c.GetCenterY() - town->camY_) * f.pixels.height / town->GetGameHeight()};
  }
  const MapChip& cafe = town->map_->GetChip(kCafeCell.X, kCafeCell.Y);
  f.cafeTop = cafe.topModelID_;
  f.cafeBuilding = cafe.isConstructing();
  return f;
}
// The pixels of `is` in the middle of a cell's diamond (40 by 12 pixels
// about its centre, of 480).
template <class Pred>
inline int32_t CellPixels(const TownFrame& f, const POS& p, Pred is) {
  const auto at = f.centres.find({p.X, p.Y});
  if (at == f.centres.end()) return -1;
  const auto [x, y] = at->second;
  return PixelsWhere(f.pixels, x - 20, y - 6, x + 20, y + 6, is);
}
// The cafe's green roof in the box above its cell: 3A8A5A in the morning's
// light, or the colour given (the roof under another hour's light).
inline int32_t CafeRoofPixels(const TownFrame& f, uint32_t roof = 0x3A8A5A) {
  const auto at = f.centres.find({kCafeCell.X, kCafeCell.Y});
  if (at == f.centres.end()) return -1;
  const auto [x, y] = at->second;
  return PixelsNear(f.pixels, x - 50, y - 110, x + 50, y - 30, roof, 24);
}

}  // namespace ardel::testing::replay
