// A frame of the town screen: a 64x64 road town of 300 cafes with 50, 200 or
// 800 walkers on its roads, drawn by the town screen into its off-screen
// picture on a back end that counts the draws and their vertices. A steady
// frame builds the draw list and the dynamic layer only (goal under 2 ms CPU
// at 200 walkers, a few dozen draw calls, no allocation, no paint of the
// static layer); the static layer is painted again only after ResetOffscreen,
// which the frame counts beside. The three walker counts show how the cost
// grows (goal: linearly); the vertices show that every walker is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/game/map/BenchTown.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/StageEngine.h"
#include "game/data/LibRandom.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/people/Mover.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/town/GameForm.h"
#include "game/town/TownWalkers.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/town_pixels/BuiltPacks.h"

namespace town_frame_bench {

namespace {

using namespace ardel;
using namespace ardel::game;
using stage::ui::Graphics;
using stage::ui::Offscreen;
using stage::ui::ResourcePack;
using stage::ui::backend::RenderBackend;
using PACK = LayoutResourceServices::PACK;

constexpr int32_t kViewW = 1280, kViewH = 720;

// Counts the draws instead of keeping them.
class CountingBackend : public stage::ui::backend::RecordingBackend {
 public:
  using RecordingBackend::RecordingBackend;
  int64_t draws = 0, vertices = 0;
  void Clear(bool, bool, bool, const std::array<float, 4>&, float, int32_t) override {}
  void Draw(stage::ui::backend::PrimitiveType, std::span<const stage::ui::backend::Vertex> v,
            const stage::ui::backend::DrawCall&) override {
    ++draws;
    vertices += static_cast<int64_t>(v.size());
  }
  void DrawMesh(const stage::ui::backend::IBackendMesh& mesh, const stage::ui::backend::DrawCall&) override {
    ++draws;
    vertices += mesh.IndexCount();
  }
};

using ardel::testing::BuiltPacks;

std::shared_ptr<ResourcePack> LoadPack(const std::string& name) {
  return ardel::testing::LoadBuiltPack(ARDEL_GAME_DATA_DIR, name);
}

void TownFrame(benchmark::State& state) {
  const int32_t walkers = static_cast<int32_t>(state.range(0));
  stage::Config::PRINT = false;
  auto backend = std::make_shared<CountingBackend>(kViewW, kViewH);
  RenderBackend::Install(backend);
  stage::util::StageEngine::Install(
      std::make_shared<stage::util::StageEngine>(nullptr, std::make_shared<platform::StbImageCodec>()));
  auto packs = std::make_shared<BuiltPacks>();
  packs->chips = LoadPack("chips");
  packs->game = LoadPack("game");
  packs->num = LoadPack("num");
  packs->human = LoadPack("human");
  {
    ScopedService<LayoutResourceServices> packScope(packs);
    ScopedService<TownPeopleServices> walkersScope(std::make_shared<TownWalkers>());
    if (!packs->chips || !packs->game || !packs->num || !packs->human) {
      state.SkipWithError("the built packs are missing");
    } else {
      auto map = bench::CafeTown(2);  // the morning: no tint
      // On the roads of the middle of the town, which the camera shows.
      std::vector<POS> cells;
      for (int32_t i = 0; i < walkers; ++i) {
        const int32_t line = 20 + 4 * ((i / 2) % 7), along = 20 + (i * 7) % 25;
        cells.push_back(i % 2 == 0 ? POS(line, along) : POS(along, line));
        map->AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::NONE, 0,
                       String::FromUtf8("walker-" + std::to_string(i)), CitizenData::AGE::ADULT, cells.back(), nullptr,
                       nullptr);
      }
      for (int32_t i = 0; i < 100; ++i) {
        map->Update();
        map->Update2();
      }
      // Their steps are not run here, and a walker's first step is what
      // puts it on its cell: each is put on its own road cell, facing one of
      // the four ways, walking, so that its layered sprite draws there as
      // on a road of the game.
      for (size_t i = 0; i < map->psnger_.size(); ++i) {
        Psnger& p = *map->psnger_[i];
        Mover::SetPos(p, cells[i]);
        p.dir_ = static_cast<int32_t>(i % 4);
        Mover::StartMotion(p, MotionData::ID::WALK, 0);
        p.frame_ = static_cast<int32_t>(i % 8);
      }

      auto form = std::make_shared<GameForm>();
      form->isTopForm_ = [] { return true; };
      form->viewW_ = kViewW, form->viewH_ = kViewH;
      form->ChangeState(GameForm::STATE_MAIN);
      form->map_ = map;
      form->scale_ = 100;
      // The camera over the middle of the town.
      const MapChip& mid = map->GetChip(32, 32);
      form->camX_ = mid.drawX_ + 24 - kViewW / 2;
      form->camY_ = mid.GetDrawY() + 12 - kViewH / 2;
      GameForm* f = form.get();
      int64_t staticPaints = 0;  // the static layer's paints
      auto layer = Offscreen::CreateOffscreen(
          [f](Graphics& g, Offscreen& o) { return f->RenderGameScreen(g, &o); },
          [f, &staticPaints](Graphics& g, Offscreen&) {
            ++staticPaints;
            return f->StaticRender(g);
          },
          [f](int32_t& w, int32_t& h, stage::ui::Image::Format& fmt, stage::ui::Image::Filter& m) {
            f->GameScreenLayout(w, h);
            fmt = stage::ui::Image::Format::ARGB32;
            m = stage::ui::Image::Filter::Point;
          },
          0, 1);
      // The first frame draws the static layer; the next ones are steady.
      form->ResetOffscreen();
      for (int32_t i = 0; i < 3; ++i) {
        layer->Render();
        backend->ClearCalls();
      }
      const int64_t drawsBefore = backend->draws, verticesBefore = backend->vertices, staticBefore = staticPaints;
      int64_t frames = 0;
      ardel::bench::CountAllocationsPerIteration(state, "allocs", [&] {
        layer->Render();
        backend->ClearCalls();  // the back end counts; it keeps no log
        ++frames;
      });
      // Goal 0: the steady frames never paint the static layer again.
      state.counters["static_paints"] = static_cast<double>(staticPaints - staticBefore);
      state.counters["vertices"] = benchmark::Counter(static_cast<double>(backend->vertices - verticesBefore) /
                                                      static_cast<double>(frames ? frames : 1));
      state.counters["walkers"] = static_cast<double>(map->psnger_.size());
      int32_t shown = 0;  // those the walk lets the screen draw at all
      for (const auto& p : map->psnger_) shown += p && p->isView() ? 1 : 0;
      state.counters["walkers_shown"] = static_cast<double>(shown);
      state.counters["draw_calls"] = benchmark::Counter(static_cast<double>(backend->draws - drawsBefore) /
                                                        static_cast<double>(frames ? frames : 1));
      // One frame after ResetOffscreen: the static layer drawn again.
      const int64_t resetBefore = backend->draws, staticResetBefore = staticPaints;
      form->ResetOffscreen();
      layer->Render();
      state.counters["draw_calls_reset"] = benchmark::Counter(static_cast<double>(backend->draws - resetBefore));
      // Goal 1: the frame after ResetOffscreen paints it once.
      state.counters["static_paints_reset"] = static_cast<double>(staticPaints - staticResetBefore);
      layer->Dispose();
      Offscreen::DisposeAll();
    }
  }
  stage::util::StageEngine::Install(nullptr);
  stage::ui::MaterialManager::GetInstance().Clear();
  stage::ui::backend::ImmediateMode::Instance().Reset();
  RenderBackend::Install(nullptr);
}
// The goals are those of 200 walkers; 50 and 800 show the growth.
void BM_TownFrame(benchmark::State& state) { TownFrame(state); }
void BM_TownFrameGrowth(benchmark::State& state) { TownFrame(state); }
BENCHMARK(BM_TownFrame)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownFrameGrowth)->Arg(50)->Arg(800)->Unit(benchmark::kMicrosecond);
ARDEL_GAME_GOAL(BM_TownFrame, "a town frame, 300 buildings (draw list and dynamic layer)",
                ::ardel::bench::Goal::CpuMsAtMost, 2);
[[maybe_unused]] const bool kTownFrameAllocGoal = ::ardel::bench::GameGoal(
    "BM_TownFrame", "a town frame, allocations", ::ardel::bench::Goal::CounterAtMost, 0, "allocs");
[[maybe_unused]] const bool kTownFrameStaticGoal = ::ardel::bench::GameGoal(
    "BM_TownFrame", "a town frame, static layer paints", ::ardel::bench::Goal::CounterAtMost, 0, "static_paints");
// "A few dozen" draw calls: the draw list's batches and the dynamic layer's.
[[maybe_unused]] const bool kTownFrameDrawGoal = ::ardel::bench::GameGoal(
    "BM_TownFrame", "a town frame, draw calls", ::ardel::bench::Goal::CounterAtMost, 36, "draw_calls");

}  // namespace

}  // namespace town_frame_bench
