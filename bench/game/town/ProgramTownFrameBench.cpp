// The town frame as the program draws it: the program runs headless and
// stepped at 640 x 480 on the GL back end over llvmpipe (one drawing thread,
// LP_NUM_THREADS=1), continues the kept saved town from the title (the
// title's start, slot 1, "つづきから", clicks pushed through the host), and
// once the town has settled, measures its whole frames: the main thread's
// CPU time from one frame's start to the next (the events, the logic, the
// screen pass with the HUD and the town's layers, the back end's work), the
// GL draw calls and the heap allocations of each frame. The medians of the
// measured frames are the counters (the draws also split into those on the
// town picture's layers and those of the screen pass itself); the
// allocations are counted in every frame of a minute of play from the same
// start, their median, mean and most in a frame the counters.
//
// Two towns: the saved one as it is, and the same town grown through the
// map's own placement (houses of four on free grass, each resident with its
// walker, then cafes and flower beds) to 130 residents and up to 184
// buildings, as many as the open land of the kept save holds (the counters
// say how many it came to). The grown town meets the conditions of the
// town's events at once: an area deed with its message, a new candidate's
// announcement for each resident type it now draws (over twenty, each on
// for 150 frames unless tapped), then the area's opening and its notice.
// The player taps each screen away, and the town is measured bare, as the
// player sees it then; a run whose measured frames show anything over the
// town, or the town in another state than its main one, is an error.
// Goals for both towns: at most 2 ms of CPU and 36 draw calls a frame, and
// no allocation in a steady frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/framework/base/ScopedEnv.h"
#include "bench/game/main/ProgramLeftovers.h"
#include "framework/base/Service.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/Property.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppSetup.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/screens/ScreenSetup.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"
#include "platform/gl/GlRenderBackend.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/plugin/DesktopJavaBridge.h"
#include "tests/game/main/SeenNoticeStore.h"

