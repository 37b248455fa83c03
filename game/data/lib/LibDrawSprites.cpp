// The helper library's sprite-animation shortcuts: sprite records, anchored,
// centred, scaled and rotated frames, shines, gauges, strips, nine-slice
// boxes, tiled backgrounds, silhouettes and waves.
#include <algorithm>
#include <cmath>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/data/lib/LibDraw.h"
#include "game/data/lib/LibGeometry.h"
#include "game/data/services/LibServices.h"

namespace ardel::RuDoviRediro {

using stage::ui::Matrix;

namespace {

// Sprite record fields.
enum : int32_t { TEX = 1, U = 2, V = 3, W = 4, H = 5, X = 6, Y = 7, FLIP_U = 8, FLIP_V = 9, BLEND = 10, COLOR = 11 };

// The animation, or nullptr when the pack has none at that index.
stage::ui::Seb* SebOf(stage::ui::ResourcePack& res, int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(res.seb.size())) return nullptr;
  return res.seb[static_cast<size_t>(id)].get();
}

// Tested before a frame number from a caller is used to look up sprites; an animation with no
// frames accepts none.
bool FrameIn(const stage::ui::Seb& seb, int32_t frame) { return frame >= 0 && frame < seb.GetMaxFrame(); }

// A copy of one sprite record of a frame: the animation hands out records
// from a cache that its next lookup reuses.
struct Rec {
  std::array<int32_t, 12> v{};
  bool ok = false;
  // The pointer leads into this record, so the Rec has to outlive it. That is why callers keep a
  // named Rec beside the pointer.
  const int32_t* get() const { return ok ? v.data() : nullptr; }
};

Rec FirstSprite(stage::ui::Seb& seb, int32_t frame, int32_t layer = 0) {
  Rec r;
  // A frame or layer out of range gives a record whose get() is nullptr, so callers need just one
  // test for every kind of miss.
  if (!FrameIn(seb, frame)) return r;
  const auto& sprites = seb.GetSprites(frame);
  if (layer < 0 || layer >= static_cast<int32_t>(sprites.size())) return r;
  std::copy(sprites[static_cast<size_t>(layer)], sprites[static_cast<size_t>(layer)] + 12, r.v.begin());
  r.ok = true;
  return r;
}

float F(int32_t v) { return static_cast<float>(v); }

// Draws a source rectangle stretched to a box with the record's flip.
void Piece(stage::ui::Graphics& g, stage::ui::ResourcePack& res, const int32_t* sp, float dx, float dy, float dw,
           float dh, float su, float sv, float sw, float sh) {
  // Empty sizes end here, so a gauge at 0 percent draws no bar without a test of its own.
  if (sp == nullptr || sp[TEX] < 0 || dw <= 0 || dh <= 0) return;
  auto img = res.GetImage(sp[TEX]);
  if (!img) return;
  const int32_t flip = g.FlipMode();
  // The record's flip replaces the caller's instead of combining with it, and the caller's value
  // is put back on leaving.
  g.SetFlipMode((sp[FLIP_U] != 0 ? 1 : 0) + (sp[FLIP_V] != 0 ? 2 : 0));
  ScopeExit restore{[&] { g.SetFlipMode(flip); }};
  g.DrawScaledImage(img, dx, dy, dw, dh, su, sv, sw, sh);
}

}  // namespace

Array<Array<Array<int32_t>>> LibDraw::GetCopySeb(Seb& seb) {
  // Copies every record, so the result stays valid when later lookups reuse the animation's cache.
  // The outer index is the frame, then the sprite, then the field.
  Array<Array<Array<int32_t>>> out(std::max(0, seb.GetMaxFrame()));
  for (int32_t f = 0; f < out.Length(); ++f) {
    const auto& sprites = seb.GetSprites(f);
    Array<Array<int32_t>> frame(static_cast<int32_t>(sprites.size()));
    for (int32_t i = 0; i < frame.Length(); ++i) {
      frame[i] = Array<int32_t>(12);
      std::copy(sprites[static_cast<size_t>(i)], sprites[static_cast<size_t>(i)] + 12, frame[i].begin());
    }
    out[f] = frame;
  }
  return out;
}

