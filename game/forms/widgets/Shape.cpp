/*
 * Works out the rectangles, lines and colours of window frames, boxes and gradations and sends
 * them to Graphics. Nine-slice and gradation drawing first ask a planner for a list of pieces or
 * bands and then loop over it, while DrawBox repeats the arithmetic of BoxParts to avoid building
 * a list. Colour arrays run from the outside inwards, and in the box figures the last entry is the
 * fill. Nine-slice pieces are sent between BeginFill and EndFill, which must stay paired.
 */
#include "game/forms/widgets/Shape.h"

#include <numbers>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

using stage::ui::Graphics;

// Copies the result of NineSlicePieceArray into a vector, so both give the same pieces in the same
// order.
std::vector<Shape::Piece> Shape::NineSlicePieces(int32_t imageW, int32_t imageH, float x, float y, float width,
                                                 float height, int32_t u, int32_t v, int32_t swidth, int32_t sheight,
                                                 int32_t rightChipWidth, int32_t leftChipWidth, int32_t topChipHeight,
                                                 int32_t bottomChipHeight) {
  const auto pieces = NineSlicePieceArray(imageW, imageH, x, y, width, height, u, v, swidth, sheight, rightChipWidth,
                                          leftChipWidth, topChipHeight, bottomChipHeight);
  return std::vector<Piece>(pieces.begin(), pieces.end());
}

// The nine pieces without a heap allocation (drawn every frame).
std::array<Shape::Piece, 9> Shape::NineSlicePieceArray(int32_t imageW, int32_t imageH, float x, float y, float width,
                                                       float height, int32_t u, int32_t v, int32_t swidth,
                                                       int32_t sheight, int32_t rightChipWidth, int32_t leftChipWidth,
                                                       int32_t topChipHeight, int32_t bottomChipHeight) {
  const bool widthFromImage = swidth == -1;
  // For the source size and the chip sizes, -1 means "work it out". A missing chip size is a third
  // of the source, rounded down: W = 32 gives L = R = 10 and leaves 12 for the middle.
  const int32_t W = swidth == -1 ? imageW : swidth;
  const int32_t H = sheight == -1 ? imageH : sheight;
  const int32_t L = leftChipWidth == -1 ? W / 3 : leftChipWidth;
  const int32_t R = rightChipWidth == -1 ? W / 3 : rightChipWidth;
  const int32_t T = topChipHeight == -1 ? H / 3 : topChipHeight;
  const int32_t B = bottomChipHeight == -1 ? H / 3 : bottomChipHeight;
  // A width taken from the picture draws the right column one pixel wider,
  // as the screens' windows were laid out with.
  const int32_t R2 = widthFromImage ? R + 1 : R;
  const float fl = static_cast<float>(L), fr = static_cast<float>(R), ft = static_cast<float>(T),
              fb = static_cast<float>(B), fr2 = static_cast<float>(R2);
  // Corners keep their source size at the destination, so a frame's corners do not stretch with
  // the window.
  auto fixed = [](int32_t su, int32_t sv, int32_t sw, int32_t sh, float dx, float dy) {
    return Piece{su, sv, sw, sh, dx, dy, static_cast<float>(sw), static_cast<float>(sh), false};
  };
  // Edges and the centre carry their own destination size and take up whatever the corners leave.
  auto scaled = [](int32_t su, int32_t sv, int32_t sw, int32_t sh, float dx, float dy, float dw, float dh) {
    return Piece{su, sv, sw, sh, dx, dy, dw, dh, true};
  };
  // A 30 x 30 source with default chips, drawn at 100 x 60, has 10-pixel corners and stretches its
  // 10 x 10 centre to 80 x 40. The middle sizes stay non-negative only while width is at least L +
  // R and height at least T + B. The right column is placed by R, not R2, so its extra pixel
  // extends beyond x + width.
  return {{
      fixed(u, v, L, T, x, y),
      fixed(u + W - R, v, R2, T, x + width - fr, y),
      fixed(u, v + H - B, L, B, x, y + height - fb),
      fixed(u + W - R, v + H - B, R2, B, x + width - fr, y + height - fb),
      scaled(u, v + T, L, H - T - B, x, y + ft, fl, height - ft - fb),
      scaled(u + W - R, v + T, R2, H - T - B, x + width - fr, y + ft, fr2, height - ft - fb),
      scaled(u + L, v, W - L - R, T, x + fl, y, width - fl - fr, ft),
      scaled(u + L, v + H - B, W - L - R, B, x + fl, y + height - fb, width - fl - fr, fb),
      scaled(u + L, v + T, W - L - R, H - T - B, x + fl, y + ft, width - fl - fr, height - ft - fb),
  }};
}

