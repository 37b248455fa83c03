// The helper library's colours, render states, clipped rectangles, framed,
// rounded and chequered boxes, gradients and the screen fade.
#include <algorithm>
#include <cstdlib>

#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/base/graph/Graph.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Log.h"
#include "game/data/lib/LibDraw.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::RuDoviRediro {

using stage::graph::Graph;

// Indexed by layer, then by row of a 5 x 5 top-left corner; each list holds the columns to plot in
// that row. Layer 0 is the outer arc in color1, layer 1 the next in color2, layer 2 the innermost
// in color3. Columns missing from all three lists are left to what lies beneath.
const std::array<std::array<std::vector<int32_t>, 5>, 3> LibDraw::CornerTable = {{
    {{{4}, {2, 3}, {1}, {1}, {0}}},
    {{{}, {4}, {2, 3}, {2}, {1}}},
    {{{}, {}, {4}, {3}, {2}}},
}};

namespace {

// Replaces whatever the top byte holds, so both 0x00336699 and 0x80336699 become 0xFF336699. A
// colour whose alpha matters has to go to SetColor directly.
constexpr int32_t Opaque(int32_t rgb) {
  return static_cast<int32_t>(0xFF000000u | (static_cast<uint32_t>(rgb) & 0xFFFFFFu));
}

// The game view's size, or the context's when there is no game view.
std::array<int32_t, 2> ViewSize(stage::ui::Graphics& g) {
  if (auto view = surface::GameView::GetInstance()) return {view->GetGameWidth(), view->GetGameHeight()};
  return {g.Width(), g.Height()};
}

}  // namespace

// ---- colour and state ----

void LibDraw::SetGraphicsColor(Graphics& g, int32_t rgb) { g.SetColor(Opaque(rgb)); }

// Clamping before the shifts keeps an out-of-range channel from spilling into its neighbour: (300,
// -5, 16) gives 0xFF0010. The top byte stays 0, so the result suits SetGraphicsColor, which
// supplies the alpha.
int32_t LibDraw::GetColorOfRGB(int32_t r, int32_t g, int32_t b) {
  return std::clamp(r, 0, 255) << 16 | std::clamp(g, 0, 255) << 8 | std::clamp(b, 0, 255);
}

// The two weights always add up to 255: an alpha of 64 gives 64 and 191. The mode stays on the
// graphics until something else sets it.
void LibDraw::SetAlpha(Graphics& g, int32_t alpha) {
  const int32_t a = std::clamp(alpha, 0, 255);
  g.SetRenderMode(1, a, 255 - a);
}

void LibDraw::SetHalfDarkAlpha(Graphics& g) { g.SetRenderMode(0, 128, 0); }
// Sets fixed values instead of bringing back the caller's earlier mode, so code that must keep
// that mode has to push and pop it.
void LibDraw::ClearAlpha(Graphics& g) { g.SetRenderMode(0, 255, 0); }

// A failure to set the blend mode is logged and swallowed, so the caller carries on drawing with
// whatever mode is then in force.
void LibDraw::SetBlendColor(Graphics& g, int32_t r, int32_t gr, int32_t b) {
  try {
    g.SetBlendMode(2, r, gr, b, 255);
  } catch (const Exception& e) {
    stage::util::Log::Print(e.Message());
  }
}

void LibDraw::ClearBlendColor(Graphics& g) { g.SetBlendMode(0, 0); }

bool LibDraw::IsLowBit(Graphics& g) { return g.GetDepthBits() < 17; }

void LibDraw::SetFontSize(Graphics* g, int32_t size) {
  // The null test has to come before the font is read from g in the next call.
  if (g == nullptr) return;
  SetFontSize(g, &g->GetFont(), size);
}