namespace program_town_frame_bench {
namespace {

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

constexpr int32_t kGrownResidents = 130, kGrownBuildings = 184;
constexpr int32_t kHouseModel = 1001, kCafeModel = 3000, kFlowerBedModel = 8000;
// Frames the town runs before it is measured (it opens, its first walkers
// come out), the frames whose time and draws are measured, and the frames
// whose allocations are counted, every one of them from the same start: a
// minute of play, in which walkers come and go, buildings show their marks
// and birds fly over.
constexpr int32_t kTownSettle = 120, kTownMeasured = 120, kTownCounted = 1800;

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Store 0 in `folder`: the first start's notice seen, the kept save in slot
// 1 and its summary in the system save, as the game's own save leaves them.
bool LayStore(const fs::path& folder) {
  const std::vector<uint8_t> bytes = ReadBytes(fs::path(ARDEL_GOLDEN_DIR) / "continue-save.bin");
  if (bytes.empty()) return false;
  const ByteArray slot1 = ByteArray::FromVector(bytes);
  ardel::testing::WriteSeenNoticeStore(folder, [&slot1](stage::util::Property& sys) {
    const stage::util::Property game = AppData::LoadGameSave(slot1);
    sys.ints[AppData::SYSSAVEI_SAVE1_DATE] = AppData::DateCode(
        game.ints[AppData::SAVEI_YEAR], game.ints[AppData::SAVEI_MONTH], game.ints[AppData::SAVEI_HOLIDAY]);
    sys.strs[AppData::SYSSAVES_SAVE1_MONEY] = String::FromUtf8(std::to_string(game.lngs[AppData::SAVEL_MONEY]));
    sys.strs[AppData::SYSSAVES_SAVE1_NAME] = game.strs[AppData::SAVES_NAME];
    sys.ints[AppData::SYSSAVEI_SAVE1_TOWN_RANK] = game.ints[AppData::SAVEI_TOWN_RANK];
  });
  stage::io::RecordStore::Setup();
  stage::util::Encrypter::SetEncryptionKey(AppSetup::RecordKey());
  stage::io::RecordStore::WriteRecord(0, AppData::RSSYS_SAVE1, slot1);
  stage::io::RecordStore::ResetToDefaults();
  return true;
}

void PushMouse(Uint32 type, int32_t x, int32_t y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

int64_t MainThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A size-2 footprint with base (x, y) on free, open grass or beach.
bool FreeFootprint(Map& map, int32_t x, int32_t y, int32_t size) {
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      const int32_t cx = x - j, cy = y - i;
      if (!map.CheckLot(cx, cy) || !map.IsArea(cx, cy) || map.FindBuilding(cx, cy)) return false;
      const MapChip& chip = map.GetChip(cx, cy);
      if ((chip.modelID_ != 0 && chip.modelID_ != 3) || chip.topModelID_ != -1 || chip.layer_ != 0) return false;
    }
  }
  return true;
}

int32_t BuildingCount(const Map& map) { return static_cast<int32_t>(map.buildingList_.size()); }

// Grows the shown town to the grown town's residents and buildings.
void GrowTown(Map& map) {
  auto& people = *Service<MapServices>::Get();
  int32_t residents = Map::GetAllCitizenCount();
  for (int32_t y = 2; y < map.GetHeightNum(); ++y) {
    for (int32_t x = 2; x < map.GetWidthNum(); ++x) {
      if (residents >= kGrownResidents && BuildingCount(map) >= kGrownBuildings) return;
      // Houses while residents are wanted, then cafes, and flower beds on
      // the cells a cafe does not fit.
      const bool house = residents < kGrownResidents;
      int32_t size = house ? 2 : 1;
      int32_t model = house ? kHouseModel : kCafeModel;
      if (!FreeFootprint(map, x, y, size)) {
        if (house || !FreeFootprint(map, x, y, 0)) continue;
        size = 0, model = kFlowerBedModel;
      }
      map.Build(POS(x, y), size, model, false, 0, 0, false, true);
      if (!house) continue;
      auto home = map.FindBuilding(x, y);
      if (!home) continue;
      for (int32_t k = 0; k < 4 && residents < kGrownResidents; ++k, ++residents) {
        const String id = Map::GetNewCitizenId();
        auto c = people.NewCitizen(k % 2, CitizenData::AGE::ADULT, id, String());
        map.AddNewCitizen(*home, c);
        map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, k % 2, id, CitizenData::AGE::ADULT,
                      POS(x, y), c, nullptr);
      }
    }
  }
}

template <class T>
double Median(std::vector<T> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return static_cast<double>(v[v.size() / 2]);
}

struct TownRun {
  std::vector<int64_t> cpuNs, draws, allocs;
  // Per frame: the draws on other targets than the screen, the pixels of
  // the boxes drawn on the screen and on other targets, and those cleared.
  std::vector<int64_t> layerDraws, screenPixels, layerPixels, clearedPixels;
  int32_t residents = -1, buildings = -1, walkers = -1, layers = -1;
  // The display metrics' refreshes (through the desktop bridge) in the
  // measured frames.
  int32_t refreshes = 0;
  // The frames between the town's start and its bare screen (the screens
  // over it tapped away).
  int32_t framesToBare = -1;
  bool reached = false;
  // The screen on top when the run ended (which screen held the run up).
  std::string lastTop;
  // Whether every settled and measured frame showed the bare town.
  bool bare = true;
};

// The town on top, in its main state, with nothing over it.
bool ShowsBareTown(const GameForm* town) {
  if (town == nullptr || town->state_ != GameForm::STATE_MAIN) return false;
  const auto top = FormManager::GetInstance()->GetTopForm();
  return top != nullptr && top.get() == town;
}

