// The stretched three-part frames of a Seb (caps stretched to the height or
// width, the middle tiled along it) from frames or from layers, and the
// nine-part frame made of frames.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::stage::ui {

namespace {

float F(int32_t v) { return static_cast<float>(v); }

}  // namespace

// The frames head, head + 1 and head + 2 are left cap, middle and right cap. Caps keep their own
// width and are stretched to the height; the middle is tiled along the width. A height of -1 takes
// the middle frame's height.
void Seb::DrawHorizontalRect(Graphics& g, float x, float y, float width, float height, int32_t head) {
  const Rect L = GetBRect(head), R = GetBRect(head + 2);
  if (height == -1) height = F(GetBRect(head + 1).Height);
  const WrapModes S = WrapModes::Scale, Rp = WrapModes::Repeat;
  // A left cap that begins left of its origin means the caps sit around the ends x and x + width.
  // With its right edge at 10, R.X at -10 and width 100, the middle is 80 wide and starts at x +
  // 10.
  if (L.X < 0) {
    const float middle = F(R.X) + width - F(L.Right());
    if (middle > 0) DrawRectLayer(g, x + F(L.Right()), y, middle, height, head + 1, 0, Rp, S);
    DrawRectLayer(g, x, y, -1, height, head, 0, S, S);
    DrawRectLayer(g, x + width, y, -1, height, head + 2, 0, S, S);
    return;
  }
  // Otherwise the caps lie inside the width, which is raised until both fit: two caps of 20 turn a
  // width of 30 into 40 and leave no middle.
  width = std::max(width, F(L.Width + R.Width));
  const float middle = width - F(L.Width) - F(R.Width);
  if (middle > 0) DrawRectLayer(g, x + F(L.Width), y, middle, height, head + 1, 0, Rp, S);
  DrawRectLayer(g, x, y, -1, height, head, 0, S, S);
  DrawRectLayer(g, x + width - F(R.Width), y, -1, height, head + 2, 0, S, S);
}

// The same scheme turned by a quarter: the caps are top and bottom, the width is stretched and the
// middle is tiled downwards. The sign of T.Y picks the layout.
void Seb::DrawVerticalRect(Graphics& g, float x, float y, float width, float height, int32_t head) {
  const Rect T = GetBRect(head), B = GetBRect(head + 2);
  if (width == -1) width = F(GetBRect(head + 1).Width);
  const WrapModes S = WrapModes::Scale, Rp = WrapModes::Repeat;
  if (T.Y < 0) {
    const float middle = F(B.Y) + height - F(T.Bottom());
    if (middle > 0) DrawRectLayer(g, x, y + F(T.Bottom()), width, middle, head + 1, 0, S, Rp);
    DrawRectLayer(g, x, y, width, -1, head, 0, S, S);
    DrawRectLayer(g, x, y + height, width, -1, head + 2, 0, S, S);
    return;
  }
  // Too small a height grows to the sum of the caps, so that they never overlap.
  height = std::max(height, F(T.Height + B.Height));
  const float middle = height - F(T.Height) - F(B.Height);
  if (middle > 0) DrawRectLayer(g, x, y + F(T.Height), width, middle, head + 1, 0, S, Rp);
  DrawRectLayer(g, x, y, width, -1, head, 0, S, S);
  DrawRectLayer(g, x, y + height - F(B.Height), width, -1, head + 2, 0, S, S);
}

// Here the three parts are neighbouring layers of one frame, each with its own place in it.
// DrawRectLayer adds that place back, which is why the part's X and Y are subtracted from the
// target position.
void Seb::DrawHorizontalRectLayer(Graphics& g, float x, float y, float width, float height, int32_t frame,
                                  int32_t headLayer) {
  const Rect L = GetBRect(frame, headLayer), M = GetBRect(frame, headLayer + 1), R = GetBRect(frame, headLayer + 2);
  if (height == -1) height = F(M.Height);
  const WrapModes S = WrapModes::Scale, Rp = WrapModes::Repeat;
  if (L.X < 0) {
    if (width > 0) DrawRectLayer(g, x + F(L.Right()), y - F(M.Y), width, height, frame, headLayer + 1, Rp, S);
    DrawRectLayer(g, x, y - F(L.Y), -1, height, frame, headLayer, S, S);
    DrawRectLayer(g, x + width - F(R.X), y - F(R.Y), -1, height, frame, headLayer + 2, S, S);
    return;
  }
  width = std::max(width, F(L.Width + R.Width));
  const float middle = width - F(L.Width) - F(R.Width);
  if (middle > 0) {
    DrawRectLayer(g, x + F(L.Width) - F(M.X), y - F(M.Y), middle, height, frame, headLayer + 1, Rp, S);
  }
  DrawRectLayer(g, x - F(L.X), y - F(L.Y), -1, height, frame, headLayer, S, S);
  // For x 0, width 100 and a right cap at X 40 with width 20, this passes 40; the layer's own 40
  // brings the cap to 80, ending exactly at 100.
  DrawRectLayer(g, x + width - F(R.X) - F(R.Width), y - F(R.Y), -1, height, frame, headLayer + 2, S, S);
}