void LibDraw::SetFontSize(Graphics* g, const stage::ui::Font* f, int32_t size) {
  if (g == nullptr || f == nullptr || size < 0) return;
  // Works on a copy, because f may point at the font that g currently uses, as it does when the
  // shorter overload calls. A size of 0 is let through; a negative one leaves the font as it was.
  stage::ui::Font font = *f;
  font.SetSize(size, false);
  g->SetFont(font);
}

// Halving in integers keeps the origin on whole pixels: content 480 wide in a 640 wide view starts
// at 80. Content larger than the view gives a negative origin, so it overhangs on both sides.
void LibDraw::SetCenterOrigin(Graphics& g, int32_t width, int32_t height) {
  const auto [w, h] = ViewSize(g);
  g.SetOrigin(static_cast<float>((w - width) / 2), static_cast<float>((h - height) / 2));
}

// ---- clipped rectangles ----

std::optional<LibDraw::Rect4> LibDraw::ClipArea(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  const auto& clip = g.GetClip();
  // The scale is a percentage and is divided by below, so 0 is read as 100.
  const float s = g.GetScale() == 0 ? 100.0f : g.GetScale();
  // Brings the clip into the coordinates that x and y use, by undoing the scale and then the
  // origin. A clip edge at 300 with scale 200 and origin 50 becomes 300 * 100 / 200 - 50 = 100.
  // Widths and heights need only the scale.
  const float cx = static_cast<float>(clip[0]) * 100 / s - g.GetOriginFX();
  const float cy = static_cast<float>(clip[1]) * 100 / s - g.GetOriginFY();
  return ClipArea(cx, cy, static_cast<float>(clip[2]) * 100 / s, static_cast<float>(clip[3]) * 100 / s,
                  static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

std::optional<LibDraw::Rect4> LibDraw::ClipArea(float clipX, float clipY, float clipW, float clipH, float x, float y,
                                                float w, float h) {
  // The overlap runs from the larger of the near edges to the smaller of the far ones: 10 to 30
  // against a clip of 15 to 25 gives 15, width 10.
  const float l = std::max(x, clipX), t = std::max(y, clipY);
  const float r = std::min(x + w, clipX + clipW), b = std::min(y + h, clipY + clipH);
  const int32_t il = FloatTo<int32_t>(l), it = FloatTo<int32_t>(t);
  const int32_t iw = FloatTo<int32_t>(r - l), ih = FloatTo<int32_t>(b - t);
  // Rectangles that miss each other, or have a negative size, give a far edge before the near one
  // and end here, as does an overlap thinner than one pixel.
  if (iw < 1 || ih < 1) return std::nullopt;
  return Rect4{il, it, iw, ih};
}

void LibDraw::Fill(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  // Callers such as Outline and the nested boxes pass sizes that can shrink to zero or below, and
  // rely on this test to drop them.
  if (w < 1 || h < 1) return;
  g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

// A 1-pixel frame covering exactly w x h, as four strips.
void LibDraw::Outline(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (w < 1 || h < 1) return;
  Fill(g, x, y, w, 1);
  if (h > 1) Fill(g, x, y + h - 1, w, 1);
  // The sides leave out the top and bottom rows, so no corner pixel is painted twice; with a
  // translucent colour a second coat would show. For h of 2 or less Fill drops them.
  Fill(g, x, y + 1, 1, h - 2);
  if (w > 1) Fill(g, x + w - 1, y + 1, 1, h - 2);
}

void LibDraw::FillRect(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (auto c = ClipArea(g, x, y, w, h)) Fill(g, (*c)[0], (*c)[1], (*c)[2], (*c)[3]);
}

void LibDraw::DrawRect(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  // The frame spans one pixel more than w and h each way: w = 10, h = 5 covers 11 x 6 pixels.
  // Callers that want an exact size therefore pass it less one.
  if (auto c = ClipArea(g, x, y, w, h)) Outline(g, (*c)[0], (*c)[1], (*c)[2] + 1, (*c)[3] + 1);
}

void LibDraw::DrawBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& colors,
                      int32_t shadow) {
  // -1 stands for no shadow. The shadow goes first, one pixel down and right, so the box then
  // hides all of it but the column at x + w and the row at y + h.
  if (shadow != -1) {
    SetGraphicsColor(g, shadow);
    DrawRect(g, x + 1, y + 1, w - 1, h - 1);
  }
  if (colors.IsNull()) return;
  // Each fill covers all but a one-pixel ring of the last, so the final colour keeps the middle.
  // Three colours on a 10 x 10 box fill 10, 8 and 6 pixels wide; rings too small to exist are
  // dropped by the clipping.
  for (int32_t i = 0; i < colors.Length(); ++i) {
    SetGraphicsColor(g, colors[i]);
    FillRect(g, x + i, y + i, w - 2 * i, h - 2 * i);
  }
}

void LibDraw::FillBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const int32_t* colors, int32_t count) {
  if (colors == nullptr || count < 1) return;
  // Rings are outlined, not filled over one another as in DrawBox, because these colours keep
  // their alpha and overlapping coats would mix. With three colours on 20 x 20, two rings leave a
  // 16 x 16 middle.
  for (int32_t i = 0; i < count - 1; ++i) {
    g.SetColor(colors[i]);
    Outline(g, x + i, y + i, w - 2 * i, h - 2 * i);
  }
  const int32_t last = colors[count - 1];
  // A last colour with zero alpha leaves the middle open, so only the rings are drawn.
  if ((static_cast<uint32_t>(last) >> 24) == 0) return;
  const int32_t k = count - 1;
  g.SetColor(last);
  Fill(g, x + k, y + k, w - 2 * k, h - 2 * k);
}

// ---- rounded boxes ----

void LibDraw::DrawRoundBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color1, int32_t color2,
                           int32_t color3) {
  SetGraphicsColor(g, color1);
  // DrawRect adds a pixel, so w - 11 covers w - 10 columns and leaves five at each end for the
  // corners: a box 30 wide gets columns 5 to 24.
  DrawRect(g, x + 5, y, w - 11, h - 1);
  DrawRect(g, x, y + 5, w - 1, h - 11);
  SetGraphicsColor(g, color2);
  DrawRect(g, x + 5, y + 1, w - 11, h - 3);
  DrawRect(g, x + 1, y + 5, w - 3, h - 11);
  SetGraphicsColor(g, color3);
  // Has to follow the four frames, since it paints over the parts of their lines that cross the
  // inside. It also reaches into the corner squares and supplies the inner pixels that the corner
  // table leaves out, so the corners must come after it.
  FillRect(g, x + 2, y + 2, w - 4, h - 4);
  const CornerImg& corner = GetCornerImg(color1, color2, color3);
  // The third number is the flip: 1 mirrors left to right, 2 top to bottom, 3 both. One top-left
  // picture thus serves all four corners.
  const std::array<std::array<int32_t, 3>, 4> at = {
      {{x, y, 0}, {x + w - 5, y, 1}, {x, y + h - 5, 2}, {x + w - 5, y + h - 5, 3}}};
  if (corner.img_) {
    const int32_t flip = g.FlipMode();
    for (const auto& [cx, cy, f] : at) {
      g.SetFlipMode(f);
      g.DrawImage(corner.img_, static_cast<float>(cx), static_cast<float>(cy), 0, 0, 5, 5);
    }
    g.SetFlipMode(flip);
  } else {
    // Until the picture has been made, the same pixels are plotted one by one.
    for (const auto& [cx, cy, f] : at) DrawCorner(g, cx, cy, f, color1, color2, color3);
  }
}