void LibDraw::DrawSprite(Graphics& g, ResourcePack& res, const int32_t* sprite, int32_t x, int32_t y, float spScale) {
  if (sprite == nullptr || sprite[TEX] < 0) return;
  DrawSprite(g, res.GetImage(sprite[TEX]), sprite, x, y, spScale);
}

void LibDraw::DrawSprite(Graphics& g, const std::shared_ptr<Image>& img, const int32_t* sprite, int32_t x, int32_t y,
                         float spScale) {
  if (!img || sprite == nullptr) return;
  const int32_t flip = g.FlipMode();
  // Pushed even when the record does not blend, so that the restore step can pop without a
  // condition.
  g.PushRenderMode();
  ScopeExit restore{[&] {
    g.SetFlipMode(flip);
    g.PopRenderMode();
  }};
  g.SetFlipMode((sprite[FLIP_U] != 0 ? 1 : 0) + (sprite[FLIP_V] != 0 ? 2 : 0));
  if (sprite[BLEND] == 1) {
    // The top byte of the colour is the alpha: 0x80 there gives the weights 128 and 127, the same
    // split as SetAlpha. The unsigned cast keeps the sign bit from filling the shifted value.
    const int32_t alpha = static_cast<int32_t>(static_cast<uint32_t>(sprite[COLOR]) >> 24);
    g.SetRenderMode(1, alpha, 255 - alpha);
  }
  // spScale moves the sprite's offset but does not resize the picture: an offset of 10 at 1.5
  // lands 15 pixels away, still W by H large.
  g.DrawImage(img, F(x) + F(sprite[X]) * spScale, F(y) + F(sprite[Y]) * spScale, F(sprite[U]), F(sprite[V]),
              F(sprite[W]), F(sprite[H]));
}

void LibDraw::DrawSebUV(Graphics& g, ResourcePack& res, int32_t seb, int32_t x, int32_t y, int32_t imgU, int32_t imgV,
                        int32_t flip, const std::shared_ptr<Image>& img) {
  stage::ui::Seb* s = SebOf(res, seb);
  const Rec spRec = s ? FirstSprite(*s, 0) : Rec{};
  const int32_t* sp = spRec.get();
  if (sp == nullptr) return;
  // A picture passed in replaces the pack's own, while the rectangle still comes from the record.
  std::shared_ptr<Image> picture = img ? img : (sp[TEX] >= 0 ? res.GetImage(sp[TEX]) : nullptr);
  if (!picture) return;
  const int32_t old = g.FlipMode();
  // A flip of 0 means use the record's, so a record that is mirrored cannot be drawn unmirrored
  // through this argument.
  g.SetFlipMode(flip != 0 ? flip : (sp[FLIP_U] != 0 ? 1 : 0) + (sp[FLIP_V] != 0 ? 2 : 0));
  ScopeExit restore{[&] { g.SetFlipMode(old); }};
  // imgU and imgV count whole cells from the record's own: with U = 32 and W = 16, imgU = 2 reads
  // from 64.
  g.DrawImage(picture, F(x + sp[X]), F(y + sp[Y]), F(sp[U] + imgU * sp[W]), F(sp[V] + imgV * sp[H]), F(sp[W]),
              F(sp[H]));
}

void LibDraw::drawClipSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr || !FrameIn(*s, frame)) return;
  for (const int32_t* sp : s->GetSprites(frame)) {
    const int32_t dx = x + sp[X], dy = y + sp[Y];
    // Clipping is done per sprite, and the source is cut by the same amount, so the visible part
    // keeps its scale.
    auto c = ClipArea(g, dx, dy, sp[W], sp[H]);
    if (!c) continue;
    const auto [cx, cy, cw, ch] = *c;
    // The source follows the flip: a mirrored piece loses its far side first.
    const int32_t su = sp[FLIP_U] != 0 ? sp[U] + (dx + sp[W]) - (cx + cw) : sp[U] + (cx - dx);
    // For a sprite 20 high at dy = 0 with only rows 5 to 19 visible, the upright source starts at
    // V + 5. The flipped one starts at V + 20 - 20 = V, since the hidden top rows show the end of
    // the source.
    const int32_t sv = sp[FLIP_V] != 0 ? sp[V] + (dy + sp[H]) - (cy + ch) : sp[V] + (cy - dy);
    Piece(g, res, sp, F(cx), F(cy), F(cw), F(ch), F(su), F(sv), F(cw), F(ch));
  }
}

