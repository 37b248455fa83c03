// Drawing the art tool's parametric pictures with cairo.
#include "tools/art/Painter.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace ardel::tools::art {

namespace {

// Angles follow cairo's convention: 0 points right and they grow toward positive y, clockwise on
// the screen. So kPi / 2 is straight down, and an arc from kPi to 2 * kPi is the upper half of a
// circle, which the hair caps, the hills and the smiling eyes rely on.
constexpr double kPi = 3.14159265358979323846;
// Handed to cairo's simple font selection, which puts another font in place of a missing family
// without reporting it. The text is measured at run time, so its placement follows whatever font
// is found, but the pictures then differ.
constexpr const char* kFace = "IPAPGothic";

// These four split a 0xAARRGGBB colour into the 0 to 1 doubles cairo takes. The channels are not
// multiplied by alpha; cairo does that itself when it draws. For 0x80FF0000, A gives 128 / 255,
// about 0.5, and R gives 1.
double A(Argb c) { return ((c >> 24) & 0xFF) / 255.0; }
double R(Argb c) { return ((c >> 16) & 0xFF) / 255.0; }
double G(Argb c) { return ((c >> 8) & 0xFF) / 255.0; }
double B(Argb c) { return (c & 0xFF) / 255.0; }

// The colour lightened (f > 0) toward white or darkened (f < 0) toward black.
// `a` with the share `f` of `b` mixed in.
Argb Mix(Argb a, Argb b, double f) {
  // Blends one channel at bit offset sh and puts it back in its place. The cast drops the
  // fraction: 216 mixed with 48 at a share of 0.3 is 151.2 + 14.4 = 165.6, kept as 165.
  auto ch = [&](int sh) {
    const double v = ((a >> sh) & 0xFF) * (1 - f) + ((b >> sh) & 0xFF) * f;
    return static_cast<Argb>(std::clamp(v, 0.0, 255.0)) << sh;
  };
  // The result takes its alpha from `a` alone; the alpha of `b` has no influence.
  return (a & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}

Argb Shade(Argb c, double f) {
  auto ch = [&](int sh) {
    double v = ((c >> sh) & 0xFF);
    v = f >= 0 ? v + (255 - v) * f : v * (1 + f);
    return static_cast<Argb>(std::clamp(v, 0.0, 255.0)) << sh;
  };
  return (c & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}

// The colour stays the context's source until something replaces it, so one Set can serve several
// fills in a row, as the hair of a head does. Each drawing helper of Canvas that takes a colour
// calls Set too and so replaces it.
void Set(cairo_t* cr, Argb c) { cairo_set_source_rgba(cr, R(c), G(c), B(c), A(c)); }

// The diamond of an n-cell footprint with its top vertex at (x + 24n, y).
void Diamond(cairo_t* cr, double x, double y, double n) {
  // Adds the path top, right, bottom, left and paints nothing; the caller fills, strokes or clips
  // it. A fractional n gives an inset diamond: (kTileW - 8.0) / kTileW is a tile 8 pixels
  // narrower, with its height shrunk in proportion.
  cairo_move_to(cr, x + kTileW / 2.0 * n, y);
  cairo_line_to(cr, x + kTileW * n, y + kTileH / 2.0 * n);
  cairo_line_to(cr, x + kTileW / 2.0 * n, y + kTileH * n);
  cairo_line_to(cr, x, y + kTileH / 2.0 * n);
  cairo_close_path(cr);
}

// Adds a closed rounded rectangle to the current path, going clockwise from the top right corner,
// for the caller to fill. Several may be added before one fill, as the bob and the twin tails do.
void RoundPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius beyond half the shorter side would make the corner arcs overlap, so it is cut back. A
  // bar 4 wide and 10 high asked for radius 5 gets 2.
  r = std::min({r, w / 2, h / 2});
  // Without a fresh sub-path cairo_arc would draw a line from the last point of an earlier shape
  // to the first corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// A small deterministic scatter for ground texture.
uint32_t Hash(uint32_t v) {
  // Uses just 32-bit unsigned arithmetic, so a given input yields the same value on each platform.
  // Both multipliers are odd and each shift step can be undone, so different inputs give different
  // results; 0 stays 0. Callers reduce the result with % to get a position.
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

// The colours of one tile kind: `top` for the upper face, `side` for the left side of the land
// block, from which the right side and the layer lines are shaded, and `speck` for the scattered
// texture.
struct TileLook {
  Argb top, side, speck;
};

// Takes a name as it comes and does not reject an unknown one: anything not matched above ends in
// the translucent white of the last return. IsTileKind is the check for callers that want to
// refuse a name.
TileLook LookOf(const std::string& kind) {
  if (kind == "grass") return {0xFF6CBF4A, 0xFF8A6238, 0xFF4F9E36};
  if (kind == "road") return {0xFF8E9096, 0xFF7A5A36, 0xFF7A7C82};
  if (kind == "sand") return {0xFFF0DCA0, 0xFFC8A870, 0xFFD8C080};
  if (kind == "stone") return {0xFFB8B0A4, 0xFF8A7A66, 0xFF9A9286};
  if (kind == "gravel") return {0xFFC8BCA8, 0xFF8A6A48, 0xFFA89C88};
  if (kind == "lawn") return {0xFF86D25E, 0xFF8A6238, 0xFF6ABA48};
  if (kind == "deck") return {0xFFC08850, 0xFF7A5030, 0xFFA06C3C};
  if (kind == "soil") return {0xFF9A6C40, 0xFF6E4A2A, 0xFF80582F};
  if (kind == "bare") return {0xFFC8B490, 0xFF8A6A48, 0xFFB09C78};
  if (kind == "sea") return {0xFF3A9AD8, 0xFF2A70A8, 0xFF60B8EC};
  // The placing grid: its edge alone, so the ground under it keeps the
  // town's colours.
  if (kind == "grid") return {0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF};
  return {0x90FFFFFF, 0x60FFFFFF, 0xC0FFFFFF};  // select
}

// Kept by hand beside LookOf. A name added here alone would be accepted by IsTileKind and then
// drawn with the fall-through look meant for "select", so the two lists must change together.
const std::set<std::string> kTiles = {"grass", "road", "sand", "stone", "gravel", "lawn",
                                      "deck",  "soil", "bare", "sea",   "select", "grid"};
// The names Canvas::Icon has a branch for. A name listed here without a branch there would pass
// IsIconKind and draw nothing. Like the other sets this one is built during static initialisation,
// so the Is... functions must not be called from another file's static initialisers.
const std::set<std::string> kIcons = {
    "coin",        "heart",  "star",  "house",   "person",   "arrow-up", "arrow-down", "arrow-left",
    "arrow-right", "check",  "cross", "lock",    "bell",     "clock",    "sun",        "cloud",
    "rain",        "snow",   "gear",  "hammer",  "note",     "sparkle",  "bubble",     "bird",
    "flag",        "cursor", "gauge", "shop",    "tree",     "flower",   "mail",       "gift",
    "crown",       "plus",   "minus", "camera",  "eye",      "book",     "phone",      "moon",
    "people",      "trophy", "zzz",   "exclaim", "question", "smile"};
// The names that Building compares against. "park" leaves that method early for Park; "house",
// "vacant", "cafe" and "chapel" get a gable roof, and any other style, listed or not, gets a flat
// one.
const std::set<std::string> kStyles = {"house", "cafe", "hall", "stop", "vacant", "shop", "chapel", "park"};

}  // namespace

// The three checks compare whole names, case included. The drawing methods do not call them, so a
// caller that takes names from outside has to.
bool IsTileKind(const std::string& kind) { return kTiles.count(kind) > 0; }
bool IsIconKind(const std::string& kind) { return kIcons.count(kind) > 0; }
bool IsBuildingStyle(const std::string& style) { return kStyles.count(style) > 0; }

// Owns the cairo surface and the context that draws on it. The context holds its own reference to
// the surface, so each pointer gives up one reference here. Both can still be null, because the
// constructor checks the size after the Impl exists and may throw then.
struct Canvas::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  ~Impl() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
};

// Accepts 1 to 4096 pixels a side and throws before cairo is asked for anything. A new image
// surface starts out fully transparent, which the tint planes count on: pixels nobody draws stay
// empty.
Canvas::Canvas(int32_t width, int32_t height) : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
  if (width < 1 || height < 1 || width > 4096 || height > 4096) {
    throw std::invalid_argument("canvas size out of range: " + std::to_string(width) + "x" + std::to_string(height));
  }
  // ARGB32 holds each pixel as one native-endian 32-bit word with colours already multiplied by
  // alpha. Pixel and Put read and write that memory directly and convert, so they are tied to this
  // format.
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  impl_->cr = cairo_create(impl_->surface);
  // Round joins and caps hold for all later strokes. A line therefore reaches half its thickness
  // beyond both ends, which rounds the figures' limbs and closes the gap where two strokes meet.
  cairo_set_line_join(impl_->cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_ROUND);
}

// These are defaulted here, after Impl is complete, since destroying the unique pointer needs its
// full definition. A moved-from canvas has no Impl left: it may be destroyed or assigned to, but
// no drawing method may be called on it.
Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

// Returns the plain colour with the alpha multiplication undone. Outside the canvas the answer is
// 0, the same as for a fully transparent pixel, so a caller cannot tell the two apart. TintPlane
// leans on this when it compares two sheets.
Argb Canvas::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // cairo may hold back drawing, so it has to finish before the pixel memory is read directly.
  cairo_surface_flush(impl_->surface);
  const unsigned char* data = cairo_image_surface_get_data(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  // Divides by alpha with rounding: a stored red of 64 under alpha 128 gives (64 * 255 + 64) / 128
  // = 128. The cap at 255 keeps a channel from spilling into its neighbour's bits. At low alpha
  // few distinct levels are stored, so the original colour comes back roughly.
  auto un = [&](int sh) { return std::min<uint32_t>(255, (((p >> sh) & 0xFF) * 255 + a / 2) / a) << sh; };
  return (a << 24) | un(16) | un(8) | un(0);
}

// Overwrites the pixel, alpha included, instead of blending over it as the other drawing calls do.
// It works in raw canvas pixels and so ignores the current transform and clip. Coordinates outside
// the canvas are ignored.
void Canvas::Put(int32_t x, int32_t y, Argb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cairo_surface_flush(impl_->surface);
  unsigned char* data = cairo_image_surface_get_data(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  const uint32_t a = c >> 24;
  // The reverse of Pixel's conversion, rounded by the 127: a green of 128 under alpha 128 is
  // stored as (16384 + 127) / 255 = 64.
  auto pre = [&](int sh) { return ((((c >> sh) & 0xFF) * a + 127) / 255) << sh; };
  *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = (a << 24) | pre(16) | pre(8) | pre(0);
  // Tells cairo that its memory was changed behind its back; without this it could go on using
  // older contents.
  cairo_surface_mark_dirty(impl_->surface);
}

// Like the other shape helpers this works in the transform and clip in force at the call, so
// PersonSheet and Icon can use it inside a moved, mirrored or rotated frame. A translucent colour
// blends with what is there. The source colour stays changed afterwards.
void Canvas::Box(double x, double y, double w, double h, Argb c) {
  cairo_t* cr = impl_->cr;
  Set(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// Runs straight down from `top` at y to `bottom` at y + h, so the x values of the pattern do not
// matter.
void Canvas::Gradient(double x, double y, double w, double h, Argb top, Argb bottom) {
  cairo_t* cr = impl_->cr;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, R(top), G(top), B(top), A(top));
  cairo_pattern_add_color_stop_rgba(p, 1, R(bottom), G(bottom), B(bottom), A(bottom));
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  // The context took its own reference when the pattern became the source, so this gives back just
  // the one held here. The same holds for the other patterns below.
  cairo_pattern_destroy(p);
}

void Canvas::Round(double x, double y, double w, double h, double r, Argb c) {
  cairo_t* cr = impl_->cr;
  Set(cr, c);
  RoundPath(cr, x, y, w, h, r);
  cairo_fill(cr);
}

// cairo_arc joins its start to the current point if there is one, so a disc expects an empty path.
// The fill clears the path again, which lets discs and boxes follow one another freely.
void Canvas::Disc(double cx, double cy, double r, Argb c) {
  cairo_t* cr = impl_->cr;
  Set(cr, c);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
}

// The stroke is centred on r, so the ring covers r - t / 2 to r + t / 2: the coin's ring with r =
// 4.2 and t = 1 units runs from 3.7 to 4.7. The line width stays at t for later strokes.
void Canvas::Ring(double cx, double cy, double r, double t, Argb c) {
  cairo_t* cr = impl_->cr;
  Set(cr, c);
  cairo_set_line_width(cr, t);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
}

// Leaves the context's line width at t. Code that strokes its own path after a call to Line has to
// set the width again, or it inherits this one.
void Canvas::Line(double x0, double y0, double x1, double y1, double t, Argb c) {
  cairo_t* cr = impl_->cr;
  Set(cr, c);
  cairo_set_line_width(cr, t);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// (x, y) is the top left of the box around the upper face; the block hangs below it, layers *
// kLayerH deep, so a raised tile needs that much more room. `variant` is a mask of edges for
// "road" and "sea" and merely shifts the scatter for the speckled kinds. `phase` matters to "sea"
// alone.
void Canvas::Tile(double x, double y, int32_t layers, const std::string& kind, int32_t variant, int32_t phase) {
  cairo_t* cr = impl_->cr;
  const TileLook look = LookOf(kind);
  const double top = y;
  const double cx = x + kTileW / 2.0;
  // With no layers the tile is a flat face without sides. A road or a deck rests on soil, so its
  // block borrows that kind's side colour instead of its own.
  if (layers > 0) {
    // The two visible sides of the land block, with a layer line every 12 px.
    const Argb side = kind == "sea" ? look.side : LookOf(kind == "road" || kind == "deck" ? "soil" : kind).side;
    // The left side, from the diamond's left and bottom vertices down.
    cairo_move_to(cr, x, top + kTileH / 2.0);
    cairo_line_to(cr, cx, top + kTileH);
    cairo_line_to(cr, cx, top + kTileH + layers * kLayerH);
    cairo_line_to(cr, x, top + kTileH / 2.0 + layers * kLayerH);
    cairo_close_path(cr);
    Set(cr, side);
    cairo_fill(cr);
    cairo_move_to(cr, x + kTileW, top + kTileH / 2.0);
    cairo_line_to(cr, cx, top + kTileH);
    cairo_line_to(cr, cx, top + kTileH + layers * kLayerH);
    cairo_line_to(cr, x + kTileW, top + kTileH / 2.0 + layers * kLayerH);
    cairo_close_path(cr);
    // The right side is the same colour a quarter darker, which gives the block its corner. Its
    // layer lines are darker too, to stay visible against it.
    Set(cr, Shade(side, -0.25));
    cairo_fill(cr);
    // Starts at 1 and stops short of `layers`, so lines fall between layers and not on the block's
    // top or bottom edge: three layers get two lines, one layer gets none.
    for (int32_t k = 1; k < layers; ++k) {
      const double dy = k * kLayerH;
      Line(x, top + kTileH / 2.0 + dy, cx, top + kTileH + dy, 1, Shade(side, -0.35));
      Line(cx, top + kTileH + dy, x + kTileW, top + kTileH / 2.0 + dy, 1, Shade(side, -0.45));
    }
    // The lip is a band 3 pixels high that follows the two lower edges of the face. It goes over
    // the sides just painted and under the face that comes next.
    if (kind == "grass" || kind == "lawn") {
      // A grass lip over the earth.
      cairo_move_to(cr, x, top + kTileH / 2.0);
      cairo_line_to(cr, cx, top + kTileH);
      cairo_line_to(cr, x + kTileW, top + kTileH / 2.0);
      cairo_line_to(cr, x + kTileW, top + kTileH / 2.0 + 3);
      cairo_line_to(cr, cx, top + kTileH + 3);
      cairo_line_to(cr, x, top + kTileH / 2.0 + 3);
      cairo_close_path(cr);
      Set(cr, Shade(look.top, -0.2));
      cairo_fill(cr);
    }
  }
  // The top face.
  Diamond(cr, x, top, 1);
  // Runs from the upper left to the lower right of the tile's box, a slightly lighter shade to a
  // slightly darker one, so neighbouring tiles look lit from the same side.
  cairo_pattern_t* p = cairo_pattern_create_linear(x, top, x + kTileW, top + kTileH);
  const Argb hi = Shade(look.top, 0.12), lo = Shade(look.top, -0.08);
  cairo_pattern_add_color_stop_rgba(p, 0, R(hi), G(hi), B(hi), A(hi));
  cairo_pattern_add_color_stop_rgba(p, 1, R(lo), G(lo), B(lo), A(lo));
  cairo_set_source(cr, p);
  // The diamond path must survive this fill, because the clip below takes the same path. From
  // there to the cairo_restore, texture that runs past the face is cut off at its edges.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_clip(cr);
  // The same kind and variant repeat the same texture within a build. The values of std::hash
  // belong to the standard library in use, so another library can scatter the specks elsewhere.
  const uint32_t seed = static_cast<uint32_t>(std::hash<std::string>{}(kind)) + static_cast<uint32_t>(variant);
  if (kind == "road") {
    // Kerb stones along the edges that do not continue, a centre dash on the
    // joins. A tile that continues every way is plain paving, so the one road
    // picture that every road cell shares reads as one surface across cells.
    const double mx[4] = {cx + 12, cx + 12, cx - 12, cx - 12}, my[4] = {top + 6, top + 18, top + 18, top + 6};
    // Edges in the order of the bits in `variant`: upper right, lower right, lower left, upper
    // left. mx and my hold the midpoints of the same edges in the same order, so the tables must
    // be changed together.
    const double ex[4][4] = {{cx, top, x + kTileW, top + 12},
                             {x + kTileW, top + 12, cx, top + kTileH},
                             {cx, top + kTileH, x, top + 12},
                             {x, top + 12, cx, top}};
    for (int e = 0; e < 4; ++e) {
      // A set bit means the road goes on across that edge. With variant 5, bits 0 and 2, dashes
      // run from the centre to the upper right and lower left edges, and kerbs line the other two.
      if (variant & (1 << e)) {
        if (variant != 15) Line(cx, top + 12, mx[e], my[e], 1.2, 0xFFF4F0D8);
      } else {
        Line(ex[e][0], ex[e][1], ex[e][2], ex[e][3], 3, 0xFFCFCAC0);
      }
    }
  } else if (kind == "sea") {
    // Light ripples moving with the phase; foam where land lies beyond an edge.
    for (int i = 0; i < 5; ++i) {
      // The start wraps within 36 pixels, and each phase moves it by 3, so the motion repeats
      // after 12 phases without a jump. The sum is unsigned, so the phase should not be negative.
      // A ripple starts at most 41 pixels in and is 6 long, which keeps it within the tile's 48.
      const double rx = x + 6 + ((Hash(seed + i) % 36) + phase * 3) % 36;
      const double ry = top + 6 + Hash(seed * 7 + i) % 12;
      Line(rx, ry, rx + 6, ry, 1.2, 0xA0D8F0FF);
    }
    const double ex[4][4] = {{cx, top, x + kTileW, top + 12},
                             {x + kTileW, top + 12, cx, top + kTileH},
                             {cx, top + kTileH, x, top + 12},
                             {x, top + 12, cx, top}};
    // A narrow line of foam along the shore, breathing with the phase, and
    // a soft edge beside it: the water stays blue up to the coast.
    for (int e = 0; e < 4; ++e) {
      // The bit has the opposite sense to the road's: set means something other than water lies
      // beyond the edge, and an edge without it gets no foam. The order of the edges is the same.
      if (!(variant & (1 << e))) continue;
      // The stroke is centred on the tile edge and the clip removes its outer half, so the foam
      // shows w pixels wide and not w * 2. Phases 1 and 2 of each four give 2 pixels, the others
      // 1.5. As 12 is a multiple of 4, foam and ripples repeat together.
      const double w = 1.5 + (phase % 4 == 1 || phase % 4 == 2 ? 0.5 : 0);
      Line(ex[e][0], ex[e][1], ex[e][2], ex[e][3], w * 2, 0xD0FFFFFF);
      Line(ex[e][0], ex[e][1], ex[e][2], ex[e][3], w * 3.2, 0x40FFFFFF);
    }
  } else if (kind == "deck") {
    for (int i = 1; i < 6; ++i) Line(x + i * 8, top, x + i * 8 - 24, top + 24, 1, Shade(look.top, -0.25));
  } else if (kind == "stone") {
    for (int i = 1; i < 4; ++i) {
      Line(x + i * 12, top, x + i * 12 - 24, top + 24, 1, Shade(look.top, -0.2));
      Line(x + i * 12 - 24, top, x + i * 12, top + 24, 1, Shade(look.top, -0.2));
    }
  } else if (kind != "select" && kind != "grid") {
    // Positions are drawn over most of the tile's box, x + 4 to x + 43, and the clip discards
    // those outside the diamond, so fewer than 14 marks show. Different multipliers keep the
    // across and down positions from moving in step.
    for (int i = 0; i < 14; ++i) {
      const double sx = x + 4 + Hash(seed * 31 + i) % 40, sy = top + 3 + Hash(seed * 17 + i) % 18;
      if (kind == "grass" || kind == "lawn") {
        Line(sx, sy + 2, sx + 1, sy - 1, 1, look.speck);
      } else {
        Disc(sx, sy, 0.9, look.speck);
      }
    }
  }
  // Ends the clip, so that the outline below is not cut along the tile's edge.
  cairo_restore(cr);
  cairo_new_path(cr);
  // Water shows no tile edge: the sea reads as one surface, not diamonds.
  if (kind == "sea") return;
  // Moved in by half a pixel and 47 wide instead of 48, so that a one-pixel outline covers x to x
  // + 48 and stays inside the tile's own box.
  Diamond(cr, x + 0.5, top + 0.5, (kTileW - 1.0) / kTileW);
  // The mask belongs to the last case alone: it lowers the alpha of an opaque kind from 0xFF to
  // 0x80, which makes the edge a faint darker line of the tile's own colour.
  Set(cr, kind == "select" ? 0xFFFFFFFF : kind == "grid" ? 0xD0FFFFFF : Shade(look.top, -0.18) & 0x80FFFFFF);
  cairo_set_line_width(cr, kind == "select" ? 2 : 1);
  cairo_stroke(cr);
}

// The height of picture that Building expects to draw in: the footprint diamond, the walls, 14
// pixels a cell for the roof and 8 to spare. Size 1 with walls of 36 is two cells wide and gives
// 48 + 36 + 28 + 8 = 120. Building places its ground line from this, so a canvas cut to another
// height would show the house shifted or cropped.
int32_t Canvas::BuildingHeight(int32_t size, double height) {
  const int32_t n = size + 1;
  return static_cast<int32_t>(kTileH * n + height + 14 * n + 8);
}

namespace {

// The quad from (x0, y0) to (x1, y1) raised by `up`, filled.
void WallQuad(cairo_t* cr, double x0, double y0, double x1, double y1, double up) {
  // Builds the path and leaves the colour and the painting to the caller, which lets the windows
  // be filled and outlined from one path. y grows downward, so raising the wall subtracts.
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x1, y1 - up);
  cairo_line_to(cr, x0, y0 - up);
  cairo_close_path(cr);
}

}  // namespace

// The cut-open view of a building: the two far walls from inside, the floor, then a low front rim.
// Later shapes cover earlier ones, so the order from back to front matters. Building calls it
// after painting the ground shadow and adds nothing on top.
void Canvas::BuildingInside(double x, double y, double n, double ph, double h, Argb wall, Argb roof, bool night,
                            double inset) {
  cairo_t* cr = impl_->cr;
  // These corners repeat the formulas in Building: bx, by is the front vertex, lx and rx the left
  // and right ones at height ly, and ty the back one. They must stay equal to those there, or the
  // building would jump when it is switched between the outside and the inside.
  const double W = kTileW * n, D = kTileH * n;
  const double bx = x + W / 2, by = y + ph - inset / 2;
  const double lx = x + inset, ly = by - D / 2 + inset / 4, rx = x + W - inset;
  const double ty = by - D + inset;
  const Argb glass = night ? 0xFFFFE27A : 0xFF9CCFEA;
  // The back walls, seen from inside: the left-back one shaded, the
  // right-back one lit, each with a window.
  WallQuad(cr, lx, ly, bx, ty, h);
  Set(cr, Shade(wall, -0.3));
  cairo_fill(cr);
  WallQuad(cr, bx, ty, rx, ly, h);
  Set(cr, Shade(wall, -0.12));
  cairo_fill(cr);
  Line(bx, ty, bx, ty - h, 1, Shade(wall, -0.45));
  // Side 0 goes from the left corner to the back one, side 1 from the back to the right. The
  // window takes the middle 40 percent of the wall's length and 35 to 75 percent of its height:
  // with walls of 40 it spans 14 to 30 above the floor.
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? lx : bx, y0 = side == 0 ? ly : ty;
    const double x1 = side == 0 ? bx : rx, y1 = side == 0 ? ty : ly;
    const double t0 = 0.3, t1 = 0.7, up0 = h * 0.35, up1 = h * 0.75;
    const double ax = x0 + (x1 - x0) * t0, ay = y0 + (y1 - y0) * t0;
    const double cx = x0 + (x1 - x0) * t1, cy = y0 + (y1 - y0) * t1;
    WallQuad(cr, ax, ay - up0, cx, cy - up0, up1 - up0);
    Set(cr, glass);
    cairo_fill_preserve(cr);
    Set(cr, Shade(wall, -0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The floor: boards in the roof's colour family, lighter.
  cairo_move_to(cr, lx, ly);
  cairo_line_to(cr, bx, ty);
  cairo_line_to(cr, rx, ly);
  cairo_line_to(cr, bx, by);
  cairo_close_path(cr);
  Set(cr, 0xFFC89A64);
  cairo_fill(cr);
  // Joins points on the front left edge to points equally far along the back right edge, which
  // makes the boards parallel to the left-back wall. Quarters 0 and 4 would be the floor's own
  // edges, so they are left out.
  for (int i = 1; i < 4; ++i) {
    const double t = i / 4.0;
    Line(lx + (bx - lx) * t, ly + (by - ly) * t, bx + (rx - bx) * t, ty + (ly - ty) * t, 1, 0xFFA87A48);
  }
  // A low rim of the front walls, and the roof's colour along the back
  // walls' tops, so the building still reads as the one it is.
  const double rim = std::min(5.0, h / 4);
  // Drawn after the floor because the front walls stand before it. The rim is a quarter of the
  // wall height but at most 5 pixels, so a wall of 12 keeps a rim of 3 and the room stays in view.
  WallQuad(cr, lx, ly, bx, by, rim);
  Set(cr, wall);
  cairo_fill(cr);
  WallQuad(cr, bx, by, rx, ly, rim);
  Set(cr, Shade(wall, -0.22));
  cairo_fill(cr);
  Line(lx, ly - h, bx, ty - h, 2, roof);
  Line(bx, ty - h, rx, ly - h, 2, Shade(roof, -0.2));
}

// Paints from back to front within a picture whose top left is (x, y) and whose height is
// BuildingHeight(size, height): ground shadow, walls, windows, door, roof, extras, night glow.
// `size` counts from 0, so 0 covers one cell and 1 covers two by two.
void Canvas::Building(double x, double y, int32_t size, double height, Argb wall, Argb roof, const std::string& style,
                      bool night, bool inside) {
  cairo_t* cr = impl_->cr;
  const double n = size + 1;
  const double W = kTileW * n, D = kTileH * n;
  const double ph = BuildingHeight(size, height);
  // Footprint: bottom vertex at (x + W/2, y + ph); inset a little.
  const double inset = 4;
  // The corners of the footprint, pulled in from the cell edges so that neighbouring buildings do
  // not touch. bx, by is the front vertex, the lowest point; the walls rise from there to lx on
  // the left and rx on the right.
  const double bx = x + W / 2, by = y + ph - inset / 2;
  const double lx = x + inset, ly = by - D / 2 + inset / 4, rx = x + W - inset;
  const double ty = by - D + inset;  // top vertex of the footprint
  const double h = height;
  // A park has no walls, so the wall colour becomes its lawn and the roof colour its hedge. It
  // returns before the shadow and ignores `inside`.
  if (style == "park") {
    Park(x, y + ph - D, n, night, wall, roof);
    return;
  }
  // Shadow on the ground.
  Diamond(cr, x + 2, y + ph - D + 2, n);
  Set(cr, 0x40000000);
  cairo_fill(cr);
  if (inside) {
    BuildingInside(x, y, n, ph, h, wall, roof, night, inset);
    return;
  }
  // Left wall (lit) and right wall (shaded).
  cairo_move_to(cr, lx, ly);
  cairo_line_to(cr, bx, by);
  cairo_line_to(cr, bx, by - h);
  cairo_line_to(cr, lx, ly - h);
  cairo_close_path(cr);
  Set(cr, wall);
  cairo_fill(cr);
  cairo_move_to(cr, rx, ly);
  cairo_line_to(cr, bx, by);
  cairo_line_to(cr, bx, by - h);
  cairo_line_to(cr, rx, ly - h);
  cairo_close_path(cr);
  Set(cr, Shade(wall, -0.22));
  cairo_fill(cr);
  Line(bx, by, bx, by - h, 1, Shade(wall, -0.4));
  // Windows on both walls: a row per 18 px of height.
  const Argb glass = night ? 0xFFFFE27A : 0xFF9CCFEA;
  // One row for each full 20 pixels of wall and at least one: a height of 36 gives 1 row, 45 gives
  // 2.
  const int rows = std::max(1, static_cast<int>(h / 20));
  // One column per cell of width, and one more for a cafe or a shop.
  const int cols = static_cast<int>(n) + (style == "cafe" || style == "shop" ? 1 : 0);
  // Maps a place on a front wall to the picture. t runs along the foot from the outer corner at 0
  // to the shared front corner at 1, and `up` is the height above the foot. As both walls count
  // toward the front, the last column is the one nearest the corner on either side.
  auto wallPoint = [&](bool left, double t, double up) {
    const double ex = left ? lx : rx;
    return std::pair<double, double>{ex + (bx - ex) * t, ly + (by - ly) * t - up};
  };
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        // With two columns the windows span about 0.14 to 0.34 and 0.59 to 0.80 of the wall. The
        // second one would run into the door at 0.68 to 0.88, which is why that place is skipped
        // below.
        const double t0 = (c + 0.3) / (cols + 0.2), t1 = t0 + 0.45 / (cols + 0.2);
        // Rows share the wall less 8 pixels, and a window is at most 10 high. For h = 45 with two
        // rows the upper one starts at 6 + 18.5 = 24.5 and ends at 34.5. In a single row the wall
        // must be over 11 high to leave the window any height.
        const double up0 = 6 + r * (h - 8) / rows, up1 = up0 + std::min(10.0, (h - 8) / rows - 3);
        // The door takes the lower window nearest the front corner on the left wall.
        if (left && r == 0 && c == cols - 1 && style != "stop") continue;
        auto [x0, y0] = wallPoint(left, t0, up0);
        auto [x1, y1] = wallPoint(left, t1, up0);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x1, y1 - (up1 - up0));
        cairo_line_to(cr, x0, y0 - (up1 - up0));
        cairo_close_path(cr);
        Set(cr, left ? glass : Shade(glass, -0.15));
        cairo_fill_preserve(cr);
        Set(cr, Shade(wall, -0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    }
  }
  // The door at the entrance, on the left wall near the front corner.
  if (style != "stop") {
    const double t0 = 0.68, t1 = 0.88;
    auto [x0, y0] = wallPoint(true, t0, 0);
    auto [x1, y1] = wallPoint(true, t1, 0);
    // At most 16 high, and on a low wall it ends 3 pixels below the top so that the roof does not
    // cut it.
    const double dh = std::min(16.0, h - 3);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1, y1 - dh);
    cairo_line_to(cr, x0, y0 - dh);
    cairo_close_path(cr);
    Set(cr, style == "vacant" ? 0xFF5A5048 : 0xFF7A4A28);
    cairo_fill(cr);
    Disc(x0 + (x1 - x0) * 0.8, y0 - dh / 2, 0.9, 0xFFF0D060);
  }
  // Roof.
  const double top = by - h;
  if (style == "house" || style == "vacant" || style == "cafe" || style == "chapel") {
    // A gable roof running from left to right, overhanging.
    const double o = 3, rh = 10 + 6 * n;
    // The eaves corners stand o outside the walls: left at ax, front at cx2 and right at dx. The
    // back corner is tx, tyy.
    const double ax = lx - o, ay = ly - h + 1, cx2 = bx, cy2 = by - h + o, dx = rx + o;
    const double tx = x + W / 2, tyy = ty - h;
    // Ridge from the middle of the left half to the middle of the right half.
    const double r0x = (ax + tx) / 2, r0y = (ay + tyy) / 2 - rh, r1x = (cx2 + dx) / 2, r1y = (cy2 + ly - h) / 2 - rh;
    // Three faces make the roof: first the slope above the left front wall, then the triangular
    // gable end above the right front wall, last the strip of the far slope that shows behind the
    // ridge. Each has its own shade, so the ridge is visible without a line.
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, cx2, cy2);
    cairo_line_to(cr, r1x, r1y);
    cairo_line_to(cr, r0x, r0y);
    cairo_close_path(cr);
    Set(cr, roof);
    cairo_fill(cr);
    cairo_move_to(cr, cx2, cy2);
    cairo_line_to(cr, dx, ly - h + 1);
    cairo_line_to(cr, r1x, r1y);
    cairo_close_path(cr);
    Set(cr, Shade(roof, -0.25));
    cairo_fill(cr);
    cairo_move_to(cr, r0x, r0y);
    cairo_line_to(cr, r1x, r1y);
    cairo_line_to(cr, dx, ly - h + 1);
    cairo_line_to(cr, tx + o, tyy - o);
    cairo_close_path(cr);
    Set(cr, Shade(roof, -0.1));
    cairo_fill(cr);
    // The lines run from the eaves up to the ridge at fifths of the front slope; its two borders
    // need none.
    for (int i = 1; i < 5; ++i) {
      const double t = i / 5.0;
      Line(ax + (cx2 - ax) * t, ay + (cy2 - ay) * t, r0x + (r1x - r0x) * t, r0y + (r1y - r0y) * t, 1,
           Shade(roof, -0.2));
    }
    if (style == "house") {
      // A chimney.
      const double chx = r0x + (r1x - r0x) * 0.3 + 4, chy = r0y + (r1y - r0y) * 0.3 + 2;
      Box(chx, chy - 8, 5, 10, Shade(wall, -0.35));
    }
    if (style == "chapel") {
      // A white bell tower at the front corner with a spire, a bell and a
      // cross, and a round rose window over the door.
      const double tw = 10, tx = bx - tw / 2, tyy = by - h - 30;
      // The tower is centred on the front corner of the walls and rises 30 pixels above their top.
      // Its right half is painted again in a darker shade, in keeping with the shaded right wall.
      // It comes after the roof so that it stands before it.
      Box(tx, tyy, tw, 30, Shade(wall, 0.05));
      Box(tx + tw / 2, tyy, tw / 2, 30, Shade(wall, -0.2));
      cairo_move_to(cr, tx - 1, tyy);
      cairo_line_to(cr, tx + tw / 2, tyy - 14);
      cairo_line_to(cr, tx + tw + 1, tyy);
      cairo_close_path(cr);
      Set(cr, roof);
      cairo_fill(cr);
      Disc(tx + tw / 2, tyy + 8, 2.6, 0xFFE8C040);
      Line(tx + tw / 2, tyy - 14, tx + tw / 2, tyy - 22, 1.5, 0xFFE8C040);
      Line(tx + tw / 2 - 3, tyy - 19, tx + tw / 2 + 3, tyy - 19, 1.5, 0xFFE8C040);
      // 0.78 is the middle of the door's span of 0.68 to 0.88, which puts the window straight
      // above it.
      auto [rx0, ry0] = wallPoint(true, 0.78, h - 6);
      Disc(rx0, ry0, 3.2, 0xFFF0A0C0);
      Disc(rx0, ry0, 1.4, 0xFFFFFFFF);
    }
    if (style == "cafe") {
      // A striped awning over the door and a sign.
      auto [x0, y0] = wallPoint(true, 0.6, 19);
      // The awning reaches past the door on both sides, and its upper edge is at 19, clear of a
      // door that is at most 16 high. Its lower edge hangs 5 further down and 3 outward, so it
      // covers the door's top; drawing it after the door is what makes that work.
      auto [x1, y1] = wallPoint(true, 0.96, 19);
      for (int s = 0; s < 4; ++s) {
        const double t0 = s / 4.0, t1 = (s + 1) / 4.0;
        cairo_move_to(cr, x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0);
        cairo_line_to(cr, x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1);
        cairo_line_to(cr, x0 + (x1 - x0) * t1 - 3, y0 + (y1 - y0) * t1 + 5);
        cairo_line_to(cr, x0 + (x1 - x0) * t0 - 3, y0 + (y1 - y0) * t0 + 5);
        cairo_close_path(cr);
        Set(cr, s % 2 ? 0xFFFFFFFF : 0xFFD84838);
        cairo_fill(cr);
      }
      Disc(lx + 6, ly - h + 2, 4, 0xFF7A4A28);
      Disc(lx + 6, ly - h + 2, 2.5, 0xFFFFF0D0);
    }
  } else {
    // A flat roof with a rim; a hall gets a clock tower, a stop a sign post.
    Diamond(cr, lx, top - (by - ty), (rx - lx) / kTileW);
    Set(cr, roof);
    cairo_fill(cr);
    // A band 3 pixels high along the two front edges, which gives the flat roof some thickness.
    cairo_move_to(cr, lx, ly - h);
    cairo_line_to(cr, bx, by - h);
    cairo_line_to(cr, rx, ly - h);
    cairo_line_to(cr, rx, ly - h - 3);
    cairo_line_to(cr, bx, by - h - 3);
    cairo_line_to(cr, lx, ly - h - 3);
    cairo_close_path(cr);
    Set(cr, Shade(roof, -0.3));
    cairo_fill(cr);
    if (style == "hall") {
      const double tx = x + W / 2 - 7, tyy = ty - h + (by - ty) / 2 - 22;
      // The tower's foot is at the centre of the flat roof: tyy is that point less the tower's 22
      // pixels. The clock, the pointed top and the flag are all placed from tx and tyy, so the
      // tower moves as one piece.
      Box(tx, tyy, 14, 22, Shade(wall, 0.1));
      Box(tx + 7, tyy, 7, 22, Shade(wall, -0.2));
      cairo_move_to(cr, tx - 2, tyy);
      cairo_line_to(cr, tx + 7, tyy - 10);
      cairo_line_to(cr, tx + 16, tyy);
      cairo_close_path(cr);
      Set(cr, roof);
      cairo_fill(cr);
      Disc(tx + 7, tyy + 7, 4, 0xFFFFFFFF);
      Line(tx + 7, tyy + 7, tx + 7, tyy + 4, 1, 0xFF202020);
      Line(tx + 7, tyy + 7, tx + 9, tyy + 7, 1, 0xFF202020);
      Box(tx + 6, tyy - 18, 1.5, 9, 0xFF605040);
      cairo_move_to(cr, tx + 7.5, tyy - 18);
      cairo_line_to(cr, tx + 14, tyy - 15.5);
      cairo_line_to(cr, tx + 7.5, tyy - 13);
      Set(cr, 0xFFE04040);
      cairo_fill(cr);
    } else if (style == "shop") {
      Box(bx - 12, by - h - 12, 24, 9, 0xFFFFFFFF);
      Box(bx - 11, by - h - 11, 22, 7, roof);
    }
  }
  if (style == "stop") {
    // A bench shelter: draw a sign post beside it.
    Line(rx - 6, ly + 4, rx - 6, ly - h - 12, 1.5, 0xFF606060);
    Disc(rx - 6, ly - h - 14, 5, 0xFFE8E8E8);
    Disc(rx - 6, ly - h - 14, 3.5, 0xFF2A7AD8);
  }
  if (night) {
    // A warm glow in front of the door.
    cairo_pattern_t* p = cairo_pattern_create_radial(bx - 6, by - 4, 0, bx - 6, by - 4, 12);
    // The glow fades from 0.45 alpha to nothing at radius 12, the radius of the circle filled
    // below, so no edge shows. The park and the view from inside returned earlier and get none.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.5, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, bx - 6, by - 4, 12, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// Five stages, 0 to 4, of a building site, drawn on the footprint that Building uses. The final
// building's wall height is not known here; 20 + 8 * n stands in for it, and the picture must be
// BuildingHeight(size, 20 + 8 * n) high for the ground to meet its lower edge.
void Canvas::Scaffold(double x, double y, int32_t size, int32_t stage) {
  const double n = size + 1, W = kTileW * n, D = kTileH * n;
  const double ph = BuildingHeight(size, 20 + 8 * n);
  const double by = y + ph - 2, bx = x + W / 2, lx = x + 4, rx = x + W - 4, ly = by - D / 2 + 1, ty = by - D + 4;
  cairo_t* cr = impl_->cr;
  Diamond(cr, x, y + ph - D, n);
  Set(cr, 0xFFB89868);
  cairo_fill(cr);
  // The frame grows by fifths: for one cell the full 28 pixels are reached at stage 4, and stage 0
  // has 5.6.
  const double h = (20 + 8 * n) * (stage + 1) / 5.0;
  // A rising body behind the frame.
  if (stage >= 2) {
    cairo_move_to(cr, lx + 3, ly);
    cairo_line_to(cr, bx, by - 3);
    cairo_line_to(cr, bx, by - 3 - h * 0.8);
    cairo_line_to(cr, lx + 3, ly - h * 0.8);
    cairo_close_path(cr);
    Set(cr, 0xFFD8CCB8);
    cairo_fill(cr);
    cairo_move_to(cr, rx - 3, ly);
    cairo_line_to(cr, bx, by - 3);
    cairo_line_to(cr, bx, by - 3 - h * 0.8);
    cairo_line_to(cr, rx - 3, ly - h * 0.8);
    cairo_close_path(cr);
    Set(cr, 0xFFB0A490);
    cairo_fill(cr);
  }
  const Argb pole = 0xFFC8A040;
  const double px[4] = {lx, bx, rx, bx}, py[4] = {ly, by, ly, ty};
  for (int i = 0; i < 4; ++i) Line(px[i], py[i], px[i], py[i] - h, 1.5, pole);
  // A rail for each full 8 pixels of frame, so for one cell stage 0 has poles alone, stage 1 one
  // level and stage 4 three.
  for (double up = 8; up <= h; up += 8) {
    Line(lx, ly - up, bx, by - up, 1.2, pole);
    Line(bx, by - up, rx, ly - up, 1.2, Shade(pole, -0.2));
  }
  // The brace ends at most 16 up the front pole, and lower while the frame itself is lower, so it
  // does not stick out above it.
  Line(lx, ly, bx, by - std::min(h, 16.0), 1, Shade(pole, -0.3));
  if (stage == 4) {
    // Nearly done: a sheet draped over the top.
    Diamond(cr, lx, ty - h, (rx - lx) / kTileW);
    Set(cr, 0xC04A80C0);
    cairo_fill(cr);
  }
}

// `top` is the back vertex of the ground diamond and not the top of a picture; Building works it
// out. The trees stand at the left and right corners and reach above the ground around them.
void Canvas::Park(double x, double top, double n, bool night, Argb lawn, Argb hedge) {
  cairo_t* cr = impl_->cr;
  const double W = kTileW * n, D = kTileH * n;
  // A lawn edged by a low hedge, a cross of paths, a fountain in the middle,
  // a bench and two trees at the back corners.
  Diamond(cr, x + 1, top + 1, (W - 2) / kTileW);
  Set(cr, night ? Shade(lawn, -0.4) : lawn);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  Diamond(cr, x + 2, top + 2, (W - 4) / kTileW);
  Set(cr, night ? Shade(hedge, -0.4) : hedge);
  cairo_stroke(cr);
  const double cx = x + W / 2, cy = top + D / 2;
  const Argb path = night ? 0xFF9A8A70 : 0xFFE8D8B0;
  // The paths join the midpoints of opposite edges, at quarters of the width and depth, so they
  // cross in the centre, where the fountain then covers the crossing.
  Line(x + W / 4, cy - D / 4, x + 3 * W / 4, cy + D / 4, 4, path);
  Line(x + W / 4, cy + D / 4, x + 3 * W / 4, cy - D / 4, 4, path);
  // A circle flattened to half its height, 9 by 4.5. cairo_restore brings back the transform but
  // leaves the path alone, so the ellipse is still there to be filled afterwards. Tree, the
  // figures' shadow, the straw hat and Island use the same steps.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
  cairo_restore(cr);
  Set(cr, 0xFFB8B8C0);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, 6.5, 0, 2 * kPi);
  cairo_restore(cr);
  Set(cr, 0xFF60B8F0);
  cairo_fill(cr);
  Line(cx, cy, cx, cy - 7, 1.5, 0xFFD0ECFF);
  Disc(cx, cy - 8, 2, 0xFFE8F6FF);
  // The bench on the left, facing the fountain.
  Box(x + W * 0.22, cy + 2, 9, 2, 0xFF8A5A30);
  Box(x + W * 0.22, cy - 1, 9, 2, 0xFFA87040);
  // Trees at the left and right corners.
  for (const double tx : {x + 6, x + W - 6}) {
    Line(tx, cy, tx, cy - 10, 2, 0xFF7A5030);
    Disc(tx, cy - 14, 6, night ? 0xFF2A5A28 : 0xFF3E9A3C);
    Disc(tx - 2, cy - 16, 2.5, night ? 0xFF3A6A34 : 0xFF6ABA58);
  }
}

// `h` is the height of the whole picture, and the trunk stands at the centre of a tile at its
// lower edge. The crown is painted from the back discs to the front one, with a light spot last.
void Canvas::Tree(double x, double y, double h, int32_t stage) {
  cairo_t* cr = impl_->cr;
  const double cx = x + kTileW / 2.0, fy = y + h - kTileH / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, fy);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
  cairo_restore(cr);
  Set(cr, 0x40000000);
  cairo_fill(cr);
  // Stage 0 gives 0.45 of full size and stage 4 gives 1.01. The crown reaches 45 * s above the
  // foot, so at stage 4 the picture has to be at least 58 high. The ground shadow keeps one size
  // for all stages.
  const double s = 0.45 + 0.14 * stage;
  Line(cx, fy, cx, fy - 22 * s, 4 * s + 1, 0xFF7A5030);
  const Argb leaf = 0xFF3E9A3C;
  const double r = 13 * s;
  Disc(cx - r * 0.6, fy - 24 * s, r * 0.8, Shade(leaf, -0.15));
  Disc(cx + r * 0.6, fy - 24 * s, r * 0.8, Shade(leaf, -0.25));
  Disc(cx, fy - 32 * s, r, leaf);
  Disc(cx - r * 0.35, fy - 35 * s, r * 0.45, Shade(leaf, 0.25));
  if (stage >= 4) {
    // Red fruit in four places across the crown, alternately low and 7 pixels higher.
    for (int i = 0; i < 4; ++i) Disc(cx - r * 0.7 + i * r * 0.45, fy - 26 * s - (i % 2) * 7, 2.2, 0xFFE84A3A);
  }
}

void Canvas::Flowers(double x, double y, double h, Argb bloom) {
  cairo_t* cr = impl_->cr;
  // The bed sits on the tile at the lower edge of a picture h high, as a tree does.
  const double top = y + h - kTileH;
  // A raised bed edged in brick.
  Diamond(cr, x + 4, top + 2 - 4, (kTileW - 8.0) / kTileW);
  Set(cr, 0xFF8A5A3A);
  cairo_fill(cr);
  Diamond(cr, x + 6, top + 3 - 6, (kTileW - 12.0) / kTileW);
  Set(cr, 0xFF6A4A2A);
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    // The places come from fixed numbers and not from a parameter, so beds of different bloom
    // colours have their flowers in the same spots.
    const double fx = x + 12 + Hash(i * 13 + 5) % 24, fy = top + 2 + Hash(i * 7 + 3) % 12;
    Line(fx, fy, fx, fy - 4, 1, 0xFF3E8A30);
    // The flowers take turns: white, the given colour, a lighter shade of it, four of each among
    // the twelve.
    const Argb c = i % 3 == 0 ? 0xFFFFFFFF : i % 3 == 1 ? bloom : Shade(bloom, 0.4);
    for (int p = 0; p < 4; ++p) Disc(fx + std::cos(p * kPi / 2) * 1.5, fy - 5 + std::sin(p * kPi / 2) * 1.5, 1.2, c);
    Disc(fx, fy - 5, 0.8, 0xFFFFE040);
  }
}

// Compares two drawings of a sheet that differ in the colour of one garment and writes, at (x, y),
// the pixels which show that garment. The colour is taken from `light` and the alpha says how much
// of the pixel is garment. Both canvases should have one size. Skipped pixels are left as they
// were, so the target area should start out empty.
void Canvas::TintPlane(const Canvas& light, const Canvas& dark, double x, double y) {
  // How much green is left where a pixel is all garment. The two tints must differ in green, since
  // 1 less this ratio is a divisor below.
  const double fullRatio = G(kTintDark) / G(kTintNeutral);
  for (int32_t py = 0; py < light.Height(); ++py) {
    for (int32_t px = 0; px < light.Width(); ++px) {
      const Argb a = light.Pixel(px, py), b = dark.Pixel(px, py);
      if (a == b || A(a) == 0) continue;
      // Green stands for brightness, multiplied by alpha so that half-covered edge pixels compare
      // correctly.
      const double pa = G(a) * A(a), pb = G(b) * A(b);
      // A pixel without green cannot get darker and would divide by zero.
      if (pa <= 0) continue;
      const double share = std::clamp((1 - pb / pa) / (1 - fullRatio), 0.0, 1.0);
      // From a share of 0.4 up the pixel counts in full, and below that it fades. If the full
      // ratio were 0.5, a pixel falling to 0.9 of its brightness would have share 0.1 / 0.5 = 0.2
      // and keep half its alpha.
      const double alpha = A(a) * std::min(1.0, share / 0.4);
      if (alpha < 0.02) continue;
      Put(static_cast<int32_t>(x) + px, static_cast<int32_t>(y) + py,
          (static_cast<Argb>(alpha * 255 + 0.5) << 24) | (a & 0xFFFFFF));
    }
  }
}

// Draws a grid of kPoses columns by four directions at (x, y). `part` picks one layer, or "whole"
// for body, arm and head together. Room left on the canvas below the grid decides what else is
// added: tint planes, which are made by drawing the sheet again on temporary canvases, and the
// head icon. A caller thus asks for them by the canvas height.
void Canvas::PersonSheet(double x, double y, const std::string& part, const PersonLook& look) {
  cairo_t* cr = impl_->cr;
  // Age 0 is drawn at 0.72 and age 2 at 0.94 of full size, and `small` multiplies that again: 0.72
  // * 0.62 is about 0.45. The radius hr is larger for age 0, so the head shrinks less than the
  // body.
  const double scale = (look.age == 0 ? 0.72 : look.age == 2 ? 0.94 : 1.0) * (look.small ? 0.62 : 1.0);
  // A head centred at (0, hy) of the current transform: its radius, then the
  // face or, from behind, the hair all over it.
  const double hr = look.age == 0 ? 7.5 : 7.0;
  const Argb skin = look.silhouette ? 0xFF5A6070 : look.skin;
  // The aged go grey, keeping a trace of their hair's colour.
  const Argb hair = look.silhouette                    ? 0xFF3A4050
                    : look.age == 2 && !look.plainHair ? Mix(0xFFD8D8D8, look.hair, 0.3)
                                                       : look.hair;
  // Paints from skin to hair, face, side hair and hat, each over the last. The face looks toward
  // positive x, its features set a little to the right; the caller mirrors the transform for the
  // other way. The grid and the head icon both use it, so a change here shows in both.
  auto head = [&](double hy, bool back) {
    Disc(0, hy, hr, skin);
    // Hair: a cap over the top, longer for women, all over the back of the head.
    Set(cr, hair);
    if (back) {
      cairo_arc(cr, 0, hy, hr + 0.6, 0, 2 * kPi);
      cairo_fill(cr);
    } else {
      // A little less than the upper half circle, closed by a straight chord across the forehead.
      // The smaller arc after it, set back from the face, brings the hair lower on that side. Both
      // fills use the hair colour set above.
      cairo_arc(cr, 0, hy, hr + 0.6, kPi * 1.02, kPi * 1.98);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_arc(cr, -1.5, hy - hr * 0.4, hr * 0.75, kPi, 2 * kPi);
      cairo_fill(cr);
      if (look.gender == 0 && look.hairStyle == 2) {
        // A long fringe swept across the forehead.
        cairo_move_to(cr, -hr - 0.4, hy - 1);
        cairo_curve_to(cr, -hr * 0.4, hy - hr * 1.2, hr * 0.6, hy - hr * 0.9, hr * 0.9, hy - 0.5);
        cairo_line_to(cr, hr * 0.2, hy - hr * 0.45);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      if (!look.silhouette) {
        const Argb eye = 0xFF302020, brow = Shade(hair, -0.25);
        if (look.face == 1) {
          // Eyes closed in a smile and an open laugh.
          for (const double ex : {2.2, -1.8}) {
            // Starts each eye on its own; without it a line would join the first closed eye to the
            // second when both are stroked together.
            cairo_new_sub_path(cr);
            cairo_arc(cr, ex, hy + 1.1, 1.1, kPi * 1.1, kPi * 1.9);
          }
          cairo_set_line_width(cr, 0.9);
          Set(cr, eye);
          cairo_stroke(cr);
          cairo_move_to(cr, -0.6, hy + 3.4);
          cairo_line_to(cr, 3.0, hy + 3.4);
          cairo_curve_to(cr, 2.8, hy + 5.6, -0.4, hy + 5.6, -0.6, hy + 3.4);
          Set(cr, 0xFFB03838);
          cairo_fill(cr);
        } else if (look.face == 2) {
          // Big shining eyes under arched brows, a small round mouth.
          for (const double ex : {2.2, -1.8}) {
            Disc(ex, hy + 0.7, 1.35, eye);
            Disc(ex + 0.45, hy + 0.25, 0.45, 0xFFFFFFFF);
            cairo_new_sub_path(cr);
            cairo_arc(cr, ex, hy - 0.4, 1.9, kPi * 1.25, kPi * 1.75);
          }
          cairo_set_line_width(cr, 0.7);
          Set(cr, brow);
          cairo_stroke(cr);
          Disc(1.0, hy + 4.1, 0.75, 0xFFA03C3C);
        } else if (look.face == 3) {
          // Narrow eyes under straight, thick brows; a level mouth.
          Line(1.4, hy + 0.8, 3.1, hy + 0.8, 0.9, eye);
          Line(-2.6, hy + 0.8, -0.9, hy + 0.8, 0.9, eye);
          Line(1.0, hy - 1.3, 3.5, hy - 1.5, 1.1, brow);
          Line(-3.1, hy - 1.5, -0.6, hy - 1.3, 1.1, brow);
          Line(-0.6, hy + 4, 2.6, hy + 4, 0.9, 0xFF804040);
        } else {
          Disc(2.2, hy + 0.5, 1.0, eye);
          Disc(-1.8, hy + 0.5, 1.0, eye);
          Line(0.5, hy + 4, 2, hy + 4.2, 0.9, 0xFF804040);
        }
        if (look.face != 3) Disc(3.5, hy + 3, 1.3, 0x50FF6060);
        if (look.beard) {
          // A full beard over the chin and cheeks, the mouth a gap in it
          // under the moustache.
          cairo_save(cr);
          cairo_rectangle(cr, -hr - 1, hy + 2.4, 2 * hr + 2, hr + 2);
          cairo_clip(cr);
          cairo_arc(cr, 0, hy, hr + 0.3, 0, 2 * kPi);
          Set(cr, hair);
          cairo_fill(cr);
          cairo_restore(cr);
          Line(0.2, hy + 4.6, 2.4, hy + 4.6, 1.0, Shade(skin, -0.3));
          RoundPath(cr, -1.4, hy + 2.3, 5, 1.5, 0.7);
          Set(cr, Shade(hair, -0.12));
          cairo_fill(cr);
        }
        if (look.glasses) {
          cairo_set_line_width(cr, 0.8);
          Set(cr, 0xFF283040);
          cairo_new_sub_path(cr);
          cairo_arc(cr, 2.2, hy + 0.5, 1.9, 0, 2 * kPi);
          cairo_new_sub_path(cr);
          cairo_arc(cr, -1.8, hy + 0.5, 1.9, 0, 2 * kPi);
          cairo_stroke(cr);
          Line(0.1, hy + 0.3, 0.3, hy + 0.3, 0.8, 0xFF283040);
        }
      }
    }
    if (look.gender == 0) {
      if (look.hairStyle == 1) {
        // Spikes over the crown.
        for (int32_t k = -1; k <= 1; ++k) {
          // The three spikes collect in one path and are filled together after the loop.
          cairo_move_to(cr, k * 3.5 - 2.4, hy - hr + 1.5);
          cairo_line_to(cr, k * 3.8, hy - hr - 3.2);
          cairo_line_to(cr, k * 3.5 + 2.4, hy - hr + 1.5);
          cairo_close_path(cr);
        }
        Set(cr, hair);
        cairo_fill(cr);
      } else if (look.hairStyle == 3) {
        // Curls round the top of the head.
        for (int32_t k = 0; k < 6; ++k) {
          // Six curls from 1.05 to 1.95 times kPi, evenly spread to both sides of the crown at
          // 1.5.
          const double a = kPi * (1.05 + k * 0.18);
          Disc(std::cos(a) * (hr + 0.4), hy + std::sin(a) * (hr + 0.4), 2.1, hair);
        }
      }
    }
    if (look.gender == 1) {
      // Long hair at the sides (or a bun for the aged), cut as the style says.
      if (look.age == 2) {
        Disc(-hr * 0.6, hy - hr, 3, hair);
      } else if (look.hairStyle == 1) {
        // A ponytail tied at the back of the head.
        Disc(-hr - 0.5, hy - hr * 0.5, 2.2, hair);
        RoundPath(cr, -hr - 3.2, hy - hr * 0.5, 3, 10, 1.5);
        Set(cr, hair);
        cairo_fill(cr);
      } else if (look.hairStyle == 2) {
        // A bob: full, short sides.
        RoundPath(cr, -hr - 1.5, hy - 3, 4.5, 7, 2);
        RoundPath(cr, hr - 3, hy - 3, 4.5, 7, 2);
        Set(cr, hair);
        cairo_fill(cr);
      } else if (look.hairStyle == 3) {
        // Twin tails.
        Disc(-hr - 1.5, hy - 1, 2.6, hair);
        Disc(hr + 1.5, hy - 1, 2.6, hair);
        RoundPath(cr, -hr - 3.5, hy, 3, 8, 1.5);
        RoundPath(cr, hr + 0.5, hy, 3, 8, 1.5);
        Set(cr, hair);
        cairo_fill(cr);
      } else {
        // Style 4 is the long cut. From the front the lock on the side the face looks to is 4
        // shorter, which leaves the cheek free; from behind both are equal.
        const double length = look.hairStyle == 4 ? 15 : 10;
        RoundPath(cr, -hr - 1, hy - 2, 3.5, length, 1.5);
        RoundPath(cr, hr - 2.5, hy - 2, 3.5, back ? length : length - 4, 1.5);
        Set(cr, hair);
        cairo_fill(cr);
      }
    }
    if (look.hat == 1 && !look.silhouette) {
      // A cap of the trousers' colour, its peak to the front; a head sheet
      // with room for it keeps a plane of the cap, which the game colours
      // as the top, so that a cap goes with its wearer's shirt.
      const Argb cap = look.bottom;
      cairo_arc(cr, 0, hy - 1.2, hr + 0.8, kPi, 2 * kPi);
      cairo_close_path(cr);
      Set(cr, cap);
      cairo_fill(cr);
      // The peak points to positive x, the way the face looks, and is left out from behind.
      if (!back) Box(0, hy - 2.2, hr + 2.4, 1.6, Shade(cap, -0.3));
      Disc(0, hy - hr - 1.6, 1.1, Shade(cap, 0.4));
    } else if (look.hat == 2 && !look.silhouette) {
      // A straw hat with a wide brim and a red band.
      cairo_save(cr);
      cairo_translate(cr, 0, hy - 2.6);
      cairo_scale(cr, 1, 0.32);
      cairo_arc(cr, 0, 0, hr + 2.3, 0, 2 * kPi);
      cairo_restore(cr);
      Set(cr, 0xFFE8C870);
      cairo_fill(cr);
      RoundPath(cr, -hr + 1.2, hy - hr - 2.6, 2 * hr - 2.4, hr - 0.4, 2.5);
      Set(cr, 0xFFF0D488);
      cairo_fill(cr);
      Box(-hr + 1.2, hy - 4.4, 2 * hr - 2.4, 1.4, 0xFFD04040);
    }
    if (look.silhouette) {
      cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 9);
      cairo_move_to(cr, -2.5, hy + 3);
      Set(cr, 0xFFFFFFFF);
      cairo_show_text(cr, "?");
    }
  };
  // Rows 0 and 1 show the front and 2 and 3 the back; 1 and 3 are mirrored. Columns 0 to 3 are the
  // walk, 4 stands, 5 raises the arms, 6 lies and 7 sits.
  for (int32_t dir = 0; dir < 4; ++dir) {
    for (int32_t pose = 0; pose < kPoses; ++pose) {
      const double ox = x + pose * kPersonW, oy = y + dir * kPersonH;
      const bool back = dir >= 2, left = dir == 1 || dir == 3;
      // Each cell has its own saved state and clip, so a swinging arm or a hat cannot spill into
      // the next cell, and the transforms below end with the cell.
      cairo_save(cr);
      cairo_rectangle(cr, ox, oy, kPersonW, kPersonH);
      cairo_clip(cr);
      // Puts the origin between the feet, so heights on the figure are negative and scaling leaves
      // the feet in place.
      cairo_translate(cr, ox + kPersonW / 2.0, oy + kPersonFeet);
      if (left) cairo_scale(cr, -1, 1);
      cairo_scale(cr, scale, scale);
      // Walk cycle: legs and arms swing opposite.
      const double swing = pose < 4 ? std::sin(pose * kPi / 2) : 0;
      const bool lying = pose == 6, sitting = pose == 7, armsUp = pose == 5;
      const double bob = pose < 4 ? -std::fabs(swing) * 1.2 : 0;
      const double stoop = look.age == 2 ? 2.0 : 0;
      const Argb top = look.silhouette ? 0xFF4A5060 : look.top;
      const Argb bottom = look.silhouette ? 0xFF404656 : look.bottom;
      // The commas make all three steps part of this one condition. The quarter turn lays the
      // figure on its back with the head to the left before any mirroring. Moving the feet aside
      // first centres the body in the cell, and dividing by the scale keeps that move at 15 pixels
      // for each age.
      if (lying) cairo_translate(cr, 15 / scale, -4), cairo_rotate(cr, -kPi / 2), cairo_scale(cr, 0.8, 0.8);
      // The shadow is a sheet of its own; "whole" does not include it.
      if (part == "shadow") {
        cairo_save(cr);
        cairo_scale(cr, 1, 0.4);
        cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
        cairo_restore(cr);
        Set(cr, 0x50000000);
        cairo_fill(cr);
      }
      if (part == "body" || part == "whole") {
        // Legs (a skirt, a dress or shorts), then the torso.
        const double legY = sitting ? -6 : 0;
        const bool dress = look.outfit == 2;
        // Outfit 2 is a dress for anybody. Otherwise gender 1 above age 0 wears a skirt, unless
        // outfit 3 (shorts) or 5 (overalls) says otherwise. A dress takes the top's colour and a
        // skirt the trousers', so in the tint planes a dress belongs wholly to the top.
        if (dress || (look.gender == 1 && look.age > 0 && look.outfit != 3 && look.outfit != 5)) {
          const Argb skirt = dress ? top : bottom;
          const double hem = dress ? -6 : -7;
          cairo_move_to(cr, -5.5, -15 + bob);
          cairo_line_to(cr, 5.5, -15 + bob);
          cairo_line_to(cr, 7.5, hem + bob);
          cairo_line_to(cr, -7.5, hem + bob);
          cairo_close_path(cr);
          Set(cr, skirt);
          cairo_fill(cr);
          if (dress) Line(-7.3, hem + bob - 0.6, 7.3, hem + bob - 0.6, 1.2, Shade(top, 0.45));
          Line(-2.5 + swing * 2, hem + bob, -2.5 + swing * 3, -1 + legY, 2.6, skin);
          Line(2.5 - swing * 2, hem + bob, 2.5 - swing * 3, -1 + legY, 2.6, skin);
        } else if (look.outfit == 3) {
          // Shorts, bare knees and white socks.
          Line(-2.5, -14 + bob, -2.5 + swing * 1.6, -8 + bob, 3.8, bottom);
          Line(2.5, -14 + bob, 2.5 - swing * 1.6, -8 + bob, 3.8, Shade(bottom, -0.15));
          Line(-2.5 + swing * 1.6, -8 + bob, -2.5 + swing * 3.5, -1 + legY, 2.5, skin);
          Line(2.5 - swing * 1.6, -8 + bob, 2.5 - swing * 3.5, -1 + legY, 2.5, skin);
          Line(-2.5 + swing * 3.3, -3 + legY, -2.5 + swing * 3.5, -1 + legY, 2.6, 0xFFF4F4F4);
          Line(2.5 - swing * 3.3, -3 + legY, 2.5 - swing * 3.5, -1 + legY, 2.6, 0xFFF4F4F4);
        } else {
          Line(-2.5, -14 + bob, -2.5 + swing * 3.5, -1 + legY, 3.6, bottom);
          Line(2.5, -14 + bob, 2.5 - swing * 3.5, -1 + legY, 3.6, Shade(bottom, -0.15));
        }
        // Shoes are placed at the ends of the swung legs. When the figure sits, legY lifts both by
        // 6, which shortens the legs.
        Disc(-2.5 + swing * 3.5, -0.5 + legY, 2, look.shoe);
        Disc(2.5 - swing * 3.5, -0.5 + legY, 2, look.shoe);
        const double t = -26 + bob + stoop;
        RoundPath(cr, -6, t, 12, 13, 3.5);
        Set(cr, top);
        cairo_fill(cr);
        if (look.outfit == 4) {
          // Stripes across the top, front and back.
          for (const double sy : {3.5, 6.5, 9.5}) Line(-5.8, t + sy, 5.8, t + sy, 1.3, Shade(top, 0.55));
        }
        if (look.outfit == 5) {
          // The overalls' bib and straps.
          Box(-3.8, t + 5.5, 7.6, 7.5, bottom);
          Line(-3.4, t + 0.5, -3.4, t + 6, 1.3, bottom);
          Line(3.4, t + 0.5, 3.4, t + 6, 1.3, bottom);
          if (!back) Disc(0, t + 8, 0.8, Shade(bottom, 0.5));
        }
        if (!back && look.outfit == 1) {
          // A suit: the shirt's white V, a red tie and the lapels.
          cairo_move_to(cr, -2.6, t + 0.4);
          cairo_line_to(cr, 2.6, t + 0.4);
          cairo_line_to(cr, 0, t + 7);
          cairo_close_path(cr);
          Set(cr, 0xFFF8F8F8);
          cairo_fill(cr);
          Line(0, t + 1.6, 0, t + 8, 1.5, 0xFFC8303A);
          Line(-2.8, t + 0.4, -0.4, t + 7.5, 1.0, Shade(top, -0.35));
          Line(2.8, t + 0.4, 0.4, t + 7.5, 1.0, Shade(top, -0.35));
        } else if (!back && look.outfit != 5) {
          // A collar and buttons on the front.
          Line(-2, t + 0.5, 0, t + 3, 1.2, Shade(top, 0.5));
          Line(2, t + 0.5, 0, t + 3, 1.2, Shade(top, 0.5));
          Disc(0, t + 6, 0.7, Shade(top, -0.4));
          Disc(0, t + 9, 0.7, Shade(top, -0.4));
        }
        // The waist line separates top and trousers; a dress has no such border.
        if (!dress) Line(-6, -14 + bob, 6, -14 + bob, 1.2, Shade(top, -0.3));
      }
      // Arms use the same bob and stoop as the body and the head, so the separate sheets line up
      // when one is laid over another. In "whole" the arms come after the torso and before the
      // head.
      if (part == "arm" || part == "whole") {
        const double ay = -24 + bob + stoop;
        if (armsUp) {
          Line(-5.5, ay, -8.5, ay - 10, 2.8, top);
          Line(5.5, ay, 8.5, ay - 10, 2.8, top);
          Disc(-8.8, ay - 11, 1.8, skin);
          Disc(8.8, ay - 11, 1.8, skin);
        } else {
          const double sw = swing * 3.5;
          Line(-6, ay, -7 - sw, ay + 9, 2.8, Shade(top, -0.1));
          Line(6, ay, 7 + sw, ay + 9, 2.8, Shade(top, -0.25));
          if (look.outfit == 3) {
            // A T-shirt's short sleeves: bare forearms.
            Line(-6.5 - sw * 0.5, ay + 4.5, -7 - sw, ay + 9, 2.6, skin);
            Line(6.5 + sw * 0.5, ay + 4.5, 7 + sw, ay + 9, 2.6, skin);
          }
          Disc(-7.2 - sw, ay + 10, 1.7, skin);
          Disc(7.2 + sw, ay + 10, 1.7, skin);
          if (look.age == 2) Line(9 + sw, ay + 10, 10 + sw, 0, 1.3, 0xFF7A5030);  // a walking stick
        }
      }
      if (part == "head" || part == "whole") {
        head(-33 + bob + stoop, back);
      }
      cairo_restore(cr);
    }
  }
  // The tint plane: the sheet drawn again with the top in the neutral grey
  // and in a dark one; a pixel that changes between the two shows the top.
  // Its share of the top is how far the dark grey took it from the light
  // one (a darker shade of the top changes by the same ratio); an edge
  // shared with another part fades out, the clothes' own lighter shades
  // (stripes, a collar) that change less stay whole. A head sheet's plane
  // (its hair) lies under the sheet and its head icon's row; a cap's, when
  // the sheet has room for a third grid, under the hair's. A body sheet with
  // that room keeps its trousers' plane there, under the top's.
  const bool topPlane = (part == "body" || part == "arm") && y + 8 * kPersonH <= height_;
  // The body sheet's layout in rows of kPersonH: 0 to 3 the sheet, 4 to 7 the plane of the top, 8
  // to 11 the plane of the trousers. This block fills the last of them.
  if (topPlane && part == "body" && !look.silhouette && y + 12 * kPersonH <= height_) {
    // Trousers, shorts, a skirt or an overall's bib: what the body draws in
    // the trousers' colour.
    Canvas light(kPoses * kPersonW, 4 * kPersonH), dark(kPoses * kPersonW, 4 * kPersonH);
    PersonLook lightLook = look, darkLook = look;
    lightLook.bottom = kTintNeutral, darkLook.bottom = kTintDark;
    // The call on the temporary canvas cannot go deeper: the canvas holds just the four rows, so
    // the tests for room below it fail and no planes are made there.
    light.PersonSheet(0, 0, part, lightLook);
    dark.PersonSheet(0, 0, part, darkLook);
    TintPlane(light, dark, x, y + 8 * kPersonH);
  }
  // A head sheet is the four rows plus the square row of the head icon. Its planes are spaced by
  // this height, so each plane carries its own copy of the icon.
  const int32_t headSheet = 4 * kPersonH + kPersonW;
  const bool hairPlane = part == "head" && y + 2 * headSheet <= height_;
  if (hairPlane && look.hat == 1 && !look.silhouette && y + 3 * headSheet <= height_) {
    // The cap is drawn in the trousers' colour: the only part of a head sheet
    // that takes it.
    Canvas light(kPoses * kPersonW, headSheet), dark(kPoses * kPersonW, headSheet);
    PersonLook lightLook = look, darkLook = look;
    lightLook.bottom = kTintNeutral, darkLook.bottom = kTintDark;
    light.PersonSheet(0, 0, part, lightLook);
    dark.PersonSheet(0, 0, part, darkLook);
    TintPlane(light, dark, x, y + 2 * headSheet);
  }
  // A silhouette uses fixed colours in place of the look's, so its light and dark drawings would
  // be alike and the plane empty.
  if ((topPlane || hairPlane) && !look.silhouette) {
    const int32_t sheetHeight = hairPlane ? headSheet : 4 * kPersonH;
    Canvas light(kPoses * kPersonW, sheetHeight), dark(kPoses * kPersonW, sheetHeight);
    PersonLook lightLook = look, darkLook = look;
    if (hairPlane) {
      lightLook.hair = kTintNeutral, darkLook.hair = kTintDark;
      // For age 2 the hair is normally mixed with grey and only 0.3 of its own colour gets
      // through. The plane needs the pure tint, or the aged would get a weak hair plane.
      lightLook.plainHair = darkLook.plainHair = true;
    } else {
      lightLook.top = kTintNeutral, darkLook.top = kTintDark;
    }
    light.PersonSheet(0, 0, part, lightLook);
    dark.PersonSheet(0, 0, part, darkLook);
    TintPlane(light, dark, x, y + sheetHeight);
  }
  // A head (or whole) sheet with room under its grid keeps the head icon
  // there: one more cell, kPersonW square, under the standing column, with
  // the front face centred in it at an adult's size (15 pixels across, 16
  // with long hair) whatever the age, so a head drawn centred on a point
  // sits on that point and ends 7 pixels to either side of it.
  if ((part == "head" || part == "whole") && y + 4 * kPersonH + kPersonW <= height_) {
    cairo_save(cr);
    cairo_rectangle(cr, x + 4 * kPersonW, y + 4 * kPersonH, kPersonW, kPersonW);
    cairo_clip(cr);
    cairo_translate(cr, x + 4.5 * kPersonW, y + 4 * kPersonH + kPersonW / 2.0);
    // Makes the hair cap's radius 7.6 for each age: the factor is 1 for an hr of 7 and about 0.94
    // for an hr of 7.5. The age and `small` scales of the grid do not apply here.
    const double grow = 7.6 / (hr + 0.6);
    cairo_scale(cr, grow, grow);
    head(0, false);
    cairo_restore(cr);
  }
}

// Three layers: a soft shadow moved down and right, the border as a full rounded shape, and the
// fill inset by bw on top of it. As the border lies under the whole fill, a translucent fill lets
// the border colour shine through.
void Canvas::Window(double x, double y, double w, double h, double r, Argb border, Argb fill, double bw) {
  cairo_t* cr = impl_->cr;
  RoundPath(cr, x + 1, y + 2, w - 1, h - 1, r);
  Set(cr, 0x40000000);
  cairo_fill(cr);
  RoundPath(cr, x, y, w - 1, h - 1, r);
  Set(cr, border);
  cairo_fill(cr);
  // Reducing the radius by the border's width keeps the border equally thick round the corners; at
  // least 1 remains so that they stay round.
  RoundPath(cr, x + bw, y + bw, w - 1 - 2 * bw, h - 1 - 2 * bw, std::max(1.0, r - bw));
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const Argb hi = Shade(fill, 0.35);
  // The highlight at the top falls off within the first quarter of the height, and the rest is the
  // plain fill colour.
  cairo_pattern_add_color_stop_rgba(p, 0, R(hi), G(hi), B(hi), A(fill));
  cairo_pattern_add_color_stop_rgba(p, 0.25, R(fill), G(fill), B(fill), A(fill));
  cairo_pattern_add_color_stop_rgba(p, 1, R(fill), G(fill), B(fill), A(fill));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Canvas::Button(double x, double y, double w, double h, Argb c, bool pressed) {
  cairo_t* cr = impl_->cr;
  // The radius follows the height up to 10: a button 20 high gets 8, one 30 high gets 10. d moves
  // the face down by one pixel when pressed.
  const double r = std::min(h / 2.5, 10.0), d = pressed ? 1 : 0;
  RoundPath(cr, x, y + 2, w, h - 2, r);
  Set(cr, Shade(c, -0.45));
  cairo_fill(cr);
  // The face is 3 lower than the button, so the dark base shows as a lip 3 pixels high below it.
  // Pressed, the face has moved down and 2 remain.
  RoundPath(cr, x, y + d, w, h - 3, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const Argb hi = Shade(c, pressed ? 0.05 : 0.35), lo = Shade(c, pressed ? -0.2 : -0.05);
  cairo_pattern_add_color_stop_rgba(p, 0, R(hi), G(hi), B(hi), A(c));
  cairo_pattern_add_color_stop_rgba(p, 1, R(lo), G(lo), B(lo), A(c));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  RoundPath(cr, x + 3, y + 2 + d, w - 6, (h - 3) * 0.4, r * 0.7);
  Set(cr, 0x50FFFFFF);
  cairo_fill(cr);
}

// Shapes are laid out on a grid of 16 by 16 units that is stretched to s pixels, so u is one unit.
// A name without a branch draws nothing. The save and restore around the whole chain let a branch
// rotate, change line widths or switch the operator without effect on later drawing.
void Canvas::Icon(double x, double y, double s, const std::string& kind, Argb c) {
  cairo_t* cr = impl_->cr;
  const double cx = x + s / 2, cy = y + s / 2, u = s / 16.0;
  const Argb dark = Shade(c, -0.45);
  cairo_save(cr);
  cairo_set_line_width(cr, 1.4 * u);
  // Takes corners in grid units, closes the shape and fills it, with an outline in `dark` unless
  // told otherwise. The outline uses the line width in force, so a Line drawn before it in the
  // same branch changes that width.
  auto poly = [&](std::initializer_list<std::pair<double, double>> pts, Argb fill, bool outline = true) {
    bool first = true;
    for (auto [px, py] : pts) {
      if (first)
        cairo_move_to(cr, x + px * u, y + py * u), first = false;
      else
        cairo_line_to(cr, x + px * u, y + py * u);
    }
    cairo_close_path(cr);
    Set(cr, fill);
    if (outline) {
      cairo_fill_preserve(cr);
      Set(cr, dark);
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
  };
  if (kind == "coin") {
    Disc(cx, cy, 7 * u, dark);
    Disc(cx, cy, 6 * u, c);
    Ring(cx, cy, 4.2 * u, 1 * u, Shade(c, -0.25));
    Line(cx, cy - 2.5 * u, cx, cy + 2.5 * u, 1.4 * u, Shade(c, -0.35));
    Disc(cx - 2.5 * u, cy - 2.5 * u, 1.2 * u, 0xB0FFFFFF);
  } else if (kind == "smile") {
    // A beaming face: closed, upturned eyes, a wide smile and rosy cheeks.
    Disc(cx, cy, 7.8 * u, dark);
    Disc(cx, cy, 6.2 * u, c);
    Disc(cx - 4.2 * u, cy + 1.6 * u, 1.5 * u, 0xC0FF6A8A);
    Disc(cx + 4.2 * u, cy + 1.6 * u, 1.5 * u, 0xC0FF6A8A);
    Set(cr, 0xFF503020);
    cairo_set_line_width(cr, 1.3 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double ex : {cx - 2.6 * u, cx + 2.6 * u}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, ex, cy - 1 * u, 1.3 * u, kPi, 2 * kPi);
    }
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + 0.6 * u, 3.4 * u, 0.15 * kPi, 0.85 * kPi);
    cairo_stroke(cr);
  } else if (kind == "heart") {
    cairo_move_to(cr, cx, y + 14 * u);
    cairo_curve_to(cr, x + 1 * u, y + 8 * u, x + 2 * u, y + 1 * u, cx, y + 5 * u);
    cairo_curve_to(cr, x + 14 * u, y + 1 * u, x + 15 * u, y + 8 * u, cx, y + 14 * u);
    Set(cr, c);
    cairo_fill_preserve(cr);
    Set(cr, dark);
    cairo_stroke(cr);
  } else if (kind == "star" || kind == "sparkle") {
    const int pts = kind == "star" ? 5 : 4;
    const double ro = 7 * u, ri = kind == "star" ? 3 * u : 1.6 * u;
    // Goes round alternating between the outer and the inner radius, starting straight up: ten
    // corners for the star, eight for the sparkle, whose small inner radius makes thin rays.
    for (int i = 0; i < pts * 2; ++i) {
      const double a = -kPi / 2 + i * kPi / pts, rr = i % 2 ? ri : ro;
      if (i == 0)
        cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
      else
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    Set(cr, c);
    cairo_fill_preserve(cr);
    if (kind == "star") {
      Set(cr, dark);
      cairo_stroke(cr);
    } else {
      // A sparkle has no outline, so the path kept by the fill must be dropped here. cairo_restore
      // would not remove it, and it would become part of the next shape.
      cairo_new_path(cr);
    }
  } else if (kind == "house" || kind == "shop") {
    poly({{2, 8}, {8, 2}, {14, 8}}, kind == "shop" ? 0xFFD84838 : dark);
    poly({{3.5, 8}, {12.5, 8}, {12.5, 14}, {3.5, 14}}, c);
    Box(x + 7 * u, y + 10 * u, 2.5 * u, 4 * u, dark);
  } else if (kind == "person" || kind == "people") {
    if (kind == "people") {
      Disc(x + 4.5 * u, y + 6 * u, 2.5 * u, Shade(c, -0.2));
      Round(x + 1.5 * u, y + 9 * u, 6 * u, 6 * u, 2.5 * u, Shade(c, -0.2));
    }
    Disc(cx + (kind == "people" ? 2 * u : 0), y + 5 * u, 3.2 * u, c);
    Round(cx - 4.5 * u + (kind == "people" ? 2 * u : 0), y + 9 * u, 9 * u, 6.5 * u, 3 * u, c);
  } else if (kind.rfind("arrow-", 0) == 0) {
    // All four arrows are the upward one turned round the icon's centre. The transforms apply to
    // points in reverse order: centre to the origin, turn, then back. A name with this prefix that
    // is not up, right or down points left.
    cairo_translate(cr, cx, cy);
    const double a = kind == "arrow-up" ? 0 : kind == "arrow-right" ? kPi / 2 : kind == "arrow-down" ? kPi : -kPi / 2;
    cairo_rotate(cr, a);
    cairo_translate(cr, -cx, -cy);
    poly({{8, 1.5}, {14.5, 8}, {10.5, 8}, {10.5, 14.5}, {5.5, 14.5}, {5.5, 8}, {1.5, 8}}, c);
  } else if (kind == "check") {
    Line(x + 3 * u, y + 8 * u, x + 7 * u, y + 12 * u, 3 * u, c);
    Line(x + 7 * u, y + 12 * u, x + 13.5 * u, y + 3.5 * u, 3 * u, c);
  } else if (kind == "cross" || kind == "plus" || kind == "minus") {
    if (kind == "cross") {
      Line(x + 3.5 * u, y + 3.5 * u, x + 12.5 * u, y + 12.5 * u, 3 * u, c);
      Line(x + 12.5 * u, y + 3.5 * u, x + 3.5 * u, y + 12.5 * u, 3 * u, c);
    } else {
      Line(x + 3 * u, cy, x + 13 * u, cy, 3 * u, c);
      if (kind == "plus") Line(cx, y + 3 * u, cx, y + 13 * u, 3 * u, c);
    }
  } else if (kind == "lock") {
    Ring(cx, y + 6.5 * u, 3.5 * u, 1.8 * u, dark);
    Round(x + 3 * u, y + 7 * u, 10 * u, 8 * u, 1.5 * u, c);
    Disc(cx, y + 10.5 * u, 1.3 * u, dark);
  } else if (kind == "bell") {
    poly({{3, 12}, {4.5, 6}, {8, 2.5}, {11.5, 6}, {13, 12}}, c);
    Disc(cx, y + 13.5 * u, 1.6 * u, dark);
  } else if (kind == "clock") {
    Disc(cx, cy, 7 * u, dark);
    Disc(cx, cy, 6 * u, 0xFFFFFFFF);
    Line(cx, cy, cx, cy - 4 * u, 1.4 * u, 0xFF303030);
    Line(cx, cy, cx + 3 * u, cy, 1.4 * u, 0xFF303030);
  } else if (kind == "sun") {
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      Line(cx + std::cos(a) * 5 * u, cy + std::sin(a) * 5 * u, cx + std::cos(a) * 7.5 * u, cy + std::sin(a) * 7.5 * u,
           1.5 * u, c);
    }
    Disc(cx, cy, 4 * u, c);
  } else if (kind == "moon") {
    Disc(cx, cy, 6 * u, c);
    Disc(cx + 3 * u, cy - 2 * u, 5 * u, 0);
    // Cuts the crescent by erasing a second circle to full transparency. Anything drawn earlier
    // under that circle goes too, so this icon belongs on an empty patch and its background has to
    // be added around it later.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, cx + 3 * u, cy - 2 * u, 5 * u, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else if (kind == "cloud" || kind == "rain" || kind == "snow" || kind == "bubble") {
    // A plain cloud sits 2 units lower, in the middle; rain and snow keep it high to leave room
    // for what falls.
    const double oy = kind == "cloud" || kind == "bubble" ? 2 * u : 0;
    if (kind == "bubble") {
      Round(x + 1 * u, y + 2 * u, 14 * u, 9 * u, 4 * u, c);
      poly({{4, 10}, {7, 10}, {3, 14.5}}, c, false);
    } else {
      Disc(x + 5 * u, y + 8 * u + oy, 3.5 * u, c);
      Disc(x + 9 * u, y + 6 * u + oy, 4.5 * u, c);
      Disc(x + 12 * u, y + 9 * u + oy, 3 * u, c);
      Box(x + 5 * u, y + 8 * u + oy, 7 * u, 4 * u, c);
    }
    if (kind == "rain") {
      for (int i = 0; i < 3; ++i)
        Line(x + (5 + i * 3) * u, y + 13 * u, x + (4 + i * 3) * u, y + 15.5 * u, u, 0xFF3A8AE8);
    }
    if (kind == "snow") {
      for (int i = 0; i < 3; ++i) Disc(x + (5 + i * 3) * u, y + 14 * u, 1.1 * u, 0xFFFFFFFF);
    }
  } else if (kind == "gear") {
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      Line(cx, cy, cx + std::cos(a) * 7 * u, cy + std::sin(a) * 7 * u, 2.6 * u, c);
    }
    Disc(cx, cy, 5 * u, c);
    Disc(cx, cy, 2 * u, dark);
  } else if (kind == "hammer") {
    Line(x + 4 * u, y + 13 * u, x + 10 * u, y + 6 * u, 2 * u, 0xFF8A5A30);
    // Moves the origin to the top of the handle, so the hammer's head is given relative to its own
    // centre and turned about it.
    cairo_translate(cr, x + 10 * u, y + 5 * u);
    cairo_rotate(cr, kPi / 4);
    Round(-4 * u, -2 * u, 8 * u, 4 * u, 1 * u, c);
  } else if (kind == "note") {
    Disc(x + 5 * u, y + 12 * u, 2.5 * u, c);
    Disc(x + 11 * u, y + 11 * u, 2.5 * u, c);
    Line(x + 7.3 * u, y + 12 * u, x + 7.3 * u, y + 3 * u, 1.4 * u, c);
    Line(x + 13.3 * u, y + 11 * u, x + 13.3 * u, y + 2 * u, 1.4 * u, c);
    Line(x + 7.3 * u, y + 3 * u, x + 13.3 * u, y + 2 * u, 2.2 * u, c);
  } else if (kind == "bird") {
    cairo_move_to(cr, x + 1 * u, y + 7 * u);
    cairo_curve_to(cr, x + 4 * u, y + 3 * u, x + 7 * u, y + 4 * u, cx, y + 8 * u);
    cairo_curve_to(cr, x + 9 * u, y + 4 * u, x + 12 * u, y + 3 * u, x + 15 * u, y + 7 * u);
    Set(cr, c);
    cairo_set_line_width(cr, 1.8 * u);
    cairo_stroke(cr);
  } else if (kind == "flag") {
    Line(x + 4 * u, y + 2 * u, x + 4 * u, y + 15 * u, 1.5 * u, dark);
    poly({{4.5, 2}, {14, 5}, {4.5, 8.5}}, c);
  } else if (kind == "cursor") {
    poly({{3, 1}, {13, 10}, {8.5, 10.5}, {11, 15}, {9, 16}, {6.5, 11.5}, {3, 14.5}}, c);
  } else if (kind == "gauge") {
    Round(x + 1 * u, y + 5 * u, 14 * u, 6 * u, 3 * u, dark);
    Round(x + 2 * u, y + 6 * u, 9 * u, 4 * u, 2 * u, c);
  } else if (kind == "tree") {
    Line(cx, y + 15 * u, cx, y + 8 * u, 2 * u, 0xFF7A5030);
    Disc(cx, y + 6.5 * u, 5.5 * u, c);
  } else if (kind == "flower") {
    Line(cx, y + 15 * u, cx, y + 8 * u, 1.4 * u, 0xFF3E8A30);
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * kPi / 5;
      Disc(cx + std::cos(a) * 3 * u, y + 6 * u + std::sin(a) * 3 * u, 2.2 * u, c);
    }
    Disc(cx, y + 6 * u, 1.6 * u, 0xFFFFE040);
  } else if (kind == "mail") {
    poly({{1.5, 4}, {14.5, 4}, {14.5, 13}, {1.5, 13}}, c);
    cairo_move_to(cr, x + 1.5 * u, y + 4 * u);
    cairo_line_to(cr, cx, y + 9.5 * u);
    cairo_line_to(cr, x + 14.5 * u, y + 4 * u);
    Set(cr, dark);
    cairo_stroke(cr);
  } else if (kind == "gift") {
    poly({{2, 6}, {14, 6}, {14, 14.5}, {2, 14.5}}, c);
    Box(x + 7 * u, y + 6 * u, 2 * u, 8.5 * u, 0xFFF8E060);
    Box(x + 2 * u, y + 8.5 * u, 12 * u, 1.8 * u, 0xFFF8E060);
    Disc(x + 6 * u, y + 4.5 * u, 2 * u, 0xFFF8E060);
    Disc(x + 10 * u, y + 4.5 * u, 2 * u, 0xFFF8E060);
  } else if (kind == "crown" || kind == "trophy") {
    if (kind == "crown") {
      poly({{2, 13}, {2, 5}, {5.5, 9}, {8, 3}, {10.5, 9}, {14, 5}, {14, 13}}, c);
    } else {
      poly({{4, 2}, {12, 2}, {11, 8}, {8, 10}, {5, 8}}, c);
      Box(x + 7 * u, y + 10 * u, 2 * u, 3 * u, dark);
      Box(x + 4.5 * u, y + 13 * u, 7 * u, 2 * u, dark);
    }
  } else if (kind == "camera") {
    poly({{1.5, 5}, {5, 5}, {6.5, 3}, {9.5, 3}, {11, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}, c);
    Disc(cx, y + 9.2 * u, 3 * u, dark);
    Disc(cx, y + 9.2 * u, 1.8 * u, 0xFF90C8F0);
  } else if (kind == "eye") {
    cairo_move_to(cr, x + 1 * u, cy);
    cairo_curve_to(cr, x + 5 * u, y + 3 * u, x + 11 * u, y + 3 * u, x + 15 * u, cy);
    cairo_curve_to(cr, x + 11 * u, y + 13 * u, x + 5 * u, y + 13 * u, x + 1 * u, cy);
    Set(cr, 0xFFFFFFFF);
    cairo_fill_preserve(cr);
    Set(cr, dark);
    cairo_stroke(cr);
    Disc(cx, cy, 2.5 * u, c);
  } else if (kind == "book") {
    poly({{2, 3}, {8, 4.5}, {8, 14}, {2, 12.5}}, c);
    poly({{14, 3}, {8, 4.5}, {8, 14}, {14, 12.5}}, Shade(c, 0.2));
  } else if (kind == "phone") {
    Round(x + 4.5 * u, y + 1 * u, 7 * u, 14 * u, 1.5 * u, dark);
    Box(x + 5.5 * u, y + 3 * u, 5 * u, 9 * u, c);
  } else if (kind == "zzz") {
    Set(cr, c);
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 8 * u);
    cairo_move_to(cr, x + 2 * u, y + 14 * u);
    cairo_show_text(cr, "Z");
    cairo_set_font_size(cr, 6 * u);
    cairo_move_to(cr, x + 8 * u, y + 8 * u);
    cairo_show_text(cr, "z");
  } else if (kind == "exclaim" || kind == "question") {
    Disc(cx, cy, 7 * u, c);
    Set(cr, 0xFFFFFFFF);
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11 * u);
    cairo_text_extents_t e;
    const char* t = kind == "exclaim" ? "!" : "?";
    cairo_text_extents(cr, t, &e);
    // Centres the ink and not the advance. The bearings are the offset from the text origin to the
    // ink's corner: with width 6, bearing 1 and cx = 8 the text starts at 4, and its ink covers 5
    // to 11.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, t);
  }
  cairo_restore(cr);
}