void Shape::DrawNineSlice(Graphics& g, const ImageRef& image, float x, float y, float width, float height, int32_t u,
                          int32_t v, int32_t swidth, int32_t sheight, float expand, int32_t rightChipWidth,
                          int32_t leftChipWidth, int32_t topChipHeight, int32_t bottomChipHeight) {
  (void)expand;
  // Leaving before BeginFill means that a null image opens no bracket that would need closing.
  if (!image) return;
  const auto pieces = NineSlicePieceArray(image->GetWidth(), image->GetHeight(), x, y, width, height, u, v, swidth,
                                          sheight, rightChipWidth, leftChipWidth, topChipHeight, bottomChipHeight);
  g.BeginFill();
  // Runs EndFill on leaving the scope, even if a draw call throws.
  ScopeExit end([&] { g.EndFill(); });
  for (const Piece& p : pieces) {
    if (p.scaled)
      DrawImageForNineSlice(g, image, p.dx, p.dy, p.dw, p.dh, p.su, p.sv, p.sw, p.sh);
    else
      DrawImageForNineSlice(g, image, p.dx, p.dy, p.su, p.sv, p.sw, p.sh);
  }
}

// Draws a piece at its source size. The arguments after the position are the source region,
// whereas the longer overload has the destination size there.
void Shape::DrawImageForNineSlice(Graphics& g, const ImageRef& image, float x, float y, int32_t u, int32_t v,
                                  int32_t width, int32_t height) {
  g.DrawImage(image, x, y, static_cast<float>(u), static_cast<float>(v), static_cast<float>(width),
              static_cast<float>(height));
}

void Shape::DrawImageForNineSlice(Graphics& g, const ImageRef& image, float dx, float dy, float width, float height,
                                  int32_t sx, int32_t sy, int32_t swidth, int32_t sheight) {
  g.DrawScaledImage(image, dx, dy, width, height, static_cast<float>(sx), static_cast<float>(sy),
                    static_cast<float>(swidth), static_cast<float>(sheight));
}

// Lists the parts from the outside in, each inset one unit further per side. For w = 20 and three
// colours, the outlines are 20 and 18 wide and the fill is 16. A single colour gives no outline,
// only a fill. Without isFillRect the last colour is left out.
std::vector<Shape::BoxPart> Shape::BoxParts(float x, float y, float w, float h, bool isFillRect,
                                            const Array<int32_t>& colors) {
  std::vector<BoxPart> parts;
  const int32_t n = colors == nullptr ? 0 : colors.Length();
  if (n == 0) return parts;
  for (int32_t i = 0; i < n - 1; ++i) {
    const float fi = static_cast<float>(i);
    parts.push_back({x + fi, y + fi, w - 2 * fi, h - 2 * fi, colors[i], false});
  }
  const int32_t last = colors[n - 1];
  // The cast to unsigned keeps the shift from giving a negative number when the top byte is 0x80
  // or more, which would fail the comparison. A top byte of 2 draws no fill; 3 does.
  if (isFillRect && (static_cast<uint32_t>(last) >> 24) >= 3) {
    const float k = static_cast<float>(n - 1);
    parts.push_back({x + k, y + k, w - 2 * k, h - 2 * k, last, true});
  }
  return parts;
}