void LibDraw::drawTranslateSeb(Graphics& g, ResourcePack& res, int32_t seb, int32_t frame) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr || !FrameIn(*s, frame)) return;
  for (const int32_t* sp : s->GetSprites(frame)) {
    const Matrix m = Matrix::Translate(F(sp[X]), F(sp[Y]));
    // The offset is carried by the matrix and the piece is drawn at 0, 0. Popping at the end of
    // each turn keeps one sprite's offset from adding to the next.
    g.PushMatrix(&m);
    ScopeExit pop{[&] { g.PopMatrix(); }};
    Piece(g, res, sp, 0, 0, F(sp[W]), F(sp[H]), F(sp[U]), F(sp[V]), F(sp[W]), F(sp[H]));
  }
}

const LibDraw::Rect4& LibDraw::DrawAnchorSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb,
                                             int32_t anchor) {
  stage::ui::Seb* s = SebOf(res, seb);
  // Uses the animation's current frame. With no animation, frame 0 is just a filler, as the full
  // overload then returns before drawing.
  return DrawAnchorSeb(g, res, x, y, seb, s ? s->GetCurFrame() : 0, -1, anchor);
}

const LibDraw::Rect4& LibDraw::DrawAnchorSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb,
                                             int32_t frame, int32_t anchor) {
  return DrawAnchorSeb(g, res, x, y, seb, frame, -1, anchor);
}

const LibDraw::Rect4& LibDraw::DrawAnchorSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb,
                                             int32_t frame, int32_t layer, int32_t anchor) {
  // The result lives in a shared member that the next call overwrites, so copy it to keep it. A
  // missing animation, frame or layer leaves this empty rectangle at x, y.
  drawAnchorSebTmp_ = {x, y, 0, 0};
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr || !FrameIn(*s, frame)) return drawAnchorSebTmp_;
  int32_t ox, oy, w, h;
  // A negative layer anchors by the bounds of the whole frame; otherwise only that sprite's own
  // rectangle counts.
  if (layer < 0) {
    const auto& r = s->GetBoundingRect(frame);
    ox = r[0], oy = r[1], w = r[2], h = r[3];
  } else {
    const Rec spRec = FirstSprite(*s, frame, layer);
    const int32_t* sp = spRec.get();
    if (sp == nullptr) return drawAnchorSebTmp_;
    ox = sp[X], oy = sp[Y], w = sp[W], h = sp[H];
  }
  const auto pos = GetAnchorPos(x, y, w, h, anchor);
  drawAnchorSebTmp_ = {pos[0], pos[1], w, h};
  // Taking off the box's own offset puts its corner, not the animation's origin, at the anchored
  // position: a corner at 100 with an offset of -8 means drawing at 108.
  res.DrawSeb(g, F(pos[0] - ox), F(pos[1] - oy), seb, frame, layer);
  return drawAnchorSebTmp_;
}

void LibDraw::DrawCenterSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t w, int32_t h, int32_t seb,
                            int32_t frame) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr) return;
  const auto& r = s->GetBoundingRect();
  // Centres the bounding box, then removes its offset. In a box 100 wide, bounds starting at -10
  // and 40 wide give x + 30 + 10, so the visible left edge falls at x + 30. The bounds do not
  // depend on the frame argument.
  res.DrawSeb(g, F(x + (w - r[2]) / 2 - r[0]), F(y + (h - r[3]) / 2 - r[1]), seb, frame);
}

void LibDraw::DrawScaleSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame,
                           int32_t layer, float scaleW, float scaleH) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr || !FrameIn(*s, frame)) return;
  // The scale is centred on 0, 0 and not on x, y, so it acts on the position as well as on the
  // size.
  const Matrix m = Matrix::Scale(scaleW, scaleH, 0, 0);
  g.PushMatrix(&m);
  ScopeExit pop{[&] { g.PopMatrix(); }};
  // A layer the frame does not have falls back to -1, as a negative one does, instead of drawing
  // nothing.
  const bool hasLayer = layer >= 0 && layer < static_cast<int32_t>(s->GetSprites(frame).size());
  res.DrawSeb(g, F(x), F(y), seb, frame, hasLayer ? layer : -1);
}