// The bar is a dark rim, a background one pixel further in, then the fill and a gloss on its upper
// part. A percentage outside 0 to 100 counts as the nearer end.
void Canvas::Gauge(double x, double y, double w, double h, Argb back, Argb fill, int32_t percent) {
  Round(x, y, w, h, h / 2, Shade(back, -0.4));
  Round(x + 1, y + 1, w - 2, h - 2, (h - 2) / 2, back);
  const double fw = (w - 2) * std::clamp(percent, 0, 100) / 100.0;
  // At 0 percent no fill is drawn at all. For a very narrow fill RoundPath cuts the radius to half
  // its width, so it stays within the bar; the gloss's width is held at 0 or more for the same
  // reason.
  if (fw > 0) {
    Round(x + 1, y + 1, fw, h - 2, (h - 2) / 2, fill);
    Round(x + 2, y + 1.5, std::max(0.0, fw - 2), (h - 2) * 0.35, (h - 2) * 0.2, 0x60FFFFFF);
  }
}

// (x, y) is the left end of the baseline, not a corner of the text. The letters are turned into a
// path so that one shape can be both outlined and filled.
void Canvas::Text(double x, double y, double size, Argb c, const std::string& utf8, bool bold, double outline,
                  Argb rim) {
  cairo_t* cr = impl_->cr;
  cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, utf8.c_str());
  if (outline > 0) {
    Set(cr, rim);
    // A stroke is centred on the letter's contour, so twice the width is needed for a rim of
    // `outline` pixels outside. The fill comes afterwards and covers the inner half; the other way
    // round, the rim would eat into the letters.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
  }
  Set(cr, c);
  cairo_fill(cr);
}