// The parts of BoxParts drawn as they are worked out (no list is made, so a
// box drawn every frame makes nothing).
void Shape::DrawBox(Graphics& g, float x, float y, float w, float h, bool isFillRect, const Array<int32_t>& colors) {
  // Insets and the fill test must stay the same as in BoxParts, or the planned parts no longer
  // match what is drawn.
  const int32_t n = colors == nullptr ? 0 : colors.Length();
  if (n == 0) return;
  for (int32_t i = 0; i < n - 1; ++i) {
    const float fi = static_cast<float>(i);
    g.SetColor(colors[i]);
    g.DrawRect2(x + fi, y + fi, w - 2 * fi, h - 2 * fi);
  }
  const int32_t last = colors[n - 1];
  if (isFillRect && (static_cast<uint32_t>(last) >> 24) >= 3) {
    const float k = static_cast<float>(n - 1);
    g.SetColor(last);
    g.FillRect(x + k, y + k, w - 2 * k, h - 2 * k);
  }
}

// Unlike DrawBox, every colour is an outline here, including the last.
void Shape::DrawRect(Graphics& g, float x, float y, float w, float h, const Array<int32_t>& colors) {
  const int32_t n = colors == nullptr ? 0 : colors.Length();
  for (int32_t i = 0; i < n; ++i) {
    const float fi = static_cast<float>(i);
    g.SetColor(colors[i]);
    g.DrawRect2(x + fi, y + fi, w - 2 * fi, h - 2 * fi);
  }
}

// Uses only the last two colours: the last as fill and the one before it as edge. A value of 0
// switches that part off in the steps for the straight strips and lines.
void Shape::DrawBoxRoundedCorners(Graphics& g, float x, float y, float width, float height, bool isFillRect,
                                  int32_t radius, int32_t roundedCornerId, const Array<int32_t>& colors) {
  const int32_t n = colors == nullptr ? 0 : colors.Length();
  const int32_t F = isFillRect && n >= 1 ? colors[n - 1] : 0;
  const int32_t E = n >= 2 ? colors[n - 2] : 0;
  const float r = static_cast<float>(radius);
  if (F != 0) {
    // With one colour DrawBox only fills. These five rectangles form a cross that does not overlap
    // and leaves a radius-sized square free at each corner, so a translucent fill is not laid down
    // twice.
    const Array<int32_t> fill{F};
    DrawBox(g, x + r, y, width - 2 * r, r, fill);
    DrawBox(g, x + r, y + height - r, width - 2 * r, r, fill);
    DrawBox(g, x, y + r, r, height - 2 * r, fill);
    DrawBox(g, x + width - r, y + r, r, height - 2 * r, fill);
    DrawBox(g, x + r, y + r, width - 2 * r, height - 2 * r, fill);
  }
  // One corner: its bit in roundedCornerId, the arc's centre and start angle, and the top left of
  // the square used when it is not rounded.
  struct Corner {
    int32_t bit;
    float cx, cy, from, sx, sy;
  };
  const double pi = std::numbers::pi;
  // clang-format off
  const Corner corners[] = {
      {UP_LEFT, x + r, y + r, static_cast<float>(pi), x, y},
      {UP_RIGHT, x + width - r, y + r, static_cast<float>(pi / 2), x + width - r, y},
      {DOWN_LEFT, x + r, y + height - r, static_cast<float>(3 * pi / 2), x, y + height - r},
      {DOWN_RIGHT, x + width - r, y + height - r, 0.0f, x + width - r, y + height - r},
  };
  // clang-format on
  for (const Corner& c : corners) {
    // Each arc covers a quarter turn from its start angle. MAX has all four bits set, so it rounds
    // every corner, and NONE makes all four square.
    if (roundedCornerId & c.bit)
      MyMath::DrawCircle(g, c.cx, c.cy, 4, radius, c.from, static_cast<float>(pi / 2), F, E);
    else
      g.FillRect(c.sx, c.sy, r, r, F);
  }
  if (E != 0) {
    // The lines cover only the stretches between the corner squares. The bottom and right ones sit
    // at height - 1 and width - 1 to stay inside the box.
    g.DrawLine(x + r, y, x + width - r, y, 1.0f, E);
    g.DrawLine(x + r, y + height - 1, x + width - r, y + height - 1, 1.0f, E);
    g.DrawLine(x, y + r, x, y + height - r, 1.0f, E);
    g.DrawLine(x + width - 1, y + r, x + width - 1, y + height - r, 1.0f, E);
  }
}

