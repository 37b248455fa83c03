/*
 * Draws one button through pushed matrices and a blend mode. What a touch pushes is popped in
 * reverse order under the same condition, so the caller's drawing state comes back unchanged.
 */
#include "game/services/ServiceButton.h"

#include "framework/graphics/Matrix.h"

namespace ardel::game {

void DrawServiceButton(stage::ui::Graphics& g, stage::ui::Seb& button, int32_t x, int32_t y, bool touched) {
  const stage::ui::Matrix press = stage::ui::Matrix::Scale(1.1f, 1.1f, 0, 0);
  const stage::ui::Matrix half = stage::ui::Matrix::Scale(0.5f, 0.5f, 0, 0);
  if (touched) {
    g.PushBlendMode(1, static_cast<int32_t>(0x80FFFFFFu));
    g.PushMatrix(&press);
  }
  g.PushMatrix(&half);
  button.Draw(g, static_cast<float>(x), static_cast<float>(y), 0, -1);
  g.PopMatrix();
  if (touched) {
    g.PopMatrix();
    g.PopBlendMode();
  }
}

}  // namespace ardel::game
