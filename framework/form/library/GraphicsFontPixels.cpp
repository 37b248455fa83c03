// Cutting, smoothing and recolouring the generator's screenshot.
#include "framework/form/library/GraphicsFontPixels.h"

#include <algorithm>
#include <cmath>

#include "framework/base/graph/Graph.h"

namespace ardel::stage::form {

using ui::EngineColor;

namespace {

// Turns a screenshot of code-coloured text into the finished picture, using functions that work on
// their arguments and share no state. Process drives the chain of Bounds, Copy, Smooth and
// Convert, and yields nothing when Bounds or Convert finds nothing. The order matters: smoothing
// compares the opaque codes with each other, while Convert replaces blue with alpha and reads
// mixed codes as blend weights. Copy serves twice, first to cut with a blue margin and last to
// trim the result.
constexpr EngineColor BLUE{0.0f, 0.0f, 1.0f, 1.0f};

// Compared exactly, so a pixel even slightly off blue, such as a soft glyph edge, counts as text.
bool PureBlue(const EngineColor& c) { return c.r == 0.0f && c.g == 0.0f && c.b == 1.0f && c.a == 1.0f; }

// The weights are used as given and alpha comes out 0, so callers set the alpha afterwards.
EngineColor Mix(const EngineColor& p, float wp, const EngineColor& q, float wq) {
  return EngineColor{p.r * wp + q.r * wq, p.g * wp + q.g * wq, p.b * wp + q.b * wq, 0.0f};
}

EngineColor Ease(const EngineColor& from, const EngineColor& to, int32_t length, int32_t frame, int32_t edging) {
  const auto f = [&](float a, float b) {
    return graph::Graph::Easing(a, b, static_cast<float>(length), static_cast<float>(frame),
                                static_cast<float>(edging));
  };
  return EngineColor{f(from.r, to.r), f(from.g, to.g), f(from.b, to.b), f(from.a, to.a)};
}

// A missing entry falls back to the first one: a single value serves both halves of a three-colour
// gradient. No array or an empty one gives 0.
int32_t EasingAt(const Array<int32_t>& easing, int32_t index) {
  if (easing == nullptr || easing.Length() == 0) return 0;
  return index < easing.Length() ? easing[index] : easing[0];
}

// Convert reads an alpha of 0 as an outline that is absent, and an index past the end yields the
// default colour.
EngineColor ColorAt(const Array<EngineColor>& colors, int32_t index) {
  return colors != nullptr && index < colors.Length() ? colors[index] : EngineColor{};
}

// Smooths the marked pixels of one line; `get`/`set` reach the pixel at a
// line position in the working picture, `orig` in the untouched copy.
template <class Get, class Orig, class Set>
void SmoothLine(int32_t length, Get get, Orig orig, Set set) {
  std::vector<EngineColor> line(static_cast<size_t>(length));
  // The line is copied before any pixel is set, so the scan sees the state before this pass.
  for (int32_t i = 0; i < length; ++i) line[i] = get(i);
  std::vector<bool> check(static_cast<size_t>(length), false);
  GraphicsFontPixels::AntiAliasing(line, check);
  for (int32_t i = 0; i < length; ++i) {
    if (!check[i]) continue;
    float r = 0, g = 0, b = 0;
    int32_t n = 0;
    // For blue, blue, black the middle pixel becomes (0, 0, 2/3), which Convert later turns into
    // an alpha of 1/3. At the line's ends just two pixels are averaged.
    for (int32_t k = i - 1; k <= i + 1; ++k) {
      if (k < 0 || k >= length) continue;
      const EngineColor c = orig(k);
      // Body pixels are left out so that red does not bleed into the outline or background; with
      // none left to average, the pixel keeps its value.
      if (GraphicsFontPixels::RedDominant(c)) continue;
      r += c.r, g += c.g, b += c.b;
      ++n;
    }
    if (n == 0) continue;
    set(i, EngineColor{r / static_cast<float>(n), g / static_cast<float>(n), b / static_cast<float>(n), 1.0f});
  }
}

}  // namespace

bool GraphicsFontPixels::RedDominant(const EngineColor& c) {
  constexpr float d = 30.0f / 255.0f;
  return c.r > c.g + d && c.r > c.b + d;
}

bool GraphicsFontPixels::CheckPixel(const EngineColor& p, const EngineColor& q, int32_t t) {
  const float limit = static_cast<float>(t) / 255.0f;
  return std::fabs(p.r - q.r) < limit && std::fabs(p.g - q.g) < limit && std::fabs(p.b - q.b) < limit;
}

// From each start that is not red, records whether neighbours match, up to the second mismatch,
// then marks the following stretches that repeat this pattern. In black, blue, black, blue, black,
// blue, start 0 gives two mismatches and marks 2 and 3, and start 1 marks 3 and 4. The first
// stretch after a start is the template and is not marked from that start.
void GraphicsFontPixels::AntiAliasing(const std::vector<EngineColor>& line, std::vector<bool>& check) {
  const int32_t length = static_cast<int32_t>(line.size());
  check.assign(line.size(), false);
  for (int32_t i = 0; i < length; ++i) {
    if (RedDominant(line[i])) continue;
    std::vector<bool> pattern;
    int32_t falses = 0;
    for (int32_t k = i; k < length - 1 && falses < 2; ++k) {
      const bool same = CheckPixel(line[k], line[k + 1], 50);
      pattern.push_back(same);
      if (!same) ++falses;
    }
    const int32_t n = static_cast<int32_t>(pattern.size());
    // Longer patterns mean wide flat steps, which are left alone.
    if (n < 2 || n > 4) continue;
    int32_t b = i + n;
    // The bound keeps line[b + k + 1] inside the line. A pattern cut off by the line's end leaves
    // b at length - 1 and so marks nothing.
    while (b < length - n && CheckPixel(line[b - n], line[b], 100)) {
      bool repeats = true;
      for (int32_t k = 0; k < n && repeats; ++k)
        repeats = !RedDominant(line[b + k]) && CheckPixel(line[b + k], line[b + k + 1], 50) == pattern[k];
      if (!repeats) break;
      for (int32_t k = 0; k < n; ++k) check[b + k] = true;
      b += n;
    }
  }
}

void GraphicsFontPixels::Smooth(PixelGrid& work, const PixelGrid& original) {
  // The second round looks for patterns in the already smoothed picture, but its averages still
  // come from the original, so blur does not build up.
  for (int round = 0; round < 2; ++round) {
    for (int32_t y = 0; y < work.height; ++y)
      SmoothLine(
          work.width, [&](int32_t i) { return work.At(i, y); }, [&](int32_t i) { return original.At(i, y); },
          [&](int32_t i, const EngineColor& c) { work.At(i, y) = c; });
    for (int32_t x = 0; x < work.width; ++x)
      SmoothLine(
          work.height, [&](int32_t i) { return work.At(x, i); }, [&](int32_t i) { return original.At(x, i); },
          [&](int32_t i, const EngineColor& c) { work.At(x, i) = c; });
  }
}

std::optional<GraphicsFontPixels::Box> GraphicsFontPixels::Bounds(const PixelGrid& shot, int32_t x, int32_t y,
                                                                  int32_t w, int32_t h) {
  const int32_t x0 = std::max(x, 0), y0 = std::max(y, 0);
  // Added in 64 bits so that x + w cannot overflow before it is clipped.
  const int32_t x1 = std::min<int64_t>(static_cast<int64_t>(x) + w, shot.width);
  const int32_t y1 = std::min<int64_t>(static_cast<int64_t>(y) + h, shot.height);
  std::optional<Box> box;
  for (int32_t yy = y0; yy < y1; ++yy)
    for (int32_t xx = x0; xx < x1; ++xx) {
      if (PureBlue(shot.At(xx, yy))) continue;
      if (!box) {
        box = Box{xx, yy, xx, yy};
      } else {
        box->left = std::min(box->left, xx);
        box->right = std::max(box->right, xx);
        box->top = std::min(box->top, yy);
        box->bottom = std::max(box->bottom, yy);
      }
    }
  return box;
}

PixelGrid GraphicsFontPixels::Copy(const PixelGrid& shot, int32_t x, int32_t y, int32_t w, int32_t h) {
  PixelGrid out(w, h, BLUE);
  for (int32_t yy = 0; yy < h; ++yy)
    for (int32_t xx = 0; xx < w; ++xx) {
      // May lie outside the grid when a margin passes its edge: with x = -3 the first three
      // columns stay blue.
      const int32_t sx = x + xx, sy = y + yy;
      if (sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height) out.At(xx, yy) = shot.At(sx, sy);
    }
  return out;
}

EngineColor GraphicsFontPixels::FontColor(const util::GraphicsFont::Data& data, int32_t row, int32_t topRed,
                                          int32_t bodyHeight) {
  const Array<EngineColor>& colors = data.FontColors;
  const int32_t count = colors == nullptr ? 0 : colors.Length();
  // Without font colours the body is opaque black.
  if (count == 0) return EngineColor{0.0f, 0.0f, 0.0f, 1.0f};
  if (count == 1) return colors[0];
  // A soft edge above the first pure red row passes a negative frame.
  if (count == 2) return Ease(colors[0], colors[1], bodyHeight, row - topRed, EasingAt(data.FontColorEasing, 0));
  // Three colours make two gradients, and further colours are ignored. A body of 9 rows spends 4
  // going from the first to the second and 5 from the second to the third.
  const int32_t half = bodyHeight / 2;
  if (row < topRed + half) return Ease(colors[0], colors[1], half, row - topRed, EasingAt(data.FontColorEasing, 0));
  return Ease(colors[1], colors[2], bodyHeight - half, row - (topRed + half), EasingAt(data.FontColorEasing, 1));
}

std::optional<PixelGrid> GraphicsFontPixels::Convert(const util::GraphicsFont::Data& data, PixelGrid& img) {
  const EngineColor o0 = ColorAt(data.OutlineColors, 0);
  const EngineColor o1 = ColorAt(data.OutlineColors, 1);
  const bool noOutline = o0.a == 0.0f && o1.a == 0.0f;
  const bool shadow = data.ShadowColor.a > 0.0f;

  // 1. Blue becomes transparency.
  for (EngineColor& c : img.px)
    if (c.r == 0.0f && c.g == 0.0f && c.b > 0.0f && c.a != 0.0f) c = EngineColor{0.0f, 0.0f, 0.0f, 1.0f - c.b};

  // 2. The body's rows (all rows when no pixel is pure red).
  int32_t topRed = -1, bottomRed = -1;
  for (int32_t y = 0; y < img.height; ++y)
    for (int32_t x = 0; x < img.width; ++x) {
      const EngineColor& c = img.At(x, y);
      // Only full red counts, so soft edges do not stretch the gradient.
      if (c.r >= 1.0f && c.g == 0.0f && c.b == 0.0f && c.a >= 1.0f) {
        if (topRed < 0) topRed = y;
        bottomRed = y;
        break;
      }
    }
  if (topRed < 0) topRed = 0, bottomRed = img.height - 1;
  const int32_t bodyHeight = bottomRed - topRed + 1;

  // A separate grid, because both the shadow and the recolouring read img.
  PixelGrid out(img.width, img.height);
  // 4. The shadow, two rows down.
  if (shadow)
    for (int32_t y = 0; y + 2 < img.height; ++y)
      for (int32_t x = 0; x < img.width; ++x) {
        const EngineColor& c = img.At(x, y);
        if (c.a <= 0.0f) continue;
        const EngineColor& s = data.ShadowColor;
        // With no second outline, blue left in an opaque pixel is background: (0.4, 0, 0.6) casts
        // a shadow of alpha 0.4. With one, white also contains blue, so the pixel's own alpha is
        // used. The shadow colour's alpha serves only as the switch.
        out.At(x, y + 2) = EngineColor{s.r, s.g, s.b, c.a == 1.0f && o1.a == 0.0f ? 1.0f - c.b : c.a};
      }

  // 5. The colour codes.
  for (int32_t y = 0; y < img.height; ++y)
    for (int32_t x = 0; x < img.width; ++x) {
      const EngineColor& p = img.At(x, y);
      EngineColor c;
      // With an outline, red must also exceed blue; without one, a red and blue mix is still a
      // soft body edge.
      if (p.r > p.g && p.a == 1.0f && (noOutline || p.r > p.b)) {
        const EngineColor font = FontColor(data, y, topRed, bodyHeight);
        if (o1.a != 0.0f) {
          // Green measures the white share: (1, 0.25, 0.25) gives three quarters font colour and
          // one quarter inner outline.
          c = Mix(font, 1.0f - p.g, o1, p.g);
          c.a = p.a;
        } else if (!noOutline) {
          // Red fading into black: 0.6 gives 60 percent font colour and 40 percent outline.
          c = Mix(font, p.r, o0, 1.0f - p.r);
          c.a = p.a;
        } else {
          c = EngineColor{font.r, font.g, font.b, p.r};
        }
      } else if (p.r == 0.0f && p.g == 0.0f && p.b == 0.0f) {
        // Keyed background lands here as well, carrying the alpha from step 1, so former pure blue
        // stays at 0.
        c = EngineColor{o0.r, o0.g, o0.b, p.a};
      } else if (std::fabs(p.r - p.g) < 0.5f && std::fabs(p.r - p.b) < 0.5f) {
        c = o1.a <= 0.0f ? o0 : Mix(o1, p.r, o0, 1.0f - p.r);
        c.a = p.a;
      } else if (p.r == p.g && p.r < p.b && p.g < p.b) {
        // White fading into blue: (0.3, 0.3, 1) gives the inner outline at alpha 0.3. Paler mixes
        // such as (0.7, 0.7, 1) have already gone to the grey case.
        if (o1.a <= 0.0f)
          c = EngineColor{o0.r, o0.g, o0.b, 1.0f - p.b};
        else
          c = EngineColor{o1.r, o1.g, o1.b, p.g};
      } else {
        continue;  // keeps the shadow or the transparency there
      }
      const EngineColor under = out.At(x, y);
      // An alpha of 0.25 over a shadow of 0.5 gives a quarter of the colour, three quarters shadow
      // and alpha 0.75. An alpha of 0 leaves the shadow as it was.
      if (c.a < 1.0f && shadow && under.a > 0.0f) {
        const float a = c.a;
        c = Mix(c, a, under, 1.0f - a);
        // A half-transparent edge over the shadow: the alphas add, at most 1.
        c.a = std::min(a + under.a, 1.0f);
      }
      out.At(x, y) = c;
    }

  // 6. Trimmed to the visible pixels.
  int32_t left = out.width, right = -1, top = out.height, bottom = -1;
  for (int32_t y = 0; y < out.height; ++y)
    for (int32_t x = 0; x < out.width; ++x)
      if (out.At(x, y).a != 0.0f) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return std::nullopt;
  return Copy(out, left, top, right - left + 1, bottom - top + 1);
}

std::optional<PixelGrid> GraphicsFontPixels::Process(const util::GraphicsFont::Data& data, const PixelGrid& shot,
                                                     int32_t e, int32_t x, int32_t y, int32_t w, int32_t h) {
  const auto box = Bounds(shot, x, y, w, h);
  if (!box) return std::nullopt;
  // At e = 150 this is 7 pixels on each side, which gives the shadow room below the text; Convert
  // trims what stays empty.
  const int32_t margin = e * 5 / 100;
  const int32_t width = box->right - box->left + 1 + 2 * margin;
  const int32_t height = box->bottom - box->top + 1 + 2 * margin;
  PixelGrid work = Copy(shot, box->left - margin, box->top - margin, width, height);
  // Must be copied before Smooth, which changes work and averages from this.
  const PixelGrid original = work;
  Smooth(work, original);
  return Convert(data, work);
}

}  // namespace ardel::stage::form