std::vector<std::unique_ptr<LibDraw::CornerImg>>& LibDraw::cornerImgList_() {
  // Allocated once and never deleted, so the list outlives static destruction. Holding entries by
  // pointer keeps a returned reference valid when the vector grows.
  static auto* list = new std::vector<std::unique_ptr<CornerImg>>();
  return *list;
}

LibDraw::CornerImg& LibDraw::GetCornerImg(int32_t color1, int32_t color2, int32_t color3) {
  auto& cornerImgList = cornerImgList_();
  for (const auto& c : cornerImgList) {
    if (c->color1_ == color1 && c->color2_ == color2 && c->color3_ == color3) return *c;
  }
  // The entry is listed before its picture exists, so a later request for the same colours finds
  // it and queues no second picture. Callers have to test img_.
  cornerImgList.push_back(std::make_unique<CornerImg>());
  CornerImg* entry = cornerImgList.back().get();
  entry->color1_ = color1, entry->color2_ = color2, entry->color3_ = color3;
  if (stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp()) {
    // The picture holds what DrawCorner plots for the top-left corner.
    app->RunOnUpdate([entry] {
      Array<int32_t> pixels(25);
      const int32_t colors[3] = {entry->color1_, entry->color2_, entry->color3_};
      for (int32_t layer = 0; layer < 3; ++layer) {
        if (colors[layer] == -1) continue;
        for (int32_t j = 0; j < 5; ++j) {
          for (int32_t a : CornerTable[static_cast<size_t>(layer)][static_cast<size_t>(j)]) {
            // Pixels are stored row by row: row 1, column 2 is index 7. Skipping a colour of -1
            // must match DrawCorner, or the box would change look once its picture is ready.
            pixels[j * 5 + a] = Opaque(colors[layer]);
          }
        }
      }
      auto img = Image::CreateImage(5, 5, Image::Format::ARGB32, Image::Filter::Default);
      img->SetARGBPixels(0, 0, 5, 5, pixels, 0);
      entry->img_ = img;
    });
  }
  return *entry;
}