void LibDraw::DrawScaleCenter(Graphics& g, int32_t boxX, int32_t boxY, int32_t boxW, int32_t boxH, int32_t objW,
                              int32_t objH, float mul, const std::function<void(int32_t x, int32_t y)>& render) {
  const Matrix m = Matrix::Scale(mul, mul, 0, 0);
  g.PushMatrix(&m);
  ScopeExit pop{[&] { g.PopMatrix(); }};
  // The callback runs while the matrix is pushed, and the pop follows even if it throws. Half the
  // space left around the scaled object is its margin: box 100, object 40 and mul 2 give 10.
  render(FloatTo<int32_t>((F(boxW) - F(objW) * mul) / 2 + F(boxX)),
         FloatTo<int32_t>((F(boxH) - F(objH) * mul) / 2 + F(boxY)));
}

namespace {

// The turn of one piece about its centre: a rotation, or a squeeze of the
// width or height by the table sine (a turning card).
Matrix TurnAbout(int32_t rotateMode, int32_t angle, float cx, float cy) {
  if (rotateMode == LibDraw::FLIP_ROTATE) return Matrix::Rotate(F(angle), cx, cy);
  // The sine is the scale factor: at 0 the piece is edge-on and has no extent, and a negative
  // value shows it mirrored. Any mode other than the two tested here squeezes the height.
  const float s = LibGeometry::Sin(angle);
  if (rotateMode == LibDraw::FLIP_HORIZONTAL) return Matrix::Scale(s, 1, cx, cy);
  return Matrix::Scale(1, s, cx, cy);
}

}  // namespace

void LibDraw::DrawRotate(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame, float scale,
                         int32_t rotateMode, int32_t angle) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr || !FrameIn(*s, frame)) return;
  for (const int32_t* sp : s->GetSprites(frame)) {
    const float dx = F(x) + F(sp[X]) * scale, dy = F(y) + F(sp[Y]) * scale;
    const float dw = F(sp[W]) * scale, dh = F(sp[H]) * scale;
    // Each sprite turns about its own centre, not about the frame's, so the parts of a frame made
    // of several sprites turn in place.
    const Matrix m = TurnAbout(rotateMode, angle, dx + dw / 2, dy + dh / 2);
    g.PushMatrix(&m);
    ScopeExit pop{[&] { g.PopMatrix(); }};
    Piece(g, res, sp, dx, dy, dw, dh, F(sp[U]), F(sp[V]), F(sp[W]), F(sp[H]));
  }
}

void LibDraw::DrawRotateImage(Graphics& g, const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t u,
                              int32_t v, int32_t w, int32_t h, int32_t rotateMode, int32_t angle, float scale) {
  if (!img) return;
  const float dw = F(w) * scale, dh = F(h) * scale;
  // The centre is that of the scaled rectangle, so the picture turns in place whatever its scale.
  const Matrix m = TurnAbout(rotateMode, angle, F(x) + dw / 2, F(y) + dh / 2);
  g.PushMatrix(&m);
  ScopeExit pop{[&] { g.PopMatrix(); }};
  g.DrawScaledImage(img, F(x), F(y), dw, dh, F(u), F(v), F(w), F(h));
}

void LibDraw::DrawSlashShining(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame,
                               int32_t shineW, int32_t moveX) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr || !FrameIn(*s, frame)) return;
  // The whole frame goes down first in the caller's mode; the loop then draws just the strip under
  // the band a second time, in the mode pushed below.
  res.DrawSeb(g, F(x), F(y), seb, frame);
  g.PushRenderMode(1, 255, 255);
  ScopeExit pop{[&] { g.PopRenderMode(); }};
  const int64_t bandL = int64_t{x} + moveX, bandR = bandL + shineW;
  for (const int32_t* sp : s->GetSprites(frame)) {
    const int64_t dx = int64_t{x} + sp[X];
    // Cuts the band to this sprite: a band from 10 to 16 over a sprite from 4 to 12 leaves 10 to
    // 12, read from U + 6. Sprites outside the band are skipped. The 64-bit edges cannot overflow
    // when the offsets are large.
    const int64_t l = std::max(dx, bandL), r = std::min(dx + sp[W], bandR);
    if (r <= l) continue;
    Piece(g, res, sp, F(static_cast<int32_t>(l)), F(y + sp[Y]), F(static_cast<int32_t>(r - l)), F(sp[H]),
          F(static_cast<int32_t>(sp[U] + (l - dx))), F(sp[V]), F(static_cast<int32_t>(r - l)), F(sp[H]));
  }
}