// Centres by the advance across and by the font's ascent and descent down, not by the ink, so
// different strings of one size share a baseline. In a box 20 high with ascent 14 and descent 4
// the baseline is at y + 15. Text wider than the box runs over equally on both sides.
void Canvas::CentredText(double x, double y, double w, double h, double size, Argb c, const std::string& utf8,
                         bool bold, double outline, Argb rim) {
  cairo_t* cr = impl_->cr;
  cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  cairo_font_extents_t f;
  cairo_font_extents(cr, &f);
  Text(x + (w - e.x_advance) / 2, y + (h + f.ascent - f.descent) / 2, size, c, utf8, bold, outline, rim);
}

// Lays the characters in a row of cells w wide, one each, starting at x. n counts characters and i
// counts bytes, so a character of several bytes still takes one cell.
void Canvas::Glyphs(double x, double y, double w, double h, double size, Argb c, const std::string& utf8, bool bold,
                    double outline, Argb rim, bool kept) {
  // Split into UTF-8 characters.
  std::size_t i = 0;
  int32_t n = 0;
  while (i < utf8.size()) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    // The first byte tells the length in UTF-8: below 0x80 one byte, then two, three or four, so
    // 0xE3 starts a character of three. The text is expected to be valid; a sequence cut off at
    // the end yields a shorter piece and ends the loop.
    const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    const std::string ch = utf8.substr(i, len);
    // An underscore draws nothing but still uses up its cell, which allows gaps in the row.
    if (ch == "_") {
    } else if (!kept) {
      CentredText(x + n * w, y, w, h, size, c, ch, bold, outline, rim);
    } else {
      // Kept glyphs never run into each other: one whose ink (with its rim)
      // is wider than the cell less a pixel, or higher than the cell, is
      // drawn smaller, its ink centred across the cell less its last column;
      // the others centred as they are.
      const double cx = x + n * w;
      cairo_t* cr = impl_->cr;
      cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL,
                             bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, size);
      cairo_text_extents_t e;
      cairo_text_extents(cr, ch.c_str(), &e);
      const double inkW = e.width + 2 * outline, inkH = e.height + 2 * outline;
      // The stricter of the two limits wins, and 1 means no change. With w = 12, ink 11 wide and a
      // rim of 1, the 13 pixels must go into 11, so the factor is 11 / 13, about 0.85.
      const double fit = std::min(inkW > w - 1 ? (w - 1) / inkW : 1.0, inkH > h ? h / inkH : 1.0);
      // The clip is what finally keeps a glyph in its cell, whatever the font's measures say.
      cairo_save(cr);
      cairo_rectangle(cr, cx, y, w, h);
      cairo_clip(cr);
      if (fit >= 1) {
        CentredText(cx, y, w, h, size, c, ch, bold, outline, rim);
      } else {
        const double s = size * fit;
        // Measured again at the smaller size, because hinted glyphs need not shrink in exact
        // proportion.
        cairo_set_font_size(cr, s);
        cairo_text_extents(cr, ch.c_str(), &e);
        cairo_font_extents_t f;
        cairo_font_extents(cr, &f);
        // On a whole pixel across, so the strokes stay crisp.
        Text(std::round(cx + (w - 1 - e.width) / 2 - e.x_bearing), y + (h + f.ascent - f.descent) / 2, s, c, ch, bold,
             outline, rim);
      }
      cairo_restore(cr);
    }
    i += len;
    ++n;
  }
}