void LibDraw::DrawCorner(Graphics& g, int32_t x, int32_t y, int32_t frame, int32_t color1, int32_t color2,
                         int32_t color3) {
  const int32_t colors[3] = {color1, color2, color3};
  for (int32_t layer = 0; layer < 3; ++layer) {
    if (colors[layer] == -1) continue;
    SetGraphicsColor(g, colors[layer]);
    for (int32_t j = 0; j < 5; ++j) {
      for (int32_t a : CornerTable[static_cast<size_t>(layer)][static_cast<size_t>(j)]) {
        int32_t px = x + a, py = y + j;
        if (frame == 1) px = x + 4 - a, py = y + j;
        // Frames 2 and 3 also swap row and column. That still gives plain mirror images because
        // each layer of CornerTable is symmetric about its diagonal; an uneven table would come
        // out differently here than in the flipped picture.
        if (frame == 2) px = x + j, py = y + 4 - a;
        if (frame == 3) px = x + 4 - j, py = y + 4 - a;
        FillRect(g, px, py, 1, 1);
        ++callCount_;
      }
    }
  }
}

// ---- lines and patterns ----

void LibDraw::DrawBrokenLine(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t step) {
  // A step below 1 would keep the loop from moving forward.
  if (step < 1) return;
  // Dashes and gaps are equally long, and the last dash is cut at w: with w = 8 and step = 3 they
  // cover 0 to 2 and 6 to 7. The 64-bit counter cannot overflow when w is near the int limit.
  for (int64_t at = 0; at < w; at += int64_t{step} * 2) {
    FillRect(g, x + static_cast<int32_t>(at), y, static_cast<int32_t>(std::min<int64_t>(step, w - at)), 1);
  }
}

