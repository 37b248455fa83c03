// Tiling and stretching a Seb layer over an area (repeat, ratio and the wrap
// modes), and the three- and nine-part frames built from such layers. The
// record's blend and mirroring and the Seb's offset are not applied here.
#include <algorithm>
#include <cmath>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::stage::ui {

namespace {

// Converts the point to local coordinates while a local matrix is active.
struct LocalPoint {
  Graphics& g;
  bool on;
  // Takes x and y by reference and lets the context rewrite them, so the caller's own variables
  // are in local coordinates from here on. The state is remembered so that the end call matches
  // the begin call.
  LocalPoint(Graphics& graphics, float& x, float& y) : g(graphics), on(graphics.CheckLocalMatrix()) {
    if (on) g.BeginLocalCoordination(&x, &y);
  }
  // Runs on every way out, including the exception TileOf throws.
  ~LocalPoint() {
    if (on) g.EndLocalCoordination();
  }
};

// The values of a record that tiling reads (copied: lookups reuse records).
struct Tile {
  // The source position and size in the picture, then the place of the sprite within the frame.
  int32_t tex, color, u, v, w, h, tx, ty;
};

int32_t OpaqueTileRgb(int32_t argb) {
  return Graphics::GetColorOfRGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

}  // namespace

// Draws one piece: the first four floats are the target area, the last four the source area. A
// filled rectangle has no source and simply fills the target. Outlines, lines and markers draw
// nothing here, and pictures come from the pack's table without custom images.
void Seb::Cell(Graphics& g, int32_t tex, int32_t color, float px, float py, float width, float height, float su,
               float sv, float sw, float sh) {
  if (tex == TEXID_FRECT) {
    g.SetColor(OpaqueTileRgb(color));
    g.FillRect(px, py, width, height);
  } else if (tex >= 0) {
    g.DrawScaledImage(GetImage(PackImages(), tex), px, py, width, height, su, sv, sw, sh);
  }
}

static Tile TileOf(const int32_t* sp) {
  // A missing record is an error here, unlike in Draw. Callers for which a layer is optional look
  // it up first.
  if (sp == nullptr) throw NullReferenceException("the layer shows no sprite at this frame");
  return Tile{sp[Seb::SP_TEX_ID], sp[Seb::SP_COLOR], sp[Seb::SP_U],       sp[Seb::SP_V],
              sp[Seb::SP_W],      sp[Seb::SP_H],     sp[Seb::SP_TRANS_X], sp[Seb::SP_TRANS_Y]};
}

// Fills the area with unscaled copies, cutting the last column and row: width 50 with a sprite 20
// wide gives pieces of 20, 20 and 10. A size of -1 means the sprite's own.
void Seb::DrawRepeatLayer(Graphics& g, float x, float y, float width, float height, int32_t frame, int32_t layer) {
  LocalPoint local(g, x, y);
  const Tile t = TileOf(GetSpriteLocal(frame, layer));
  if (width == -1) width = static_cast<float>(t.w);
  if (height == -1) height = static_cast<float>(t.h);
  // A sprite without area would never fill anything.
  if (t.w <= 0 || t.h <= 0) return;
  const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
  for (float cy = 0; cy < height;) {
    // Target and source get the same size, so a cut piece shows the matching part of the picture
    // instead of a squeezed one.
    const float rh = std::min(th, height - cy);
    for (float cx = 0; cx < width;) {
      const float cw = std::min(tw, width - cx);
      const float px = x + cx + static_cast<float>(t.tx), py = y + cy + static_cast<float>(t.ty);
      Cell(g, t.tex, t.color, px, py, cw, rh, static_cast<float>(t.u), static_cast<float>(t.v), cw, rh);
      cx += cw;
    }
    cy += rh;
  }
}

// Ratios are percentages. They set the size of the area and not a zoom: below 100 the sprite is
// cut, above 100 it repeats. Sizes are cut to whole pixels, so 15 at 50 percent gives 7.
void Seb::DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int32_t frame,
                         int32_t layer) {
  const Tile t = TileOf(GetSpriteLocal(frame, layer));
  const float width = std::trunc(static_cast<float>(t.w) * widthRatio / 100.0f);
  const float height = std::trunc(static_cast<float>(t.h) * heightRatio / 100.0f);
  // This also keeps a computed size of -1 from reaching DrawRepeatLayer, which would read it as
  // the sprite's own size.
  if (width <= 0 || height <= 0) return;
  DrawRepeatLayer(g, x, y, width, height, frame, layer);
}

