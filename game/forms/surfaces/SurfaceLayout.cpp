/*
 * Turns the reported sizes into rectangles by arithmetic alone: it orders the sizes, takes off the
 * banner, scales view and pad, and sets the view above the pad. X and CX stand for the vertical
 * extent, Y and CY for the horizontal one; they decide the pad's height and the banner's width.
 * SurfaceManager::ApplyLayout hands the result to the surfaces.
 */
#include "game/forms/surfaces/SurfaceLayout.h"

#include <algorithm>
#include <utility>

#include "framework/base/graph/Graph.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/surfaces/GamePad.h"

namespace ardel::surface {

namespace {
int32_t Scaled(float scale, int32_t size) { return game::ScreenInt(scale * static_cast<float>(size) / 100.0f + 0.01f); }
}  // namespace

SurfaceLayoutResult ComputeSurfaceLayout(const SurfaceLayoutInput& in) {
  SurfaceLayoutResult out;
  // Both pairs in the expected order: the larger value first when the
  // set-up width relation matches the side setting, the smaller otherwise.
  int32_t X = in.appWidth, Y = in.appHeight, CX = in.canvasWidth, CY = in.canvasHeight;
  const bool landscapeExpected = in.wide == in.side;
  if ((X > Y) != landscapeExpected && X != Y) {
    std::swap(X, Y);
    std::swap(CX, CY);
  }
  if (in.adsActive && (X > Y || in.adSize == 4)) X -= in.adHeight, CX -= in.adHeight;

  const float a = in.autoScale;
  out.viewScale = in.viewScale;
  // An automatic scale of 100 with a viewport 240 wide gives 240 / 320, so 75 per cent.
  out.padScale = a * static_cast<float>(in.viewportWidth) / 100.0f * 100.0f / 320.0f;
  const int32_t viewW = Scaled(out.viewScale, in.viewportWidth);
  const int32_t viewH = Scaled(out.viewScale, in.viewportHeight);

  int32_t t = 0;
  const float pa = out.padScale;
  if (in.padMode == GamePad::MODE_FULL) {
    t = Scaled(pa, GamePad::SIZE_FULL);
  } else if (in.padMode == GamePad::MODE_PLAIN) {
    const int32_t plain = Scaled(pa, GamePad::SIZE_PLAIN), small = Scaled(pa, 65);
    const int32_t ratio = CX == 0 ? 0 : static_cast<int32_t>(int64_t{CY} * 100 / CX);
    const int32_t e = stage::graph::Graph::Easing(plain, small, 10, ratio - 55, 0);
    // The pad takes the room the view leaves, up to e. The minimum is applied last, so it holds
    // even when no room is left.
    t = std::max(std::min(X - viewH - in.statusBarHeight, e), Scaled(pa, GamePad::SIZE_PLAIN_MIN));
  }
  out.padHeight = t;

  int32_t w = in.canvasWidth, h = in.canvasHeight;
  if (in.adsActive) h -= in.adHeight;
  if (in.padMode == GamePad::MODE_OVERLAP && (w >= h || in.stageEditor)) {
    out.view = {0, 0, w, h};
  } else {
    const int32_t layoutH = viewH;
    const int32_t height = in.layoutMode && layoutH > 0 && layoutH < h - t ? layoutH : h - t;
    // The view's bottom edge meets the pad's top: h = 800, t = 200 and a height of 400 give y =
    // 200.
    out.view = {(w - viewW) / 2, h - t - height, viewW, height};
  }
  out.pad = {0, 0, w, h};
  if (out.view.y < 0) out.view.y = 0;
  out.banner = {0, h, Y, in.adHeight};
  return out;
}

}  // namespace ardel::surface