// Paints a scene from back to front: sky and sea, sun or moon, clouds, sand, hills, houses,
// sparkles and gulls. Positions are shares of w and h, so it fits any size, and `night` changes
// colours and lights the houses' windows while the layout stays.
void Canvas::Island(double x, double y, double w, double h, bool night) {
  cairo_t* cr = impl_->cr;
  const double horizon = y + h * 0.55;
  Gradient(x, y, w, horizon - y, night ? 0xFF101838 : 0xFF6AB8F0, night ? 0xFF38406A : 0xFFCDEBFA);
  Gradient(x, horizon, w, y + h - horizon, night ? 0xFF183050 : 0xFF3A9AD8, night ? 0xFF0E2038 : 0xFF1E6AA8);
  // The sun (or moon) and soft clouds.
  Disc(x + w * 0.78, y + h * 0.18, h * 0.07, night ? 0xFFF4F0D0 : 0xFFFFF4C0);
  for (int i = 0; i < 3; ++i) {
    const double cx = x + w * (0.15 + 0.3 * i), cy = y + h * (0.12 + 0.06 * (i % 2));
    const Argb cc = night ? 0x60A0A8C0 : 0xE0FFFFFF;
    Disc(cx, cy, h * 0.04, cc);
    Disc(cx + h * 0.05, cy - h * 0.02, h * 0.05, cc);
    Disc(cx + h * 0.1, cy, h * 0.035, cc);
  }
  // The island: sand, then two green hills.
  const double ix = x + w * 0.18, iw = w * 0.64;
  cairo_save(cr);
  cairo_translate(cr, ix + iw / 2, horizon + h * 0.06);
  cairo_scale(cr, iw / 2, h * 0.07);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  Set(cr, night ? 0xFF8A8060 : 0xFFF0DCA0);
  cairo_fill(cr);
  // Half an ellipse with its flat side down: the upper half of a unit circle, stretched to rw by
  // rh. The path is closed and filled after the transform is put back.
  auto hill = [&](double cx, double rw, double rh, Argb c) {
    cairo_save(cr);
    cairo_translate(cr, cx, horizon + h * 0.05);
    cairo_scale(cr, rw, rh);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    Set(cr, c);
    cairo_fill(cr);
  };
  hill(ix + iw * 0.35, iw * 0.33, h * 0.2, night ? 0xFF2A4A30 : 0xFF4E9E44);
  hill(ix + iw * 0.68, iw * 0.26, h * 0.14, night ? 0xFF30583A : 0xFF6CBF4A);
  // Little houses with red and blue roofs along the shore.
  for (int i = 0; i < 5; ++i) {
    const double hx = ix + iw * (0.2 + i * 0.13), hy = horizon + h * 0.02 - (i % 2) * h * 0.025;
    const double s = h * 0.035;
    Box(hx, hy - s, s * 1.4, s, night ? 0xFF8A8478 : 0xFFF8F0E0);
    if (night) Box(hx + s * 0.4, hy - s * 0.7, s * 0.4, s * 0.4, 0xFFFFE27A);
    cairo_move_to(cr, hx - s * 0.2, hy - s);
    cairo_line_to(cr, hx + s * 0.7, hy - s * 1.7);
    cairo_line_to(cr, hx + s * 1.6, hy - s);
    cairo_close_path(cr);
    Set(cr, i % 2 ? 0xFF3A70C0 : 0xFFD84838);
    cairo_fill(cr);
  }
  // Sparkles on the water and gulls.
  for (int i = 0; i < 18; ++i) {
    // Dividing by 1000 turns the hash into a share of the width, so the sparkles keep their
    // pattern when the picture is larger or smaller.
    const double sx = x + (Hash(i * 3 + 1) % 1000) / 1000.0 * w,
                 sy = horizon + h * 0.12 + (Hash(i * 5 + 2) % 1000) / 1000.0 * (h * 0.4);
    Line(sx, sy, sx + w * 0.02, sy, 1.2, night ? 0x60A0C0E0 : 0xA0FFFFFF);
  }
  for (int i = 0; i < 3; ++i) {
    Icon(x + w * (0.25 + i * 0.12), y + h * (0.25 + (i % 2) * 0.06), h * 0.06, "bird", night ? 0xFFC0C8D8 : 0xFFFFFFFF);
  }
}

