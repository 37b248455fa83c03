// Drawing on picture sheets and writing them as PNG.
#include "tools/sprites/Sheet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace ardel::tools::sprites {

namespace {

// Rows of the 3x5 font, top first, "#" a set pixel.
const char* GlyphRows(char c) {
  // Each string holds 15 characters, three per row, so column c of row r is at 3 * r + c: '1'
  // reads ".#.", "##.", ".#.", ".#.", "###". The cast is needed because toupper is undefined for
  // negative char values.
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case '0':
      return "####.##.##.####";
    case '1':
      return ".#.##..#..#.###";
    case '2':
      return "###..#####..###";
    case '3':
      return "###..####..####";
    case '4':
      return "#.##.####..#..#";
    case '5':
      return "####..###..####";
    case '6':
      return "####..####.####";
    case '7':
      return "###..#..#..#..#";
    case '8':
      return "####.#####.####";
    case '9':
      return "####.####..####";
    case 'A':
      return ".#.#.#####.##.#";
    case 'B':
      return "##.#.###.#.###.";
    case 'C':
      return "####..#..#..###";
    case 'D':
      return "##.#.##.##.###.";
    case 'E':
      return "####..####..###";
    case 'F':
      return "####..##.#..#..";
    case 'G':
      return "####..#.##.####";
    case 'H':
      return "#.##.#####.##.#";
    case 'I':
      return "###.#..#..#.###";
    case 'J':
      return "..#..#..##.####";
    case 'K':
      return "#.##.###.#.##.#";
    case 'L':
      return "#..#..#..#..###";
    case 'M':
      return "#.#####.##.##.#";
    case 'N':
      return "##.#.##.##.##.#";
    case 'O':
      return "####.##.##.####";
    case 'P':
      return "####.#####..#..";
    case 'Q':
      return "####.##.####..#";
    case 'R':
      return "####.###.#.##.#";
    case 'S':
      return "####..###..####";
    case 'T':
      return "###.#..#..#..#.";
    case 'U':
      return "#.##.##.##.####";
    case 'V':
      return "#.##.##.##.#.#.";
    case 'W':
      return "#.##.##.#####.#";
    case 'X':
      return "#.##.#.#.#.##.#";
    case 'Y':
      return "#.##.#.#..#..#.";
    case 'Z':
      return "###..#.#.#..###";
    case '+':
      return "....#.###.#....";
    case '-':
      return "......###......";
    case '<':
      return "..#.#.#...#...#";
    case '>':
      return "#...#...#.#.#..";
    case '^':
      return ".#.#.#.........";
    case '.':
      return ".............#.";
    case '!':
      return ".#..#..#.....#.";
    case '?':
      return "###..#.#.....#.";
    default:
      return nullptr;
  }
}

}  // namespace

// The limits are checked before allocating and keep a sheet to 64 MiB at most. Zero bytes make
// each pixel transparent black.
Sheet::Sheet(int32_t width, int32_t height) : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > 4096 || height > 4096) {
    throw std::invalid_argument("sheet size out of range: " + std::to_string(width) + "x" + std::to_string(height));
  }
  rgba_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

// Byte offset of a pixel, four bytes each, row by row: (2, 1) on a sheet 10 wide is at 48. It
// checks nothing, so callers test the bounds first.
std::size_t Sheet::At(int32_t x, int32_t y) const {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

// Bytes are stored as R, G, B, A, the order the PNG writer takes, and are rearranged here into the
// 0xAARRGGBB of the interface.
uint32_t Sheet::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = &rgba_[At(x, y)];
  return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 |
         p[2];
}

// The shapes and the text all reach the pixels through here, which is what cuts them at the edges.
// The colour replaces the old one without blending, so drawing with alpha 0 erases.
void Sheet::Put(int32_t x, int32_t y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &rgba_[At(x, y)];
  p[0] = static_cast<uint8_t>(argb >> 16);
  p[1] = static_cast<uint8_t>(argb >> 8);
  p[2] = static_cast<uint8_t>(argb);
  p[3] = static_cast<uint8_t>(argb >> 24);
}

// A width or height of zero or less draws nothing.
void Sheet::Box(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb) {
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i) Put(x + i, y + j, argb);
}

// Four bars laid inside the box. They overlap at the corners, which does no harm because Put
// overwrites rather than blends.
void Sheet::Outline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t t, uint32_t argb) {
  Box(x, y, w, t, argb);
  Box(x, y + h - t, w, t, argb);
  Box(x, y, t, h, argb);
  Box(x + w - t, y, t, h, argb);
}