void Seb::DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int32_t frame) {
  if (widthRatio <= 0 || heightRatio <= 0) return;
  for (int32_t l = 0; l < GetLayersNum(); ++l) {
    // Layers without a record at this frame are passed over, since DrawRatioLayer would throw.
    if (GetSpriteLocal(frame, l) != nullptr) DrawRatioLayer(g, x, y, widthRatio, heightRatio, frame, l);
  }
}

// Each axis has its own mode. Scale stretches the whole sprite over the length, Repeat lays cut
// copies, Clamp draws one copy and extends its last pixel, and Ratio reads the length as a
// percentage of the sprite.
void Seb::DrawRectLayer(Graphics& g, float x, float y, float width, float height, int32_t frame, int32_t layer,
                        WrapModes horizontalWrap, WrapModes verticalWrap) {
  LocalPoint local(g, x, y);
  const Tile t = TileOf(GetSpriteLocal(frame, layer));
  const float lw = static_cast<float>(t.w), lh = static_cast<float>(t.h);
  // A negative length is left alone so that -1 still means the sprite's own size below. With a
  // sprite 40 wide, 50 percent shows its left 20 pixels unscaled, and 150 percent stretches all 40
  // over 60.
  if (horizontalWrap == WrapModes::Ratio && width >= 0) width = lw * width / 100.0f;
  if (verticalWrap == WrapModes::Ratio && height >= 0) height = lh * height / 100.0f;
  if (width == -1) width = lw;
  if (height == -1) height = lh;
  // Besides having nothing to show, a sprite without area would keep the loops from advancing.
  if (t.w <= 0 || t.h <= 0) return;
  const bool clampH = horizontalWrap == WrapModes::Clamp, clampV = verticalWrap == WrapModes::Clamp;
  const float u = static_cast<float>(t.u), v = static_cast<float>(t.v);
  // The small addition keeps a length that rounding left just under a whole number, such as
  // 19.9995, from dropping to 19.
  auto source = [](float s) { return std::trunc(s + 0.001f); };
  for (float cy = 0; cy < height;) {
    const float left = height - cy;
    const float srcH = verticalWrap == WrapModes::Scale ? lh : std::min(lh, left);
    // Scale and Ratio take all that is left in one piece, so their loop runs once.
    const float rowH = (verticalWrap == WrapModes::Repeat || clampV) ? std::min(lh, left) : left;
    for (float cx = 0; cx < width;) {
      const float rest = width - cx;
      const float srcW = horizontalWrap == WrapModes::Scale ? lw : std::min(lw, rest);
      const float cellW = (horizontalWrap == WrapModes::Repeat || clampH) ? std::min(lw, rest) : rest;
      const float px = x + cx + static_cast<float>(t.tx), py = y + cy + static_cast<float>(t.ty);
      Cell(g, t.tex, t.color, px, py, cellW, rowH, u, v, source(srcW), source(srcH));
      const bool right = clampH && width > cellW, below = clampV && height > rowH;
      // The rest to the right is covered by the last source column, one pixel wide and stretched.
      // A sprite 20 wide in a width of 50 gets a strip of 30 taken from u + 19. The next line does
      // the same downwards with the last row.
      if (right) Cell(g, t.tex, t.color, px + cellW, py, width - cellW, rowH, u + cellW - 1, v, 1, source(srcH));
      if (below) Cell(g, t.tex, t.color, px, py + rowH, cellW, height - rowH, u, v + rowH - 1, source(srcW), 1);
      if (right && below && width > lw && height > lh) {
        // The area beyond both strips is filled from the single bottom-right pixel of the sprite.
        Cell(g, t.tex, t.color, px + cellW, py + rowH, width - cellW, height - rowH, u + lw - 1, v + lh - 1, 1, 1);
      }
      cx += cellW;
      // The strips have already covered the remainder, so a second cell would paint over them.
      if (clampH) break;
    }
    cy += rowH;
    if (clampV) break;
  }
}