void LibDraw::DrawSlashShiningImg(Graphics& g, const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t u,
                                  int32_t v, int32_t w, int32_t h, int32_t shineW, int32_t moveX) {
  if (!img) return;
  // Here the band is measured from the picture's left edge: w = 50, moveX = -10 and shineW = 30
  // leave 0 to 20. Only this strip is drawn, in the mode already set, so the caller draws the
  // picture itself and chooses the mode.
  const int64_t l = std::max<int64_t>(0, moveX), r = std::min<int64_t>(w, int64_t{moveX} + shineW);
  if (r <= l) return;
  g.DrawImage(img, F(static_cast<int32_t>(x + l)), F(y), F(static_cast<int32_t>(u + l)), F(v),
              F(static_cast<int32_t>(r - l)), F(h));
}

void LibDraw::DrawSlashShiningImg(Graphics& g, const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t shineW,
                                  int32_t moveX) {
  if (!img) return;
  DrawSlashShiningImg(g, img, x, y, 0, 0, img->GetWidth(), img->GetHeight(), shineW, moveX);
}

// ---- gauges ----

void LibDraw::DrawMater(Graphics& g, ResourcePack& res, int32_t sebId, int32_t x, int32_t y, int32_t ratio,
                        const Array<int32_t>& blendColor) {
  stage::ui::Seb* s = SebOf(res, sebId);
  if (s == nullptr) return;
  // Frame 0 holds the gauge: its first sprite is the surround and its second the bar.
  const Rec frameRec = FirstSprite(*s, 0, 0);
  const int32_t* frame = frameRec.get();
  const Rec barRec = FirstSprite(*s, 0, 1);
  const int32_t* bar = barRec.get();
  DrawSprite(g, res, frame, x, y, 1);
  if (bar == nullptr) return;
  // The ratio is a percentage held to 0 to 100: a bar 80 wide at 33 shows 26 pixels. The product
  // is taken in 64 bits.
  const int32_t w = static_cast<int32_t>(int64_t{bar[W]} * std::clamp(ratio, 0, 100) / 100);
  const bool blend = !blendColor.IsNull() && blendColor.Length() >= 3;
  // Pushed after the surround is drawn, so only the bar is tinted. A null array, or one with fewer
  // than three channels, means no tint, and the pop tests the same flag.
  if (blend) g.PushBlendMode(2, blendColor[0], blendColor[1], blendColor[2], 255);
  ScopeExit pop{[&] {
    if (blend) g.PopBlendMode();
  }};
  // Source and target share the same width, so the bar is cut short, not squeezed.
  Piece(g, res, bar, F(x + bar[X]), F(y + bar[Y]), F(w), F(bar[H]), F(bar[U]), F(bar[V]), F(w), F(bar[H]));
}

void LibDraw::DrawMater(Graphics& g, int32_t sebId, int32_t x, int32_t y, int32_t ratio,
                        const Array<int32_t>& blendColor) {
  // Without a common pack nothing is drawn.
  if (ResourcePack* common = LibServices::Get()->CommonPack()) DrawMater(g, *common, sebId, x, y, ratio, blendColor);
}

void LibDraw::DrawMaterReverse(Graphics& g, int32_t sebId, int32_t x, int32_t y, int32_t ratio) {
  if (ResourcePack* common = LibServices::Get()->CommonPack()) DrawMater(g, *common, sebId, x, y, ratio);
}

