/*
 * Selects a drawing path for rich text on each call and derives a page count from the laid-out
 * height.
 */
#include "game/forms/widgets/MyTextLayout.h"

namespace ardel::RuDoviRediro {

void MyTextLayout::Draw(Graphics& g, float dx, float dy, int32_t boldColor, int32_t scrollV) {
  if (scrollV != -1) {
    TextLayout::Draw(g, dx, dy, static_cast<float>(scrollV));
  } else if (boldColor != -1 && isShadow_) {
    // The bold copy goes first so that the normal text covers it.
    DrawWhole(g, dx, dy + 0.5f, boldColor);
    DrawWhole(g, dx, dy, GetColor());
  } else if (boldColor != -1 || isOneCharacterAtATime_) {
    TextLayout::Draw(g, dx, dy);
  } else {
    DrawWhole(g, dx, dy, GetColor());
  }
}

void MyTextLayout::DrawWhole(Graphics& g, float dx, float dy, int32_t color) {
  TextLayout::Draw(g, GetText(), dx, dy, static_cast<float>(GetRenderingWidth()),
                   static_cast<float>(GetRenderingHeight()), color, GetLineSpace(), GetAnchor(), false);
}

// A height of 250 in a box of 100 gives 2 + 1 = 3 pages. The guard also prevents a division by
// zero.
int32_t MyTextLayout::GetMaxPage() const {
  const int32_t box = GetRenderingHeight();
  if (box <= 0) return 1;
  return GetHeight() / box + 1;
}

}  // namespace ardel::RuDoviRediro