namespace {

// Whether the pixel (i, j) from a circle's centre pixel lies inside the circle
// of radius r: its centre within r + 1/2 of the middle, so that the circle is
// 2r + 1 pixels across and its four edges are flat runs rather than lone
// pixels standing out (i^2 + j^2 <= r^2 + r + 1/4, kept in integers).
bool InCircle(int64_t i, int64_t j, int64_t r) { return r >= 0 && i * i + j * j <= r * r + r; }

// The same for an ellipse with half axes a and b (each pixel's centre within
// a + 1/2 and b + 1/2): (2i)^2 (2b+1)^2 + (2j)^2 (2a+1)^2 <= (2a+1)^2 (2b+1)^2.
bool InEllipse(int64_t i, int64_t j, int64_t a, int64_t b) {
  // Needed because the squares below would hide the sign: a = -2 gives w = -3 and would pass for a
  // = 1.
  if (a < 0 || b < 0) return false;
  const int64_t w = 2 * a + 1, h = 2 * b + 1;
  // With a = 2 and b = 1 the limit is 25 * 9 = 225: (2, 0) gives 144 and is inside, (2, 1) gives
  // 244 and is outside.
  return 4 * i * i * h * h + 4 * j * j * w * w <= w * w * h * h;
}

}  // namespace

// Small radii show the rule: 0 is one pixel, 1 is a full 3x3 square (1 + 1 <= 2), and 2 is a 5x5
// square without its four corners (4 + 4 > 6). A negative radius draws nothing.
void Sheet::Disc(int32_t cx, int32_t cy, int32_t r, uint32_t argb) {
  for (int32_t j = -r; j <= r; ++j)
    for (int32_t i = -r; i <= r; ++i)
      if (InCircle(i, j, r)) Put(cx + i, cy + j, argb);
}

void Sheet::Ring(int32_t cx, int32_t cy, int32_t r, int32_t t, uint32_t argb) {
  // The hole is the circle t pixels smaller; none when the ring is as thick as
  // the circle is wide.
  const int32_t inner = r - t;
  // With r = 5 and t = 2 the hole has radius 3, so on the middle row the pixels 4 and 5 from the
  // centre are painted, two on each side.
  for (int32_t j = -r; j <= r; ++j)
    for (int32_t i = -r; i <= r; ++i)
      if (InCircle(i, j, r) && !(inner > 0 && InCircle(i, j, inner))) Put(cx + i, cy + j, argb);
}

// The hole needs both inner half axes above zero; otherwise the ellipse is filled. With rx = 10,
// ry = 3 and t = 3 the inner height is 0, so there is no hole.
void Sheet::EllipseRing(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t t, uint32_t argb) {
  if (rx < 1 || ry < 1) return;
  const int32_t ix = rx - t, iy = ry - t;
  for (int32_t j = -ry; j <= ry; ++j)
    for (int32_t i = -rx; i <= rx; ++i)
      if (InEllipse(i, j, rx, ry) && !(ix > 0 && iy > 0 && InEllipse(i, j, ix, iy))) Put(cx + i, cy + j, argb);
}

void Sheet::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t t, uint32_t argb) {
  // Pixel centres sit at half pixels; the segment runs between the centres of
  // its end pixels.
  const double ax = x0 + 0.5, ay = y0 + 0.5, bx = x1 + 0.5, by = y1 + 0.5;
  // `length` is the squared length, which is what the projection divides by. A thickness below 1
  // counts as 1.
  const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy, half = std::max(1, t) / 2.0;
  // Widens the searched area beyond the end points, as the round ends and the sides reach past
  // them by half the thickness.
  const int32_t reach = std::max(1, t);
  for (int32_t y = std::min(y0, y1) - reach; y <= std::max(y0, y1) + reach; ++y)
    for (int32_t x = std::min(x0, x1) - reach; x <= std::max(x0, x1) + reach; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // How far along the segment the nearest point lies, from 0 to 1. The clamp makes the ends
      // round, and a segment of no length becomes a dot at its start.
      const double along = length > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0) : 0.0;
      const double ex = px - (ax + along * dx), ey = py - (ay + along * dy);
      if (ex * ex + ey * ey <= half * half) Put(x, y, argb);
    }
}