void LibDraw::DrawMaterReverse(Graphics& g, ResourcePack& res, int32_t sebId, int32_t x, int32_t y, int32_t ratio) {
  stage::ui::Seb* s = SebOf(res, sebId);
  if (s == nullptr) return;
  // The temporary record lives until the end of this statement, so the pointer stays good for the
  // whole call.
  DrawSprite(g, res, FirstSprite(*s, 0, 0).get(), x, y, 1);
  const Rec barRec = FirstSprite(*s, 0, 1);
  const int32_t* bar = barRec.get();
  if (bar == nullptr) return;
  const int32_t w = static_cast<int32_t>(int64_t{bar[W]} * std::clamp(ratio, 0, 100) / 100);
  // The right end stays fixed and the bar grows leftwards. With a width of 80 at 25 percent, w is
  // 20 and both the target and the source start 60 pixels in.
  Piece(g, res, bar, F(x + bar[W] + bar[X] - w), F(y + bar[Y]), F(w), F(bar[H]), F(bar[U] + bar[W] - w), F(bar[V]),
        F(w), F(bar[H]));
}

void LibDraw::DrawMaterV(Graphics& g, ResourcePack& res, int32_t sebId, int32_t x, int32_t y, int32_t ratio) {
  stage::ui::Seb* s = SebOf(res, sebId);
  if (s == nullptr) return;
  DrawSprite(g, res, FirstSprite(*s, 0, 0).get(), x, y, 1);
  const Rec barRec = FirstSprite(*s, 0, 1);
  const int32_t* bar = barRec.get();
  if (bar == nullptr) return;
  const int32_t h = static_cast<int32_t>(int64_t{bar[H]} * std::clamp(ratio, 0, 100) / 100);
  // The bottom stays fixed and the bar rises: a height of 40 at 50 percent draws the lower 20
  // rows, starting 20 below the top.
  Piece(g, res, bar, F(x + bar[X]), F(y + bar[H] - h + bar[Y]), F(bar[W]), F(h), F(bar[U]), F(bar[V] + bar[H] - h),
        F(bar[W]), F(h));
}

// ---- strips and boxes ----

void LibDraw::DrawWide(Graphics& g, ResourcePack& res, int32_t seb, int32_t x, int32_t y, int32_t width, int32_t anchor,
                       int32_t height, int32_t layer) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr) return;
  const int32_t l = std::max(layer, 0);
  const Rec leftRec = FirstSprite(*s, 0, l);
  const int32_t* left = leftRec.get();
  const Rec midRec = FirstSprite(*s, 1, l);
  const int32_t* mid = midRec.get();
  const Rec rightRec = FirstSprite(*s, 2, l);
  const int32_t* right = rightRec.get();
  // Frames 0, 1 and 2 are the left end, the middle and the right end. All three are needed, so a
  // strip is never drawn in part.
  if (left == nullptr || mid == nullptr || right == nullptr) return;
  // A width too small for both ends is raised to their sum, so they never overlap. The anchor
  // shift below uses this final width.
  const int32_t total = std::max(width, left[W] + right[W]);
  if (anchor & 2) x -= total / 2;
  if (anchor & 4) x -= total;
  auto draw = [&](const int32_t* sp, int32_t dx, int32_t w) {
    // A height of -1 keeps each piece's own; any other value stretches the pieces vertically,
    // since the source height stays the same.
    const float dh = height != -1 ? F(height) : F(sp[H]);
    Piece(g, res, sp, F(dx), F(y + sp[Y]), F(w), dh, F(sp[U]), F(sp[V]), F(w), F(sp[H]));
  };
  draw(left, x, left[W]);
  const int32_t midEnd = x + total - right[W];
  // A middle piece without width would keep the loop from ending.
  if (mid[W] > 0) {
    // The last tile is cut to fit: ends of 10 each, a middle of 16 and a width of 55 leave 35
    // pixels, filled by 16, 16 and 3.
    for (int32_t at = x + left[W]; at < midEnd; at += mid[W]) draw(mid, at, std::min(mid[W], midEnd - at));
  }
  draw(right, midEnd, right[W]);
}