// Two triangles sharing the diagonal from (x, y + d / 2) to (x + w, y + h / 2). For w = 30 and h =
// 10 at the origin the corners are (20, 0), (0, 10), (10, 15) and (30, 5), so h is not the height
// of the figure.
void Shape::DrawParallelogram(Graphics& g, float x, float y, float w, float h, int32_t color) {
  const float d = w - h;
  g.SetColor(color);
  g.FillTriangle(x + w - h, y, x, y + d / 2, x + w, y + h / 2);
  g.FillTriangle(x + h, y + w / 2, x, y + d / 2, x + w, y + h / 2);
}

// Splits `length` into bands of `step`, with the remainder in the last one. For length 10 and step
// 4 the bands start at 0, 4 and 8 with sizes 4, 4 and 2; red going from 0 to 200 gives 0, 80 and
// 200.
std::vector<Shape::Band> Shape::GradationBands(int32_t length, int32_t startColor, int32_t endColor, int32_t step) {
  std::vector<Band> bands;
  if (length < 1) return bands;
  // A zero or negative step would keep the loop below from advancing.
  if (step < 2) step = 1;
  const int32_t sr = (startColor >> 16) & 0xFF, sg = (startColor >> 8) & 0xFF, sb = startColor & 0xFF;
  const int32_t er = (endColor >> 16) & 0xFF, eg = (endColor >> 8) & 0xFF, eb = endColor & 0xFF;
  int32_t s = 0;
  for (; s < length - step; s += step) {
    // Progress in whole percent; the 64-bit product keeps s * 100 from overflowing on long runs.
    const int32_t p = static_cast<int32_t>(int64_t{s} * 100 / length);
    bands.push_back({s, step, sr + p * (er - sr) / 100, sg + p * (eg - sg) / 100, sb + p * (eb - sb) / 100});
  }
  // The last band takes the end colour exactly. When length is not above step it is the only band,
  // so the start colour does not appear.
  bands.push_back({s, length - s, er, eg, eb});
  return bands;
}

void Shape::FillGradationRectV(Graphics& g, float x, float y, int32_t w, int32_t h, int32_t startColor,
                               int32_t endColor, int32_t step) {
  // Only the width needs a test here, as GradationBands returns no bands for a height below 1.
  if (w < 1) return;
  for (const Band& b : GradationBands(h, startColor, endColor, step)) {
    g.SetColor(Graphics::GetColorOfRGB(b.r, b.g, b.b));
    g.FillRect(x, y + static_cast<float>(b.start), static_cast<float>(w), static_cast<float>(b.size));
  }
}

void Shape::FillGradationRectH(Graphics& g, float x, float y, int32_t w, int32_t h, int32_t startColor,
                               int32_t endColor, int32_t step) {
  if (h < 1) return;
  for (const Band& b : GradationBands(w, startColor, endColor, step)) {
    g.SetColor(Graphics::GetColorOfRGB(b.r, b.g, b.b));
    g.FillRect(x + static_cast<float>(b.start), y, static_cast<float>(b.size), static_cast<float>(h));
  }
}

// Scales components from the 0 to 1 range up to 255; alpha is not carried over.
int32_t Shape::ExchangeColor(const stage::ui::EngineColor& c) {
  return Graphics::GetColorOfRGB(game::ScreenInt(c.r * 255.0f), game::ScreenInt(c.g * 255.0f),
                                 game::ScreenInt(c.b * 255.0f));
}

// For callers that send pieces through DrawImageForNineSlice, which opens no bracket itself.
// DrawNineSlice has its own, and each start needs a matching EndDrawNineSlice.
void StartAndEndDrawNineSlice::StartDrawNineSlice(Shape::Graphics& g) { g.BeginFill(); }
void StartAndEndDrawNineSlice::EndDrawNineSlice(Shape::Graphics& g) { g.EndFill(); }

}  // namespace ardel::RuDoviRediro