// Draws a vector picture into the box w by h at (x, y). Failing to read it and failing to draw it
// both throw a runtime_error with the file's name and the library's reason.
void Canvas::Svg(double x, double y, double w, double h, const std::filesystem::path& file) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) {
    // The message belongs to the error object, so it is copied before that is freed. The pointer
    // is tested in case no error was filled in.
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("cannot read the SVG picture " + file.string() + ": " + message);
  }
  RsvgRectangle box{x, y, w, h};
  const bool ok = rsvg_handle_render_document(handle, impl_->cr, &box, &error);
  // Released before the result is looked at, so both the good and the failing path give it back;
  // the error is a separate object and remains usable.
  g_object_unref(handle);
  if (!ok) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("cannot draw the SVG picture " + file.string() + ": " + message);
  }
}

// Decodes from memory and copies the picture onto a new canvas. Bytes that are not a PNG throw a
// runtime_error; sides beyond the constructor's limit throw its invalid_argument instead.
Canvas Canvas::FromPng(const std::vector<uint8_t>& png) {
  struct Reader {
    const std::vector<uint8_t>* bytes;
    std::size_t at;
  } reader{&png, 0};
  auto read = [](void* closure, unsigned char* data, unsigned int length) -> cairo_status_t {
    auto* r = static_cast<Reader*>(closure);
    // cairo expects exactly `length` bytes or an error, so a read past the end fails as a whole. A
    // cut-off file thus ends as "not a PNG picture".
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy(r->bytes->begin() + static_cast<std::ptrdiff_t>(r->at),
              r->bytes->begin() + static_cast<std::ptrdiff_t>(r->at + length), data);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* picture = cairo_image_surface_create_from_png_stream(read, &reader);
  // cairo reports failure through the status of a surface it returns and not through a null
  // pointer, and that surface has to be released as well.
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    throw std::runtime_error("not a PNG picture");
  }
  Canvas c(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
  // Painting onto a canvas instead of keeping the decoded surface gives the pixel format that
  // Pixel and Put need, whatever the file held.
  cairo_set_source_surface(c.impl_->cr, picture, 0, 0);
  cairo_paint(c.impl_->cr);
  cairo_surface_destroy(picture);
  return c;
}

// Copies the w by h part of `source` at (u, v) to (x, y), without scaling and blended over what is
// there. Parts reaching outside the source add nothing.
void Canvas::DrawPart(const Canvas& source, double u, double v, double w, double h, double x, double y) {
  cairo_t* cr = impl_->cr;
  cairo_surface_flush(source.impl_->surface);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Places the whole source so that its point (u, v) falls on (x, y), and the clip hides the rest:
  // with u = 32 and x = 100 its left edge is put at 68. Whole-number offsets keep the pixels
  // sharp.
  cairo_set_source_surface(cr, source.impl_->surface, x - u, y - v);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Encodes the canvas in memory: cairo hands over the file in pieces and the callback appends each
// to `out`, whose address travels as the closure.
std::vector<uint8_t> Canvas::Png() const {
  cairo_surface_flush(impl_->surface);
  std::vector<uint8_t> out;
  auto write = [](void* closure, const unsigned char* data, unsigned int length) -> cairo_status_t {
    auto* v = static_cast<std::vector<uint8_t>*>(closure);
    v->insert(v->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(impl_->surface, write, &out) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode a PNG picture");
  }
  return out;
}

// Writes the same picture straight to a file. A failure throws with the file's name, so a caller
// need not check a result.
void Canvas::Save(const std::filesystem::path& file) const {
  cairo_surface_flush(impl_->surface);
  if (cairo_surface_write_to_png(impl_->surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace ardel::tools::art