// Caps and middle are three neighbouring layers of one frame. The caps go through Draw and so keep
// blending, mirroring and custom images, while the tiled middle does not. Both add the layer's
// place in the frame, which is why each part's X and Y are subtracted.
void Seb::DrawHorizontalLayer(Graphics& g, float x, float y, float width, int32_t frame, int32_t headLayer) {
  const Rect L = GetBRect(frame, headLayer), M = GetBRect(frame, headLayer + 1), R = GetBRect(frame, headLayer + 2);
  const auto fx = [](int32_t v) { return static_cast<float>(v); };
  if (L.X < 0) {
    if (width > 0) DrawRepeatLayer(g, x + fx(L.Right()), y - fx(M.Y), width, -1, frame, headLayer + 1);
    Draw(g, x, y - fx(L.Y), frame, headLayer);
    Draw(g, x + width - fx(R.X), y - fx(R.Y), frame, headLayer + 2);
    return;
  }
  width = std::max(width, fx(L.Width + R.Width));
  // Caps of 20 and 30 in a width of 100 leave 50 to tile. If they take up the full width, the
  // middle is left out.
  const float middle = width - fx(L.Width) - fx(R.Width);
  if (middle > 0) DrawRepeatLayer(g, x + fx(L.Width) - fx(M.X), y - fx(M.Y), middle, -1, frame, headLayer + 1);
  Draw(g, x - fx(L.X), y - fx(L.Y), frame, headLayer);
  Draw(g, x + width - fx(R.X) - fx(R.Width), y - fx(R.Y), frame, headLayer + 2);
}

// The vertical counterpart: the top and bottom caps are drawn unscaled and the middle repeats
// downwards at its own width.
void Seb::DrawVerticalLayer(Graphics& g, float x, float y, float height, int32_t frame, int32_t headLayer) {
  const Rect T = GetBRect(frame, headLayer), M = GetBRect(frame, headLayer + 1), B = GetBRect(frame, headLayer + 2);
  const auto fy = [](int32_t v) { return static_cast<float>(v); };
  if (T.Y < 0) {
    if (height > 0) DrawRepeatLayer(g, x - fy(M.X), y + fy(T.Y + T.Height), -1, height, frame, headLayer + 1);
    Draw(g, x - fy(T.X), y, frame, headLayer);
    Draw(g, x - fy(B.X), y + height - fy(B.Y), frame, headLayer + 2);
    return;
  }
  height = std::max(height, fy(T.Height + B.Height));
  const float middle = height - fy(T.Height) - fy(B.Height);
  if (middle > 0) DrawRepeatLayer(g, x, y + fy(T.Height) - fy(M.Y), -1, middle, frame, headLayer + 1);
  Draw(g, x, y - fy(T.Y), frame, headLayer);
  Draw(g, x, y + height - fy(B.Y) - fy(B.Height), frame, headLayer + 2);
}