namespace {

// Blends each of the four channels, alpha included, from `a` at step 0 to `b` at step `steps`. No
// steps gives `a`, which is how a shape one row high gets its top colour.
uint32_t Mix(uint32_t a, uint32_t b, int32_t step, int32_t steps) {
  if (steps <= 0) return a;
  uint32_t out = 0;
  for (int32_t shift = 0; shift < 32; shift += 8) {
    const int32_t ca = static_cast<int32_t>(a >> shift & 0xff), cb = static_cast<int32_t>(b >> shift & 0xff);
    // Division cuts towards zero, so half a step is added in the direction of the change to round
    // to the nearest value: halfway from 0 to 255 is 128, and halfway from 255 to 0 is 127.
    const int32_t c = ca + ((cb - ca) * step + (cb >= ca ? steps / 2 : -steps / 2)) / steps;
    out |= static_cast<uint32_t>(c) << shift;
  }
  return out;
}

// Whether (i, j) of a w x h box lies inside its corners of radius r (at the
// squared distance `inset` from the corner circles' edge inwards).
bool InsideRounded(int32_t i, int32_t j, int32_t w, int32_t h, int32_t r, int32_t inset) {
  const int32_t rr = r - inset;
  // The inset has used up the whole radius, so the inner shape is a plain box with square corners.
  if (rr <= 0) return i >= inset && j >= inset && i < w - inset && j < h - inset;
  // Distances are measured from pixel centres, in half pixels.
  const int32_t cx = i < r ? r : (i >= w - r ? w - r : -1), cy = j < r ? r : (j >= h - r ? h - r : -1);
  // Only a pixel in one of the four corner squares has both centres set; elsewhere the straight
  // edges decide.
  if (cx < 0 || cy < 0) return i >= inset && j >= inset && i < w - inset && j < h - inset;
  // Doubling keeps half pixels in integers. With r = 4 and no inset, pixel (0, 0) gives 49 + 49 =
  // 98 > 64 and is cut off, while (1, 1) gives 25 + 25 = 50 and stays.
  const int32_t dx = 2 * i + 1 - 2 * cx, dy = 2 * j + 1 - 2 * cy;
  return dx * dx + dy * dy <= 4 * rr * rr;
}

}  // namespace

void Sheet::Gradient(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t top, uint32_t bottom) {
  // Dividing into h - 1 steps makes the last row exactly `bottom`.
  for (int32_t j = 0; j < h; ++j) Box(x, y + j, w, 1, Mix(top, bottom, j, h - 1));
}

void Sheet::RoundBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, uint32_t top, uint32_t bottom) {
  // InsideRounded relies on this limit: with a larger radius the corner squares would overlap.
  const int32_t r = std::clamp(radius, 0, std::min(w, h) / 2);
  for (int32_t j = 0; j < h; ++j) {
    const uint32_t c = Mix(top, bottom, j, h - 1);
    for (int32_t i = 0; i < w; ++i)
      if (InsideRounded(i, j, w, h, r, 0)) Put(x + i, y + j, c);
  }
}

void Sheet::RoundOutline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, int32_t t, uint32_t argb) {
  const int32_t r = std::clamp(radius, 0, std::min(w, h) / 2);
  // Paints what lies in the outer shape but not in the one t pixels further in. Both use the same
  // corner centres, so the border keeps its thickness round the bends.
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i)
      if (InsideRounded(i, j, w, h, r, 0) && !InsideRounded(i, j, w, h, r, t)) Put(x + i, y + j, argb);
}

// Each character takes three font pixels and a gap of one, and the gap after the last is taken
// off: 5 characters at scale 2 are 5 * 8 - 2 = 38 wide.
int32_t Sheet::TextWidth(int32_t scale, const std::string& text) {
  if (text.empty()) return 0;
  return static_cast<int32_t>(text.size()) * 4 * scale - scale;
}

void Sheet::Text(int32_t x, int32_t y, int32_t scale, uint32_t argb, const std::string& text) {
  for (char c : text) {
    if (const char* rows = GlyphRows(c)) {
      for (int32_t k = 0; rows[k] != '\0' && k < 15; ++k) {
        if (rows[k] == '#') Box(x + (k % 3) * scale, y + (k / 3) * scale, scale, scale, argb);
      }
    }
    // Moves on for unknown characters too, so they leave a space and the width agrees with
    // TextWidth.
    x += 4 * scale;
  }
}

std::vector<uint8_t> Sheet::Png() const {
  std::vector<uint8_t> out;
  // Appends, because the encoder may pass its output in more than one piece.
  auto sink = [](void* context, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(context);
    v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (stbi_write_png_to_func(sink, &out, width_, height_, 4, rgba_.data(), width_ * 4) == 0) {
    throw std::runtime_error("PNG encoding failed");
  }
  return out;
}

void Sheet::Save(const std::filesystem::path& file) const {
  // Encoded before the file is opened, so a failed encoding does not empty an existing file.
  const std::vector<uint8_t> png = Png();
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Catches a file that could not be opened as well as a failed write, since either leaves the
  // stream in a failed state.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ardel::tools::sprites
