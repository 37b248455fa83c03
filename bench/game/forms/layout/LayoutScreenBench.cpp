// Steady frames of table-driven screens on the recording back end: the
// yes/no dialog (update and draw of its ten elements) and a synthetic
// 80-element screen (20 keyed panels with their labels, 10 plain texts, 10
// sprites, 10 groups, 10 hook-drawn gauges). Allocations per frame are
// counted (the goal is none).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench/game/forms/SteadyFrame.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/LayoutScreen.h"

namespace {

namespace layout = ardel::game::layout;

constexpr std::array<layout::Element, 81> Synthetic() {
  std::array<layout::Element, 81> rows{};
  rows[0].uid = 1, rows[0].kind = layout::KIND::ROOT, rows[0].width = 240, rows[0].height = 240;
  int16_t uid = 2;
  size_t n = 1;
  for (int16_t g = 0; g < 10; ++g) {
    auto& group = rows[n++];
    group.uid = uid++, group.kind = layout::KIND::GROUP, group.parent = 1, group.dy = static_cast<int16_t>(g * 24);
    group.width = 240, group.height = 24;
    const int16_t parent = group.uid;
    for (int16_t b = 0; b < 2; ++b) {
      auto& button = rows[n++];
      button.uid = uid++, button.kind = layout::KIND::NINE_SLICE, button.parent = parent;
      button.dx = static_cast<int16_t>(b * 120), button.width = 100, button.height = 20;
      button.key = static_cast<int16_t>((g * 2 + b) % 10), button.focusUid = button.uid, button.image = 1;
      auto& label = rows[n++];
      label.uid = uid++, label.kind = layout::KIND::TEXT_LAYOUT, label.parent = button.uid;
      label.place = layout::PLACE::CENTRE, label.width = 80, label.height = 12, label.text = u"ボタン";
      label.anchor = 34;
    }
    for (int16_t t = 0; t < 1; ++t) {
      auto& text = rows[n++];
      text.uid = uid++, text.kind = layout::KIND::TEXT, text.parent = parent, text.dx = static_cast<int16_t>(t * 50);
      text.text = u"島の町";
    }
    auto& sprite = rows[n++];
    sprite.uid = uid++, sprite.kind = layout::KIND::SPRITE, sprite.parent = parent, sprite.sebId = 3;
    auto& gauge = rows[n++];
    gauge.uid = uid++, gauge.kind = layout::KIND::GAUGE, gauge.parent = parent, gauge.width = 50, gauge.height = 4;
  }
  return rows;
}
constexpr auto kRows = Synthetic();
const layout::Layout kSynthetic{u"Synthetic", kRows.data(), kRows.size(), nullptr, 0, 1, 0, 0};

class SyntheticScreen : public ardel::game::LayoutScreen {
 public:
  SyntheticScreen() : LayoutScreen(kSynthetic) {}
};

// Argument 1: with the debug overlay of the screen's name.
void BM_TableDialogFrame(benchmark::State& state) {
  ardel::bench::SteadyFrames(
      state,
      [] {
        return ardel::game::SubForm::Create<ardel::game::SubFormDialogSub>(
            ardel::String(u"町を作りますか？この島に新しい建物を建てます。"), nullptr);
      },
      state.range(0) != 0);
}
BENCHMARK(BM_TableDialogFrame)->Arg(0)->Arg(1);

void BM_TableScreen80Elements(benchmark::State& state) {
  ardel::bench::SteadyFrames(state, [] { return ardel::game::SubForm::Create<SyntheticScreen>(); });
}
BENCHMARK(BM_TableScreen80Elements);

}  // namespace