// Layers stacked from top to bottom: top cap, middle, bottom cap. A width of -1 takes the middle
// layer's width.
void Seb::DrawVerticalRectLayer(Graphics& g, float x, float y, float width, float height, int32_t frame,
                                int32_t headLayer) {
  const Rect T = GetBRect(frame, headLayer), M = GetBRect(frame, headLayer + 1), B = GetBRect(frame, headLayer + 2);
  if (width == -1) width = F(M.Width);
  const WrapModes S = WrapModes::Scale, Rp = WrapModes::Repeat;
  if (T.Y < 0) {
    DrawRectLayer(g, x - F(M.X), y + F(T.Y + T.Height), width, height, frame, headLayer + 1, S, Rp);
    DrawRectLayer(g, x - F(T.X), y, width, -1, frame, headLayer, S, S);
    DrawRectLayer(g, x - F(B.X), y + height - F(B.Y), width, -1, frame, headLayer + 2, S, S);
    return;
  }
  height = std::max(height, F(T.Height + B.Height));
  // The tiled middle fills only what the two caps leave over, and is skipped when that is nothing.
  const float middle = height - F(T.Height) - F(B.Height);
  if (middle > 0) {
    DrawRectLayer(g, x - F(M.X), y + F(T.Y + T.Height), width, middle, frame, headLayer + 1, S, Rp);
  }
  DrawRectLayer(g, x, y - F(T.Y), width, -1, frame, headLayer, S, S);
  DrawRectLayer(g, x, y + height - F(B.Y) - F(B.Height), width, -1, frame, headLayer + 2, S, S);
}

// Nine frames in rows of three: head to head + 2 form the top, head + 3 to head + 5 the left edge,
// centre and right edge, head + 6 to head + 8 the bottom. Edges and centre use layer 0 only, and
// are tiled rather than stretched.
void Seb::DrawRect(Graphics& g, float x, float y, float width, float height, int32_t head) {
  const Rect TL = GetBRect(head), TR = GetBRect(head + 2), BL = GetBRect(head + 6);
  // The centre may be absent, and it is checked here because DrawRepeatLayer throws for a layer
  // without a record.
  const int32_t* centre = GetSpriteLocal(head + 4, 0);
  const bool drawCentre = centre != nullptr && centre[SP_TEX_ID] != TEXID_NONE;
  if (TL.X < 0) {
    // The side edges span from the bottom of the top-left corner to the top of the bottom-left
    // one. A corner from -8 to 8, a BL.Y of -8 and height 100 give 84 pixels from y + 8.
    const float edge = F(BL.Y) + height - F(TL.Y + TL.Height);
    if (edge > 0) {
      DrawRepeatLayer(g, x, y + F(TL.Y + TL.Height), -1, edge, head + 3, 0);
      if (drawCentre) DrawRepeatLayer(g, x, y, width, height, head + 4, 0);
      DrawRepeatLayer(g, x + width, y + F(TR.Y + TR.Height), -1, edge, head + 5, 0);
    }
    DrawHorizontal(g, x, y, width, head);
    DrawHorizontal(g, x, y + height, width, head + 6);
    return;
  }
  width = std::max(width, F(TL.Width + TR.Width));
  height = std::max(height, F(TL.Height + BL.Height));
  const float mw = width - F(TL.Width) - F(TR.Width), mh = height - F(TL.Height) - F(BL.Height);
  if (mw > 0 && mh > 0) {
    DrawRepeatLayer(g, x, y + F(TL.Height), -1, mh, head + 3, 0);
    if (drawCentre) DrawRepeatLayer(g, x + F(TL.Width), y + F(TL.Height), mw, mh, head + 4, 0);
    DrawRepeatLayer(g, x + width - F(TR.Width), y + F(TR.Height), -1, mh, head + 5, 0);
  }
  // The rows come last so that the corners lie over the edges and centre.
  DrawHorizontal(g, x, y, width, head);
  DrawHorizontal(g, x, y + height - F(BL.Height), width, head + 6);
}

}  // namespace ardel::stage::ui