// One run of the program into the continued town (grown when `grow`).
TownRun RunTown(const fs::path& folder, bool grow) {
  TownRun run;
  stage::io::DataFolder::Set(folder);
  RegisterCommonScreens();
  SetUpGameScreens();
  const ardel::bench::ProgramServicesRemoved removed;
  Main app;
  platform::HostOptions o;
  o.headless = true;
  o.fixedStep = true;
  o.frames = 5000;
  std::shared_ptr<platform::SdlHost> host;
  std::u16string last;
  int32_t onTop = 0, townFrames = -1, sinceStart = -1;
  int64_t cpuAt = 0, drawsAt = 0;
  platform::GlRenderBackend::Coverage coveredAt;
  uint64_t allocsAt = 0;
  // ARDEL_TOWN_DRAW_LOG=1: the last measured frame's draws by material
  // (render queue, shader, picture) on stderr, to see what breaks the runs
  // (the log's own allocations then count in that frame).
  const char* logEnv = getenv("ARDEL_TOWN_DRAW_LOG");
  const bool logDraws = logEnv != nullptr && logEnv[0] == '1';
  // Before the town: the clicks that continue the save, and the town's start.
  const auto Approach = [&](GameForm* town) {
    auto top = FormManager::GetInstance()->GetTopForm();
    const std::u16string name = top ? top->GetTypeName().OrEmpty() : u"-";
    onTop = name == last ? onTop + 1 : 0;
    last = name;
    // The title's start, the slot, "つづきから": each once its screen settled.
    if (name == u"TitleForm" && onTop == 30) PushMouse(SDL_MOUSEBUTTONDOWN, 320, 340);
    if (name == u"TitleForm" && onTop == 33) PushMouse(SDL_MOUSEBUTTONUP, 320, 340);
    if (name == u"SubFormSaveSlotSelectSub" && onTop == 30) PushMouse(SDL_MOUSEBUTTONDOWN, 313, 198);
    if (name == u"SubFormSaveSlotSelectSub" && onTop == 33) PushMouse(SDL_MOUSEBUTTONUP, 313, 198);
    if (name == u"SubFormSaveSlotSub" && onTop == 30) PushMouse(SDL_MOUSEBUTTONDOWN, 320, 172);
    if (name == u"SubFormSaveSlotSub" && onTop == 33) PushMouse(SDL_MOUSEBUTTONUP, 320, 172);
    if (sinceStart < 0 && name == u"GameForm" && town != nullptr && town->map_ != nullptr) {
      sinceStart = 0;
      run.reached = true;
      if (grow) {
        GrowTown(*town->map_);
        town->ResetOffscreen();
        // As a town opened with these residents: their walkers used up the
        // steps its start kept ahead, and a start after they were loaded
        // keeps them ahead again.
        town->ReadySpares();
      }
    }
  };
  run.cpuNs.reserve(kTownMeasured + 1);
  run.draws.reserve(kTownMeasured + 1);
  run.allocs.reserve(kTownCounted + 1);
  for (auto* v : {&run.layerDraws, &run.screenPixels, &run.layerPixels, &run.clearedPixels})
    v->reserve(kTownMeasured + 1);
  o.beforeFrame = [&](int32_t) {
    // The previous frame's figures.
    if (townFrames > kTownSettle && townFrames <= kTownSettle + kTownCounted) {
      run.allocs.push_back(static_cast<int64_t>(ardel::bench::AllocationCount() - allocsAt));
    }
    if (townFrames > kTownSettle && townFrames <= kTownSettle + kTownMeasured) {
      run.cpuNs.push_back(MainThreadCpuNs() - cpuAt);
      run.draws.push_back(host->Backend()->DrawCalls() - drawsAt);
      const platform::GlRenderBackend::Coverage& c = host->Backend()->Covered();
      run.layerDraws.push_back(c.targetDraws - coveredAt.targetDraws);
      run.screenPixels.push_back(c.screenPixels - coveredAt.screenPixels);
      run.layerPixels.push_back(c.targetPixels - coveredAt.targetPixels);
      run.clearedPixels.push_back(c.clearedPixels - coveredAt.clearedPixels);
    }
    GameForm* town = GameForm::current_;
    if (sinceStart < 0) Approach(town);
    if (sinceStart < 0) return;
    if (townFrames < 0) {
      // The screens the town opened over itself, each tapped in its middle
      // once it has shown a while (a message's first tap completes its text,
      // the next closes it), until the bare town stays on top.
      ++sinceStart;
      Approach(nullptr);
      if (!ShowsBareTown(town)) {
        const auto top = FormManager::GetInstance()->GetTopForm();
        const bool over = top != nullptr && top.get() != town;
        if (over && onTop >= 60 && onTop % 12 == 0) PushMouse(SDL_MOUSEBUTTONDOWN, 320, 240);
        if (over && onTop >= 60 && onTop % 12 == 2) PushMouse(SDL_MOUSEBUTTONUP, 320, 240);
        return;
      }
      if (onTop < 30) return;
      run.framesToBare = sinceStart;
      townFrames = 0;
    }
    if (townFrames > 0 && !ShowsBareTown(town)) run.bare = false;
    if (townFrames == kTownSettle) run.refreshes = -ardel::bench::MetricsRefreshes();
    if (logDraws && townFrames == kTownSettle + kTownMeasured - 1) stage::util::Log::StartLogDrawCall();
    if (logDraws && townFrames == kTownSettle + kTownMeasured) {
      for (const auto& [name, count] : stage::util::Log::EndLogDrawCall())
        fprintf(stderr, "%4d  %s\n", count, name.ToUtf8().c_str());
    }
    if (townFrames == kTownSettle + kTownMeasured) run.refreshes += ardel::bench::MetricsRefreshes();
    if (townFrames == kTownSettle + kTownCounted) {
      run.residents = Map::GetAllCitizenCount();
      run.buildings = town ? BuildingCount(*town->map_) : -1;
      run.walkers = town ? static_cast<int32_t>(town->map_->psnger_.size()) : -1;
      run.layers = static_cast<int32_t>(stage::ui::Offscreen::List().size());
      host->Quit();
    }
    ++townFrames;
    cpuAt = MainThreadCpuNs();
    drawsAt = host->Backend()->DrawCalls();
    allocsAt = ardel::bench::AllocationCount();
    coveredAt = host->Backend()->Covered();
  };
  host = std::make_shared<platform::SdlHost>(o);
  {
    platform::HostStartup startup(host, folder);
    host->Run(app);
  }
  run.lastTop = String(last).ToUtf8();
  stage::ui::ActionReplay::Reset();
  stage::ui::Offscreen::DisposeAll();
  stage::io::DataFolder::Set({});
  return run;
}

