// One frame of a screen showing a single-column scroll list with 8 visible
// rows: update, list rectangle, scroll bar, registration and the list's own
// drawing, at growing row counts (the cost must not grow with them); and the
// same list with one-touch select, which registers every visible element.
// The largest count is the largest list whose clicks can be told apart.
#include <benchmark/benchmark.h>

#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/ScrollList.h"

namespace {

using ardel::RuDoviRediro::Rect;
using ardel::RuDoviRediro::ScrollList;
using ardel::stage::surface::TouchOption;
using ardel::surface::GameView;

void ListFrames(benchmark::State& state, bool oneTouch) {
  auto view = GameView::GetInstance();
  view->SetLocation(0, 0);
  view->SetSize(480, 480);
  view->SetScaleRatio(100);
  ardel::stage::ui::Graphics g;
  const auto rows = static_cast<int32_t>(state.range(0));
  ScrollList::Args a;
  a.YNum = rows, a.dispYNum = 8, a.lineHeight = 40;
  ScrollList list(a);
  list.SetElementSize(200, 40).SetListAreaWidthMax(200).SetListAreaHeightMax(8 * 40);
  list.isOneTouchSelect_ = oneTouch;
  list.SetSelectId(rows / 2);
  int32_t frame = 0;
  for (auto _ : state) {
    view->ClearTouchComponent();
    view->BeginTouchRegist(g);
    list.SetScroll(rows / 2 + (frame++ & 3));  // a few positions in the middle
    list.Update(true, true);
    list.SetTouchRect(Rect(20, 40, 200, 8 * 40), false);
    list.SetDrawsScrollBar(true);
    list.DrawScrollBar(g, 224, 40, -1345024, -1842205, -3557742, 4, 4, 4, 4);
    list.AddTouch(g, false);
    list.Draw(g, true, true, 20, 40, 200, 8 * 40);
    view->EndTouchRegist(g);
    TouchOption::ReleasePool();
    benchmark::DoNotOptimize(view->GetComponentLength());
  }
  state.SetComplexityN(rows);
  view->ClearTouchComponent();
  view->SetRegistTouch(false);
}

void BM_ScrollListFrame(benchmark::State& state) { ListFrames(state, false); }
void BM_ScrollListFrameOneTouch(benchmark::State& state) { ListFrames(state, true); }
BENCHMARK(BM_ScrollListFrame)->Arg(64)->Arg(512)->Arg(4096)->Complexity();
BENCHMARK(BM_ScrollListFrameOneTouch)->Arg(64)->Arg(512)->Arg(4096)->Complexity();

}  // namespace
