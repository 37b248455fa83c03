// The game view's registration: N rectangles that all collide with their
// neighbours (each registration splits against every registered one, so the
// cost grows with the square of N) plus the end of registration; and a
// steady frame of a screen registering 30 rectangles, whose allocations per
// frame are counted (the goal is none).
#include <benchmark/benchmark.h>

#include "bench/framework/base/AllocationCount.h"
#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "game/forms/surfaces/GameView.h"

namespace {

using ardel::stage::surface::TouchOption;
using ardel::surface::GameView;

std::shared_ptr<GameView> PreparedView() {
  auto view = GameView::GetInstance();
  view->SetLocation(0, 0);
  view->SetSize(2000, 2000);
  view->SetScaleRatio(100);
  return view;
}

void RegisterColliding(GameView& view, ardel::stage::ui::Graphics& g, int32_t n) {
  view.ClearTouchComponent();
  view.BeginTouchRegist(g);
  // A grid of overlapping key-press buttons (they split against each other).
  for (int32_t i = 0; i < n; ++i) {
    const int32_t x = (i % 40) * 45, y = (i / 40) * 25;
    GameView::AddTouch(g, GameView::ID_KEYPRESS, x, y, 50, 30, 0x10000 | i);
  }
  view.EndTouchRegist(g);
  TouchOption::ReleasePool();
}

void BM_GameViewRegisterColliding(benchmark::State& state) {
  auto view = PreparedView();
  ardel::stage::ui::Graphics g;
  const auto n = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    RegisterColliding(*view, g, n);
    benchmark::DoNotOptimize(view->GetComponentLength());
  }
  state.SetComplexityN(n);
  view->ClearTouchComponent();
  view->SetRegistTouch(false);
}
BENCHMARK(BM_GameViewRegisterColliding)->Arg(50)->Arg(200)->Arg(1000)->Complexity();

void SteadyFrame(GameView& view, ardel::stage::ui::Graphics& g) {
  view.ClearTouchComponent();
  view.BeginTouchRegist(g);
  for (int32_t i = 0; i < 10; ++i) GameView::AddTouch(g, GameView::ID_KEYCLICK, 10 + 22 * i, 10, 20, 20, 0x10000 | i);
  for (int32_t i = 0; i < 10; ++i)
    GameView::AddTouch(g, GameView::ID_SLIST, 40, 40 + 20 * i, 120, 20, GameView::VALUE_SELECT | i,
                       TouchOption::Create(TouchOption::FLAG_TOUCH_RECT));
  for (int32_t i = 0; i < 10; ++i) GameView::AddTouch(g, GameView::ID_DLGCMD, 20 + 20 * i, 300, 18, 18, 0x30000 | i);
  view.EndTouchRegist(g);
  TouchOption::ReleasePool();
}

void BM_GameViewSteadyFrame30(benchmark::State& state) {
  auto view = PreparedView();
  ardel::stage::ui::Graphics g;
  for (int32_t i = 0; i < 8; ++i) SteadyFrame(*view, g);  // fills the pools
  const uint64_t before = ardel::bench::AllocationCount();
  uint64_t frames = 0;
  for (auto _ : state) {
    SteadyFrame(*view, g);
    ++frames;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(ardel::bench::AllocationCount() - before) / static_cast<double>(frames ? frames : 1));
  view->ClearTouchComponent();
  view->SetRegistTouch(false);
}
BENCHMARK(BM_GameViewSteadyFrame30);

}  // namespace