// Nine neighbouring layers of one frame, in the same row order as the nine frames of DrawRect. The
// top and bottom rows are handed to DrawHorizontalLayer, which places their corners.
void Seb::DrawRectLayer(Graphics& g, float x, float y, float width, float height, int32_t frame, int32_t headLayer) {
  const Rect TL = GetBRect(frame, headLayer), TR = GetBRect(frame, headLayer + 2), BL = GetBRect(frame, headLayer + 6);
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  const int32_t* centre = GetSpriteLocal(frame, headLayer + 4);
  // The record is read at once, before the lookups that follow can reuse it.
  const bool drawCentre = centre != nullptr && centre[SP_TEX_ID] != TEXID_NONE;
  if (TL.X < 0) {
    if (height > 0) {
      DrawRepeatLayer(g, x, y + f(TL.Y + TL.Height), -1, height, frame, headLayer + 3);
      if (drawCentre) DrawRepeatLayer(g, x, y, width, height, frame, headLayer + 4);
      DrawRepeatLayer(g, x + width - f(TR.X), y + f(TR.Y + TR.Height), -1, height, frame, headLayer + 5);
    }
    DrawHorizontalLayer(g, x, y + f(TL.Y), width, frame, headLayer);
    DrawHorizontalLayer(g, x, y + height, width, frame, headLayer + 6);
    return;
  }
  width = std::max(width, f(TL.Width + TR.Width));
  // The height must hold at least the two corners of the left side, or the rows would overlap.
  height = std::max(height, f(TL.Height + BL.Height));
  const float mw = width - f(TL.Width) - f(TR.Width), mh = height - f(TL.Height) - f(BL.Height);
  if (mw > 0 && mh > 0) {
    const Rect E = GetBRect(frame, headLayer + 5);
    DrawRepeatLayer(g, x, y, -1, mh, frame, headLayer + 3);
    if (drawCentre) DrawRepeatLayer(g, x, y, mw, mh, frame, headLayer + 4);
    DrawRepeatLayer(g, x + width - f(E.X) - f(TR.Width), y, -1, mh, frame, headLayer + 5);
  }
  DrawHorizontalLayer(g, x, y, width, frame, headLayer);
  DrawHorizontalLayer(g, x, y + height - f(BL.Height), width, frame, headLayer + 6);
}

// Works on whole frames: the caps are drawn with all their layers, the middle only from layer 0 of
// head + 1.
void Seb::DrawHorizontal(Graphics& g, float x, float y, float width, int32_t head) {
  const Rect L = GetBRect(head), R = GetBRect(head + 2);
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  // A negative L.X means the caps are centred on or reach out over the ends, so they are drawn at
  // x and x + width without regard to their size.
  if (L.X < 0) {
    const float middle = f(R.X) + width - f(L.Right());
    if (middle > 0) DrawRepeatLayer(g, x + f(L.Right()), y, middle, -1, head + 1, 0);
    Draw(g, x, y, head, -1);
    Draw(g, x + width, y, head + 2, -1);
    return;
  }
  width = std::max(width, f(L.Width + R.Width));
  const float middle = width - f(L.Width) - f(R.Width);
  if (middle > 0) DrawRepeatLayer(g, x + f(L.Width), y, middle, -1, head + 1, 0);
  Draw(g, x, y, head, -1);
  // In the inner layout the right cap is moved back by its own width, so that it ends at x +
  // width.
  Draw(g, x + width - f(R.Width), y, head + 2, -1);
}

// Follows DrawHorizontal with the axes exchanged; T.Y decides between caps around the ends and
// caps inside the height.
void Seb::DrawVertical(Graphics& g, float x, float y, float height, int32_t head) {
  const Rect T = GetBRect(head), B = GetBRect(head + 2);
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  if (T.Y < 0) {
    // With the top cap's bottom at 6, B.Y at -6 and height 50, the tiled part is 38 high and
    // starts at y + 6.
    const float middle = f(B.Y) + height - f(T.Bottom());
    if (middle > 0) DrawRepeatLayer(g, x, y + f(T.Bottom()), -1, middle, head + 1, 0);
    Draw(g, x, y, head, -1);
    Draw(g, x, y + height, head + 2, -1);
    return;
  }
  height = std::max(height, f(T.Height + B.Height));
  const float middle = height - f(T.Height) - f(B.Height);
  if (middle > 0) DrawRepeatLayer(g, x, y + f(T.Height), -1, middle, head + 1, 0);
  Draw(g, x, y, head, -1);
  Draw(g, x, y + height - f(B.Height), head + 2, -1);
}

}  // namespace ardel::stage::ui