void ProgramTownFrame(benchmark::State& state, bool grow) {
  // One drawing thread of llvmpipe, as the figures are taken.
  const ardel::bench::ScopedEnv oneDrawingThread("LP_NUM_THREADS", "1");
  if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  const fs::path folder = fs::temp_directory_path() / ("ardel-town-frame-bench-" + std::to_string(::getpid()));
  TownRun run;
  for (auto _ : state) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (!LayStore(folder)) {
      state.SkipWithError("the kept save is missing");
      break;
    }
    run = RunTown(folder, grow);
    if (!run.reached || run.cpuNs.empty()) {
      const std::string why = std::string(run.reached ? "the town never showed bare" : "the town never came") +
                              " (on top at the end: " + run.lastTop + ")";
      state.SkipWithError(why.c_str());
      break;
    }
    if (!run.bare) {
      state.SkipWithError("a measured frame showed something over the town");
      break;
    }
  }
  fs::remove_all(folder);
  state.counters["frame_ms"] = Median(run.cpuNs) / 1e6;
  state.counters["draw_calls"] = Median(run.draws);
  state.counters["allocs"] = Median(run.allocs);
  // The mean as well: the median hides the frames that allocate now and then
  // (a picture loaded again, the display metrics' refresh once a second).
  state.counters["allocs_mean"] =
      run.allocs.empty() ? -1
                         : static_cast<double>(std::accumulate(run.allocs.begin(), run.allocs.end(), int64_t{0})) /
                               static_cast<double>(run.allocs.size());
  state.counters["allocs_max"] =
      run.allocs.empty() ? -1 : static_cast<double>(*std::max_element(run.allocs.begin(), run.allocs.end()));
  state.counters["layer_draws"] = Median(run.layerDraws);
  // The screen pass's own draws (the HUD, menus and the layers' composition).
  std::vector<int64_t> screenDraws(run.draws.size());
  for (size_t i = 0; i < run.draws.size(); ++i) screenDraws[i] = run.draws[i] - run.layerDraws[i];
  state.counters["screen_draws"] = Median(screenDraws);
  state.counters["screen_px"] = Median(run.screenPixels);
  state.counters["layer_px"] = Median(run.layerPixels);
  state.counters["cleared_px"] = Median(run.clearedPixels);
  state.counters["residents"] = run.residents;
  state.counters["refreshes"] = run.refreshes;
  state.counters["buildings"] = run.buildings;
  state.counters["walkers"] = run.walkers;
  state.counters["layers"] = run.layers;
  state.counters["frames_to_bare"] = run.framesToBare;
}