void LibDraw::DrawHeight(Graphics& g, ResourcePack& res, int32_t seb, int32_t x, int32_t y, int32_t height) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr) return;
  const Rec topRec = FirstSprite(*s, 0);
  const int32_t* top = topRec.get();
  const Rec midRec = FirstSprite(*s, 1);
  const int32_t* mid = midRec.get();
  const Rec bottomRec = FirstSprite(*s, 2);
  const int32_t* bottom = bottomRec.get();
  if (top == nullptr || mid == nullptr || bottom == nullptr) return;
  const int32_t total = std::max(height, top[H] + bottom[H]);
  auto draw = [&](const int32_t* sp, int32_t dy, int32_t h) {
    // Pieces keep their own sideways offset, but their vertical one is ignored because dy sets the
    // place. Source and target heights match, so a cut tile is cropped.
    Piece(g, res, sp, F(x + sp[X]), F(dy), F(sp[W]), F(h), F(sp[U]), F(sp[V]), F(sp[W]), F(h));
  };
  draw(top, y, top[H]);
  const int32_t midEnd = y + total - bottom[H];
  if (mid[H] > 0) {
    for (int32_t at = y + top[H]; at < midEnd; at += mid[H]) draw(mid, at, std::min(mid[H], midEnd - at));
  }
  draw(bottom, midEnd, bottom[H]);
}

void LibDraw::DrawRepeat(Graphics& g, ResourcePack& res, int32_t seb, int32_t x, int32_t y, int32_t w) {
  stage::ui::Seb* s = SebOf(res, seb);
  const Rec spRec = s ? FirstSprite(*s, 0) : Rec{};
  const int32_t* sp = spRec.get();
  // A sprite without width would keep the loop below from moving forward.
  if (sp == nullptr || w < 1 || sp[W] < 1) return;
  for (int32_t at = 0; at < w; at += sp[W]) {
    // The last tile is cropped: 70 pixels with a sprite 30 wide take 30, 30 and 10.
    const int32_t piece = std::min(sp[W], w - at);
    Piece(g, res, sp, F(x + at + sp[X]), F(y + sp[Y]), F(piece), F(sp[H]), F(sp[U]), F(sp[V]), F(piece), F(sp[H]));
  }
}

void LibDraw::DrawRepeatBox(Graphics& g, ResourcePack& res, int32_t sebId, int32_t x, int32_t y, int32_t w, int32_t h,
                            float scale) {
  stage::ui::Seb* s = SebOf(res, sebId);
  if (s == nullptr || scale <= 0) return;
  std::array<Rec, 9> recs{};
  std::array<const int32_t*, 9> sp{};
  // Frames 0 to 2 form the top row, 3 to 5 the middle and 6 to 8 the bottom. All nine are checked
  // before anything is drawn, and recs keeps alive the copies that sp points into.
  for (int32_t f = 0; f < 9; ++f) {
    recs[static_cast<size_t>(f)] = FirstSprite(*s, f);
    sp[static_cast<size_t>(f)] = recs[static_cast<size_t>(f)].get();
    if (sp[static_cast<size_t>(f)] == nullptr) return;
  }
  const int32_t ch = FloatTo<int32_t>(F(sp[0][H]) * scale), cw = FloatTo<int32_t>(F(sp[0][W]) * scale);
  const int32_t middleW = w - 2 * cw;
  int32_t middleH = h - 2 * ch;
  // When both rows do not fit, the top one gives way: h = 20 with corners 16 high leaves it 4
  // rows, and the bottom row still ends at y + 20. For an h of ch or less the top row vanishes.
  const int32_t topH = middleH < 0 && h > 0 ? h - ch : ch;
  // The setting is static and so shared beyond this graphics object. Every way out of the method
  // sets it to 0.2.
  Graphics::SetImageExpand(0);
  ScopeExit expand{[] { Graphics::SetImageExpand(0.2f); }};
  auto row = [&](int32_t first, int32_t dy, int32_t rowH) {
    if (rowH <= 0) return;
    // The source height follows the drawn height, so a cut row is cropped, not squashed: 8 pixels
    // at scale 2 read 4 source rows.
    const float srcH = F(rowH) / scale;
    const int32_t* l = sp[static_cast<size_t>(first)];
    const int32_t* m = sp[static_cast<size_t>(first + 1)];
    const int32_t* r = sp[static_cast<size_t>(first + 2)];
    const int32_t lw = FloatTo<int32_t>(F(l[W]) * scale), mw = FloatTo<int32_t>(F(m[W]) * scale);
    const int32_t rw = FloatTo<int32_t>(F(r[W]) * scale);
    Piece(g, res, l, F(x), F(dy), F(lw), F(rowH), F(l[U]), F(l[V]), F(l[W]), srcH);
    if (mw > 0) {
      for (int32_t at = 0; at < middleW; at += mw) {
        const int32_t piece = std::min(mw, middleW - at);
        Piece(g, res, m, F(x + lw + at), F(dy), F(piece), F(rowH), F(m[U]), F(m[V]), F(piece) / scale, srcH);
      }
    }
    // A box narrower than its two ends gets them side by side, so it comes out wider than w.
    Piece(g, res, r, F(x + lw + std::max(middleW, 0)), F(dy), F(rw), F(rowH), F(r[U]), F(r[V]), F(r[W]), srcH);
  };
  row(0, y, topH);
  // A negative h draws the top row alone.
  if (h < 0) return;
  int32_t at = y + topH;
  // Middle rows repeat at the top row's height and the last is cut: h = 70 with corners of 16
  // leaves 38, filled by 16, 16 and 6. The test on topH stops an endless loop when the scaled
  // corner has no height.
  while (middleH > 0 && topH > 0) {
    const int32_t piece = std::min(middleH, topH);
    row(3, at, piece);
    at += piece, middleH -= piece;
  }
  row(6, at, ch);
}

