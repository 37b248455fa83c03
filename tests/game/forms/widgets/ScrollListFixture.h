// Scroll lists for the widget tests: the construction arguments of a
// layout screen's list (one column, element height = line height) with
// the list area sized to the visible rows, and touch events to feed it.
#pragma once

#include <memory>

#include "framework/form/surface/TouchEvent.h"
#include "game/forms/widgets/ScrollList.h"
#include "tests/game/forms/ScreenFixture.h"

namespace ardel::game::testing {

using RuDoviRediro::ScrollList;

// A vertical list of `rows` elements in `cols` columns, `shown` rows visible,
// lines of `line` pixels, its area exactly the visible rows.
inline ScrollList::Args ListArgs(int32_t rows, int32_t shown, int32_t line = 20, int32_t cols = 1) {
  ScrollList::Args a;
  a.XNum = cols, a.YNum = rows, a.dispXNum = cols, a.dispYNum = shown, a.lineHeight = line;
  return a;
}

inline std::unique_ptr<ScrollList> MakeList(const ScrollList::Args& a, int32_t width = 100) {
  auto list = std::make_unique<ScrollList>(a);
  list->SetElementSize(width, a.lineHeight)
      .SetListAreaWidthMax(a.dispXNum * width)
      .SetListAreaHeightMax(a.dispYNum * a.lineHeight);
  return list;
}

inline stage::surface::TouchEvent Touch(int32_t type, int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
  stage::surface::TouchEvent e;
  e.type = type, e.x = x, e.y = y, e.dx = dx, e.dy = dy;
  return e;
}

}  // namespace ardel::game::testing
