// The screen runtime's per-frame work: the pad focus over 100 rectangles
// (the frame's update plus a search), a key step inside a list that holds
// the focus, and a steady frame of a screen with
// 80 drawn elements, 20 touch areas, 10 texts and 3 eased key-frame tweens
// on the recording back end, and a steady frame of a list panel whose
// texts are drawn inside a pushed clip; the allocations per frame of both
// are counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/framework/base/AllocationCount.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/graphics/Graphics.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/ScrollList.h"

namespace screen_bench {

namespace {

using ardel::RuDoviRediro::Key;
using ardel::RuDoviRediro::KeyFocus;
using ardel::RuDoviRediro::KeyFocusRect;
using ardel::surface::GameView;

void BM_KeyFocusUpdateAndNext100(benchmark::State& state) {
  auto view = GameView::GetInstance();
  view->SetSize(240, 240);
  KeyFocus focus;
  std::vector<KeyFocusRect> rects;
  for (int32_t i = 0; i < 100; ++i)
    rects.emplace_back(static_cast<float>((i % 10) * 22), static_cast<float>((i / 10) * 22), 20, 20, i, Key::ID::_1);
  const Key::ID keys[] = {Key::ID::RIGHT, Key::ID::DOWN, Key::ID::LEFT, Key::ID::UP};
  size_t k = 0;
  // The focus's list grows to the screen's rectangles once, before the frames.
  focus.BeginRects();
  for (const auto& r : rects) focus.Add(r);
  ardel::bench::CountAllocationsPerIteration(state, "allocs/frame", [&] {
    focus.OnTouch(keys[k++ % 4], false);
    focus.BeginRects();
    for (const auto& r : rects) focus.Add(r);
    KeyFocus::Result res;
    benchmark::DoNotOptimize(focus.Update(res, false));
    focus.OnTouch(keys[k % 4], false);
    focus.BeginRects();
    for (const auto& r : rects) focus.Add(r);
    benchmark::DoNotOptimize(focus.GetNextFocus(nullptr, keys[k % 4]));
  });
}
BENCHMARK(BM_KeyFocusUpdateAndNext100);

// A screen of a button, a 100-element list holding the focus and a button:
// each frame a DOWN moves the list's focus (wrapping at its end), the
// drawing registers the three rectangles and the focus hands the frame to
// the list.
void BM_KeyFocusListKeyStep(benchmark::State& state) {
  using ardel::RuDoviRediro::Rect;
  using ardel::RuDoviRediro::ScrollList;
  using C = KeyFocusRect::CUSTOM_KEY_ID;
  auto view = GameView::GetInstance();
  view->SetSize(240, 240);
  KeyFocus focus;
  ScrollList::Args a;
  a.XNum = 1, a.YNum = 100, a.dispXNum = 1, a.dispYNum = 8, a.lineHeight = 20, a.keyFocus = &focus, a.uid = 5;
  a.isAutoSelectKeyFocus = true;
  ScrollList list(a);
  list.SetElementSize(100, 20).SetListAreaWidthMax(100).SetListAreaHeightMax(160);
  const KeyFocusRect rects[] = {
      KeyFocusRect(10, 10, 100, 20, 1, Key::ID::_1),
      KeyFocusRect(10, 40, 100, 20, 5, &list, Key::ID::MAX, C::MAX, -1, false, false, KeyFocusRect::OPTION::NONE, false,
                   false, Key::ID::MAX, C::MAX, Key::ID::MAX, C::MAX, false, true, true, true, true, false, false,
                   KeyFocusRect::FINGER_POS::AUTO, 100),
      KeyFocusRect(10, 210, 100, 20, 2, Key::ID::_2)};
  auto frame = [&] {
    focus.OnTouch(Key::ID::DOWN, false);
    list.OnClickNew(Key::ID::DOWN);
    list.SetTouchRect(Rect(10, 40, 100, 160), false);
    if (focus.IsRequested()) {
      focus.BeginRects();
      for (const auto& r : rects) focus.Add(r);
    }
    KeyFocus::Result res;
    benchmark::DoNotOptimize(focus.Update(res, false));
  };
  frame();
  frame();  // the focus is on the list from here on
  ardel::bench::CountAllocationsPerIteration(state, "allocs/frame", [&] { frame(); });
  state.counters["on the list"] = focus.GetFocusUId() == 5 ? 1 : 0;
}
BENCHMARK(BM_KeyFocusListKeyStep);

// A generated-looking screen: its drawing fills 80 boxes, registers 20 keys,
// writes 10 texts and moves 3 objects along eased key frames.
class BenchScreen : public ardel::game::SubFormEx {
 public:
  ardel::String text = u"島";
  void Draw(Graphics& g) override {
    for (int32_t i = 0; i < 80; ++i)
      g.FillRect(static_cast<float>(i % 10 * 20), static_cast<float>(i / 10 * 20), 18, 18);
    for (int32_t i = 0; i < 20; ++i)
      GameView::AddTouch(g, GameView::ID_KEYCLICK, (i % 5) * 40, (i / 5) * 40, 36, 36, GameView::VALUE_KEY | i);
    for (int32_t i = 0; i < 10; ++i) g.DrawString(text, 10.0f, static_cast<float>(10 * i), 17);
    const int32_t t = LoopCounterEx() % 30;
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t x = ardel::RuDoviRediro::MyMath::GetPosByCos(30, t, 0, 100 + i);
      g.FillRect(static_cast<float>(x), 200, 10, 10);
    }
    SubFormEx::Draw(g);
  }
};

void BM_ScreenSteadyFrame(benchmark::State& state) {
  ardel::bench::SteadyFrames(state, [] { return ardel::game::SubForm::Create<BenchScreen>(); });
}
BENCHMARK(BM_ScreenSteadyFrame);

// A panel of 12 rows, each a caption, a name and a count, drawn with
// clipping on inside a clip rectangle pushed around the rows and popped
// after them, the rows scrolling through it as a list does; the stencil
// writes of its last frame are printed beside the allocations.
class ClippedTextScreen : public ardel::game::SubFormEx {
 public:
  ardel::String caption = u"住民";
  ardel::String names[4] = {u"アヤ", u"ケン", u"Mika", u"Taro"};
  ardel::String counts[3] = {u"12", u"345", u"6789"};
  int32_t clipWrites = 0;
  void Draw(Graphics& g) override {
    const int32_t writesBefore = g.ClipWrites();
    const float scroll = static_cast<float>(LoopCounterEx() % 40);
    g.PushClipEnable(true);
    g.PushClip(20, 20, 200, 160);
    for (int32_t i = 0; i < 12; ++i) {
      const float y = 20 + 18 * static_cast<float>(i) - scroll;
      g.FillRect(20, y, 200, 16);
      g.DrawString(caption, 24, y, 17);
      g.DrawString(names[i % 4], 80, y, 17);
      g.DrawString(counts[i % 3], 200, y, 17);
    }
    g.PopClip();
    g.PopClipEnable();
    SubFormEx::Draw(g);
    clipWrites = g.ClipWrites() - writesBefore;
  }
};

void BM_ScreenSteadyFrameClippedTexts(benchmark::State& state) {
  std::shared_ptr<ClippedTextScreen> screen;
  ardel::bench::SteadyFrames(state, [&screen] { return screen = ardel::game::SubForm::Create<ClippedTextScreen>(); });
  state.counters["clip writes/frame"] = static_cast<double>(screen->clipWrites);
}
BENCHMARK(BM_ScreenSteadyFrameClippedTexts);

}  // namespace

}  // namespace screen_bench