void LibDraw::DrawLine(Graphics& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
  // A level or upright line is a single rectangle with both ends included, so 3 to 7 is five
  // pixels, and two equal points give one.
  if (dx == 0 || dy == 0) {
    FillRect(g, std::min(x1, x2), std::min(y1, y2), static_cast<int32_t>(std::llabs(dx) + 1),
             static_cast<int32_t>(std::llabs(dy) + 1));
    return;
  }
  // One step per pixel along the longer axis leaves no gaps. From (0, 0) to (4, 2), y runs 0, 0,
  // 1, 1, 2. Neither difference is 0 here, so n is at least 1.
  const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  int64_t lastX = INT64_MIN, lastY = INT64_MIN;
  for (int64_t i = 0; i <= n; ++i) {
    const int64_t px = x1 + dx * i / n, py = y1 + dy * i / n;
    if (px == lastX && py == lastY) continue;
    FillRect(g, static_cast<int32_t>(px), static_cast<int32_t>(py), 1, 1);
    lastX = px, lastY = py;
  }
}

void LibDraw::FillCheck(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color1, int32_t color2,
                        int32_t ofx, int32_t ofy, int32_t size) {
  SetGraphicsColor(g, color1);
  FillRect(g, x, y, w, h);
  if (size < 1) return;
  SetGraphicsColor(g, color2);
  const int32_t period = 2 * size;
  // Folds each offset into 0 to period - 1, negative ones too: size 4 and ofx -3 give 5.
  const int32_t ox = Mod(Mod(ofx, period) + period, period), oy = Mod(Mod(ofy, period) + period, period);
  int32_t row = 0;
  // Starts a full period early so that cells shifted in from the top or left are not missed. Those
  // wholly outside the box are clipped away below.
  for (int64_t sy = int64_t{y} + oy - period; sy < int64_t{y} + h; sy += size, ++row) {
    int32_t col = 0;
    for (int64_t sx = int64_t{x} + ox - period; sx < int64_t{x} + w; sx += size, ++col) {
      if ((row + col) % 2 != 0) continue;
      // This clips the cell to the box; FillRect then clips to the graphics. Without the first,
      // cut cells would spill over the box's edge.
      auto c =
          ClipArea(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                   static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(size), static_cast<float>(size));
      if (c) FillRect(g, (*c)[0], (*c)[1], (*c)[2], (*c)[3]);
    }
  }
}

void LibDraw::FillCross(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t lineColor, int32_t startColor,
                        int32_t endColor) {
  FillGradationRectV(g, x, y, w, h, startColor, endColor, 1);
  SetGraphicsColor(g, lineColor);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(w),
              fh = static_cast<float>(h);
  // The first two lines fall above the box and are dropped, so the visible ones sit at 4, 9, 14
  // and so on from the top. The columns below begin at 2, 7, 12 from the left.
  for (int32_t i = 0; i < h / 5 + 3; ++i) {
    if (auto c = ClipArea(fx, fy, fw, fh, fx, static_cast<float>(y - 6 + 5 * i), fw, 1)) {
      FillRect(g, (*c)[0], (*c)[1], (*c)[2], (*c)[3]);
    }
  }
  for (int32_t i = 0; i < w / 5 + 3; ++i) {
    if (auto c = ClipArea(fx, fy, fw, fh, static_cast<float>(x - 8 + 5 * i), fy, 1, fh)) {
      FillRect(g, (*c)[0], (*c)[1], (*c)[2], (*c)[3]);
    }
  }
}

// ---- gradients ----

const std::array<int32_t, 3>& LibDraw::GetGradationColor(int32_t startColor, int32_t endColor, int32_t ratio) {
  // Each channel moves by ratio percent from start to end: 0 to 200 at 25 gives 50, and falling
  // values work alike.
  for (int32_t c = 0; c < 3; ++c) {
    const int32_t shift = 16 - 8 * c;
    const int64_t s = (startColor >> shift) & 0xFF, e = (endColor >> shift) & 0xFF;
    gradationTmp_[static_cast<size_t>(c)] = static_cast<int32_t>(s + ratio * (e - s) / 100);
  }
  // Refers to a shared member that the next call overwrites, so callers copy the array when they
  // need to keep it.
  return gradationTmp_;
}

void LibDraw::FillColor(Graphics& g, const std::array<int32_t, 3>& rgb) {
  SetGraphicsColor(g, (rgb[0] & 0xFF) << 16 | (rgb[1] & 0xFF) << 8 | (rgb[2] & 0xFF));
}