void LibDraw::DrawMoveBack(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, ResourcePack& res, int32_t seb,
                           int32_t frame, int32_t sx, int32_t sy) {
  stage::ui::Seb* s = SebOf(res, seb);
  if (s == nullptr) return;
  const auto& r = s->GetBoundingRect();
  const int32_t bw = r[2], bh = r[3];
  // The bounds are divisors below, so an empty animation has to stop here.
  if (bw < 1 || bh < 1) return;
  // Tiles are drawn whole and overhang the box, so this clip trims them; it is popped on leaving.
  g.ClipRect(F(x), F(y), F(w), F(h), true);
  ScopeExit pop{[&] { g.PopClip(); }};
  // Only the part of the scroll within one tile matters, so sx and sy may grow without limit.
  const int32_t mx = Mod(sx, bw), my = Mod(sy, bh);
  for (int32_t rowIndex = -1; rowIndex <= h / bh + 1; ++rowIndex) {
    const int32_t ty = y + rowIndex * bh + my;
    // Starts one tile early and runs past the far edge, so no gap opens at any scroll: a box 200
    // wide with tiles of 64 takes 6 columns.
    for (int32_t col = 0; col < w / bw + 3; ++col) res.DrawSeb(g, F(x - bw + mx + col * bw), F(ty), seb, frame);
  }
}

void LibDraw::DrawSilhouette(Graphics& g, int32_t x, int32_t y, Seb& seb, int32_t frame, int32_t color) {
  // Every sprite of the frame passes through this one-colour blend, and the pop keeps the tint off
  // whatever is drawn next.
  g.PushBlendMode(1, color);
  ScopeExit pop{[&] { g.PopBlendMode(); }};
  seb.DrawFrame(g, F(x), F(y), seb.img(), frame, -1);
}

void LibDraw::DrawWave(Graphics& g, int32_t x, int32_t y, const Array<int32_t>& table, int32_t frame, int32_t interval,
                       const std::vector<std::function<int32_t(int32_t x, int32_t y)>>& draw) {
  (void)g;
  int32_t f = frame;
  for (const auto& piece : draw) {
    // A position before or past the table means no offset, so a piece rests on the base line
    // before its turn and after it.
    const int32_t off = !table.IsNull() && f >= 0 && f < table.Length() ? table[f] : 0;
    // Each callback draws its own piece and returns how far to advance, so x builds up along the
    // row while y stays the base line.
    x += piece(x, y + off);
    // Each piece reads the table interval entries behind the one before it, which makes the wave
    // travel. With offsets 0, -4, -8, frame 2 and interval 1, the pieces get -8, -4, 0 and then 0.
    f -= interval;
  }
}

}  // namespace ardel::RuDoviRediro