void BM_ProgramTownFrame(benchmark::State& state) { ProgramTownFrame(state, false); }
void BM_ProgramTownFrame_Grown(benchmark::State& state) { ProgramTownFrame(state, true); }
BENCHMARK(BM_ProgramTownFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramTownFrame_Grown)->Iterations(1)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kGrownCpuGoal =
    ::ardel::bench::GameGoal("BM_ProgramTownFrame_Grown", "the program's town frame, grown town (CPU ms)",
                             ::ardel::bench::Goal::CounterAtMost, 2, "frame_ms");
[[maybe_unused]] const bool kGrownDrawGoal =
    ::ardel::bench::GameGoal("BM_ProgramTownFrame_Grown", "the program's town frame, grown town (draw calls)",
                             ::ardel::bench::Goal::CounterAtMost, 36, "draw_calls");
[[maybe_unused]] const bool kGrownAllocGoal =
    ::ardel::bench::GameGoal("BM_ProgramTownFrame_Grown", "the program's town frame, grown town (allocations)",
                             ::ardel::bench::Goal::CounterAtMost, 0, "allocs");
[[maybe_unused]] const bool kGrownMeanAllocGoal = ::ardel::bench::GameGoal(
    "BM_ProgramTownFrame_Grown", "the program's town frame, grown town (allocations, mean of the frames)",
    ::ardel::bench::Goal::CounterAtMost, 0, "allocs_mean");
[[maybe_unused]] const bool kSavedMeanAllocGoal = ::ardel::bench::GameGoal(
    "BM_ProgramTownFrame", "the program's town frame, saved town (allocations, mean of the frames)",
    ::ardel::bench::Goal::CounterAtMost, 0, "allocs_mean");
[[maybe_unused]] const bool kSavedCpuGoal =
    ::ardel::bench::GameGoal("BM_ProgramTownFrame", "the program's town frame, saved town (CPU ms)",
                             ::ardel::bench::Goal::CounterAtMost, 2, "frame_ms");
[[maybe_unused]] const bool kSavedDrawGoal =
    ::ardel::bench::GameGoal("BM_ProgramTownFrame", "the program's town frame, saved town (draw calls)",
                             ::ardel::bench::Goal::CounterAtMost, 36, "draw_calls");
[[maybe_unused]] const bool kSavedAllocGoal =
    ::ardel::bench::GameGoal("BM_ProgramTownFrame", "the program's town frame, saved town (allocations)",
                             ::ardel::bench::Goal::CounterAtMost, 0, "allocs");

}  // namespace
}  // namespace program_town_frame_bench