void LibDraw::FillGradationRectV(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t startColor,
                                 int32_t endColor, int32_t step, int32_t maxRatio, bool reverse) {
  if (w <= 0 || h <= 0) return;
  const int32_t s = step < 2 ? 1 : step;
  // The height over which the blend completes: h = 100 and maxRatio = 50 give 50, so row 25 is
  // halfway and rows from 50 on keep the end colour. At 0 the whole area keeps the start colour.
  const int64_t m = int64_t{h} * std::clamp(maxRatio, 0, 100) / 100;
  std::array<int32_t, 3> color = GetGradationColor(startColor, endColor, 0);
  int64_t k = 0;
  // Stops while a last band is still left, at most s rows high. With h = 10 and s = 4 the loop
  // paints two bands and the tail below takes the last 2 rows in the latest colour.
  for (; k * s < int64_t{h} - s; ++k) {
    const int64_t t = m == 0 ? 0 : std::min<int64_t>(100, k * s * 100 / m);
    color = GetGradationColor(startColor, endColor, static_cast<int32_t>(t));
    FillColor(g, color);
    const int32_t row = static_cast<int32_t>(k * s);
    FillRect(g, x, reverse ? y + h - row - s : y + row, w, s);
  }
  const int32_t done = static_cast<int32_t>(k * s);
  FillColor(g, color);
  FillRect(g, x, reverse ? y : y + done, w, h - done);
}

void LibDraw::FillCenterGradationRectV(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t startColor,
                                       int32_t endColor, int32_t step, int32_t maxRatio) {
  FillGradationRectV(g, x, y, w, h / 2, startColor, endColor, step, maxRatio, false);
  // Runs reversed, so endColor meets in the middle and startColor lies at both outer edges. An odd
  // row goes to this half: a height of 7 splits into 3 and 4.
  FillGradationRectV(g, x, y + h / 2, w, h / 2 + h % 2, startColor, endColor, step, maxRatio, true);
}

void LibDraw::FillGradationRectU(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t startColor,
                                 int32_t endColor, int32_t step) {
  if (w <= 0 || h <= 0) return;
  const int32_t s = step < 2 ? 1 : step;
  std::array<int32_t, 3> color = GetGradationColor(startColor, endColor, 0);
  int64_t k = 0;
  for (; k * s < int64_t{w} - s; ++k) {
    // Measured against the full width, so the blend stops short of endColor, and the tail repeats
    // the last band's colour.
    color = GetGradationColor(startColor, endColor, static_cast<int32_t>(k * s * 100 / w));
    FillColor(g, color);
    FillRect(g, x + static_cast<int32_t>(k * s), y, s, h);
  }
  const int32_t done = static_cast<int32_t>(k * s);
  FillColor(g, color);
  FillRect(g, x + done, y, w - done, h);
}

void LibDraw::FillFade(Graphics& g, int32_t frame, int32_t length) {
  const auto [width, height] = ViewSize(g);
  const int32_t half = height / 2;
  const int32_t d = Graph::Easing(half, -half, length, length - std::max(frame, 0), 0);
  for (int32_t row = 0; row < height; row += 2) {
    // Distance of the two-row band from the middle. Alpha depends on row only through this value,
    // so bands equally far above and below match: at height 200, rows 98 and 100 both give 1.
    const int32_t e = std::abs(row + 1 - half);
    const int32_t alpha = Graph::Easing(0, 255, half, e + d, 80);
    if (alpha <= 0) continue;
    // Black with the computed alpha. SetColor is needed, since SetGraphicsColor would make it
    // opaque, and the unsigned shift holds values above 127.
    g.SetColor(static_cast<int32_t>(static_cast<uint32_t>(alpha) << 24));
    Fill(g, 0, row, width, 2);
  }
}

}  // namespace ardel::RuDoviRediro
