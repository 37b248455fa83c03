// The library pack's pictures as the framework cuts them: each set's cells lie
// on their sheet and clear of every other set's (but for a picture two sets
// share whole), and each picture has the
// shape its drawer needs (a window skin whose nine parts join without a seam,
// a spinner whose dots fade behind the one that leads the turn, buttons with
// rounded corners whose pressed face is darker, pad glyphs that differ, the
// language names where the language list cuts them, a screen cursor that is
// a pointing hand and a help card that holds its text and pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sprites/SpriteScript.h"

using namespace ardel::tools::sprites;

namespace {

const SpritePack& Pack() {
  static const SpritePack pack = ReadDescription(std::filesystem::path(ARDEL_ARDELLIB_SOURCE));
  return pack;
}

const Sheet& SheetOf(int32_t picture) { return Pack().sheets.at(picture).sheet; }

struct Cell {
  int32_t picture, u, v, w, h;
};

std::vector<Cell> CellsOf(int32_t set) {
  std::vector<Cell> cells;
  for (const SebLayer& layer : Pack().sebs.at(set).seb.layers) {
    for (const SebKey& k : layer.keys) {
      if (k.tex >= 0) cells.push_back({k.tex, k.u, k.v, k.w, k.h});
    }
  }
  return cells;
}

// Two cells that cut the same rectangle share one picture on purpose.
bool Overlap(const Cell& a, const Cell& b) {
  if (a.picture == b.picture && a.u == b.u && a.v == b.v && a.w == b.w && a.h == b.h) return false;
  return a.picture == b.picture && a.u < b.u + b.w && b.u < a.u + a.w && a.v < b.v + b.h && b.v < a.v + a.h;
}

uint32_t Alpha(uint32_t argb) { return argb >> 24; }

// Mean brightness of a cell's opaque pixels (0..765).
double Brightness(const Sheet& s, const Cell& c) {
  double sum = 0;
  int n = 0;
  for (int32_t y = c.v; y < c.v + c.h; ++y) {
    for (int32_t x = c.u; x < c.u + c.w; ++x) {
      const uint32_t p = s.Pixel(x, y);
      if (Alpha(p) < 0x80) continue;
      sum += (p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff);
      ++n;
    }
  }
  return n ? sum / n : 0;
}

// The sets redrawn here, by number: privacy, payment notice, connecting
// backdrop and spinner, window skin, emoji, the three pad glyph sheets and
// the screen cursor.
constexpr int32_t kRedrawn[] = {15, 16, 1, 2, 14, 20, 13, 19, 29, 10};

}  // namespace

TEST(LibraryPicturesTest, EachRedrawnSetsCellsLieOnItsSheetAndClearOfTheOtherSets) {
  for (int32_t set : kRedrawn) {
    for (const Cell& c : CellsOf(set)) {
      const Sheet& s = SheetOf(c.picture);
      EXPECT_TRUE(c.u >= 0 && c.v >= 0 && c.u + c.w <= s.Width() && c.v + c.h <= s.Height())
          << "set " << set << " cell " << c.u << "," << c.v;
      for (const auto& [other, named] : Pack().sebs) {
        if (other == set) continue;
        for (const Cell& d : CellsOf(other)) {
          EXPECT_FALSE(Overlap(c, d)) << "set " << set << " at " << c.u << "," << c.v << " overlaps set " << other
                                      << " at " << d.u << "," << d.v;
        }
      }
    }
  }
  // The two language names the language list cuts from picture 16.
  const Cell names[] = {{16, 104, 210, 152, 42}, {16, 104, 252, 152, 42}};
  for (const Cell& c : names) {
    EXPECT_LE(c.u + c.w, SheetOf(16).Width());
    EXPECT_LE(c.v + c.h, SheetOf(16).Height());
  }
}

// The window: the corners are cut round (their outer pixel is clear), each
// edge is the same along the way it is tiled, the middle is one colour, and
// where a corner meets an edge the pixels run on unchanged, so that a window
// of any size shows no seam. The title bar and the button bars are the same
// along their tiled middles and join their caps.
TEST(LibraryPicturesTest, TheWindowSkinsNineParts) {
  const SebFile& skin = Pack().sebs.at(14).seb;
  ASSERT_EQ(skin.frames, 4);
  ASSERT_GE(skin.layers.size(), 12u);
  auto key = [&](size_t layer, int32_t frame) -> const SebKey& {
    for (const SebKey& k : skin.layers.at(layer).keys) {
      if (k.frame == frame) return k;
    }
    throw std::out_of_range("no key");
  };
  const Sheet& s = SheetOf(key(0, 0).tex);
  const SebKey &tl = key(0, 0), &top = key(1, 0), &tr = key(2, 0), &left = key(3, 0), &mid = key(4, 0),
               &right = key(5, 0), &bl = key(6, 0), &bottom = key(7, 0), &br = key(8, 0);
  EXPECT_EQ(Alpha(s.Pixel(tl.u, tl.v)), 0u) << "top left corner is round";
  EXPECT_EQ(Alpha(s.Pixel(tr.u + tr.w - 1, tr.v)), 0u) << "top right";
  EXPECT_EQ(Alpha(s.Pixel(bl.u, bl.v + bl.h - 1)), 0u) << "bottom left";
  EXPECT_EQ(Alpha(s.Pixel(br.u + br.w - 1, br.v + br.h - 1)), 0u) << "bottom right";
  // Horizontal edges: every column alike, and alike to the corners' inner
  // columns; vertical edges: every row alike, and alike to the corners' rows.
  for (const auto& [edge, a, b] : {std::tuple{&top, &tl, &tr}, std::tuple{&bottom, &bl, &br}}) {
    for (int32_t y = 0; y < edge->h; ++y) {
      const uint32_t p = s.Pixel(edge->u, edge->v + y);
      for (int32_t x = 1; x < edge->w; ++x) ASSERT_EQ(s.Pixel(edge->u + x, edge->v + y), p) << "row " << y;
      EXPECT_EQ(s.Pixel(a->u + a->w - 1, a->v + y), p) << "corner to edge, row " << y;
      EXPECT_EQ(s.Pixel(b->u, b->v + y), p) << "edge to corner, row " << y;
    }
  }
  for (const auto& [edge, a, b] : {std::tuple{&left, &tl, &bl}, std::tuple{&right, &tr, &br}}) {
    for (int32_t x = 0; x < edge->w; ++x) {
      const uint32_t p = s.Pixel(edge->u + x, edge->v);
      for (int32_t y = 1; y < edge->h; ++y) ASSERT_EQ(s.Pixel(edge->u + x, edge->v + y), p) << "column " << x;
      EXPECT_EQ(s.Pixel(a->u + x, a->v + a->h - 1), p) << "corner to edge, column " << x;
      EXPECT_EQ(s.Pixel(b->u + x, b->v), p) << "edge to corner, column " << x;
    }
  }
  const uint32_t face = s.Pixel(mid.u, mid.v);
  EXPECT_GE(Alpha(face), 0xc0u) << "the face is solid enough to read on";
  for (int32_t y = 0; y < mid.h; ++y) {
    for (int32_t x = 0; x < mid.w; ++x) ASSERT_EQ(s.Pixel(mid.u + x, mid.v + y), face) << x << "," << y;
  }
  // Title bar (frame 0, layers 9-11) and the bars (frames 1-3, layers 0-2).
  const std::pair<size_t, int32_t> bars[] = {{9, 0}, {0, 1}, {0, 2}, {0, 3}};
  for (const auto& [head, frame] : bars) {
    const SebKey &cap = key(head, frame), &middle = key(head + 1, frame), &end = key(head + 2, frame);
    for (int32_t y = 0; y < middle.h; ++y) {
      const uint32_t p = s.Pixel(middle.u, middle.v + y);
      for (int32_t x = 1; x < middle.w; ++x) {
        ASSERT_EQ(s.Pixel(middle.u + x, middle.v + y), p) << "frame " << frame << " row " << y;
      }
      EXPECT_EQ(s.Pixel(cap.u + cap.w - 1, cap.v + y), p) << "frame " << frame << " left cap, row " << y;
      EXPECT_EQ(s.Pixel(end.u, end.v + y), p) << "frame " << frame << " right cap, row " << y;
    }
    EXPECT_EQ(Alpha(s.Pixel(cap.u, cap.v)), 0u) << "frame " << frame << ": a rounded cap";
  }
  // The plain bar carries dark words, the highlighted one light words.
  EXPECT_GT(Brightness(s, {0, key(1, 1).u, key(1, 1).v, key(1, 1).w, key(1, 1).h}), 600);
  EXPECT_LT(Brightness(s, {0, key(1, 2).u, key(1, 2).v, key(1, 2).w, key(1, 2).h}), 300);
}

// The spinner: twelve round dots 30 degrees apart on one circle about the
// draw point; the one at the top leads the turn (the framework turns it
// clockwise), and each dot behind it, counter-clockwise, is fainter. The
// backdrop is a round disc, the same mirrored and turned.
TEST(LibraryPicturesTest, TheSpinnersDotsFadeBehindTheLeadingOne) {
  const SebFile& anim = Pack().sebs.at(2).seb;
  ASSERT_EQ(anim.layers.size(), 12u);
  uint32_t last = 0x100;
  for (size_t k = 0; k < 12; ++k) {
    ASSERT_EQ(anim.layers[k].keys.size(), 1u);
    const SebKey& d = anim.layers[k].keys[0];
    const Sheet& s = SheetOf(d.tex);
    // The dot's brightest pixel and where the dot's middle lies.
    uint32_t peak = 0;
    double sx = 0, sy = 0;
    int n = 0;
    for (int32_t y = 0; y < d.h; ++y) {
      for (int32_t x = 0; x < d.w; ++x) {
        const uint32_t a = Alpha(s.Pixel(d.u + x, d.v + y));
        if (a == 0) continue;
        peak = std::max(peak, a);
        sx += x + 0.5, sy += y + 0.5, ++n;
      }
    }
    ASSERT_GT(n, 0) << "dot " << k;
    EXPECT_EQ(Alpha(s.Pixel(d.u, d.v)), 0u) << "dot " << k << " is round";
    EXPECT_LT(peak, last) << "dot " << k << " is fainter than the one ahead of it";
    last = peak;
    const double cx = d.x + sx / n, cy = d.y + sy / n;
    EXPECT_NEAR(std::hypot(cx, cy), 14.0, 1.0) << "dot " << k;
    const double clockwise = std::atan2(cx, -cy) * 180.0 / std::numbers::pi;
    double want = -30.0 * static_cast<double>(k);
    if (want < -180) want += 360;
    double off = std::fmod(clockwise - want + 540.0, 360.0) - 180.0;
    EXPECT_NEAR(off, 0.0, 5.0) << "dot " << k << " at " << clockwise << " degrees";
  }
  const SebKey& bg = Pack().sebs.at(1).seb.layers.at(0).keys.at(0);
  const Sheet& s = SheetOf(bg.tex);
  EXPECT_EQ(bg.x, -bg.w / 2);
  EXPECT_EQ(bg.y, -bg.h / 2);
  EXPECT_EQ(Alpha(s.Pixel(bg.u, bg.v)), 0u);
  EXPECT_GT(Alpha(s.Pixel(bg.u + bg.w / 2, bg.v + bg.h / 2)), 0x80u);
  for (int32_t y = 0; y < bg.h; ++y) {
    for (int32_t x = 0; x < bg.w; ++x) {
      const uint32_t p = s.Pixel(bg.u + x, bg.v + y);
      ASSERT_EQ(p, s.Pixel(bg.u + bg.w - 1 - x, bg.v + y)) << x << "," << y;
      ASSERT_EQ(p, s.Pixel(bg.u + y, bg.v + x)) << x << "," << y;
    }
  }
}

// The privacy button and the payment-notice buttons: rounded (a clear
// corner), a pale face for the dark words (the payment notice's are written
// over it), a darker face when pressed; the privacy button carries its word.
TEST(LibraryPicturesTest, ThePolicyButtonsAreRoundedWithADarkerPressedFace) {
  struct Case {
    int32_t set, normal, pressed;
  } cases[] = {{15, 0, 1}, {16, 0, 1}, {16, 2, 3}};
  for (const Case& c : cases) {
    const std::vector<SebKey>& keys = Pack().sebs.at(c.set).seb.layers.at(0).keys;
    const SebKey &n = keys.at(static_cast<size_t>(c.normal)), &p = keys.at(static_cast<size_t>(c.pressed));
    EXPECT_EQ(n.w, p.w) << c.set;
    EXPECT_EQ(n.h, p.h) << c.set;
    const Sheet& s = SheetOf(n.tex);
    for (const SebKey* k : {&n, &p}) {
      EXPECT_EQ(Alpha(s.Pixel(k->u, k->v)), 0u) << c.set << "/" << k->frame << ": rounded";
      EXPECT_EQ(Alpha(s.Pixel(k->u + k->w / 2, k->v + k->h / 2)), 0xffu) << c.set << "/" << k->frame;
    }
    const double bn = Brightness(s, {n.tex, n.u, n.v, n.w, n.h}), bp = Brightness(s, {p.tex, p.u, p.v, p.w, p.h});
    EXPECT_GT(bn, 600) << c.set << ": a pale face";
    EXPECT_LT(bp, bn - 20) << c.set << ": pressed is darker";
  }
  // The privacy button's word: a run of dark pixels across its middle.
  const SebKey& k = Pack().sebs.at(15).seb.layers.at(0).keys.at(0);
  const Sheet& s = SheetOf(k.tex);
  int dark = 0;
  for (int32_t y = k.v; y < k.v + k.h; ++y) {
    for (int32_t x = k.u + k.w / 4; x < k.u + k.w; ++x) {
      const uint32_t p = s.Pixel(x, y);
      dark += Alpha(p) == 0xff && (p >> 16 & 0xff) < 0x60 && (p & 0xff) < 0xa0;
    }
  }
  EXPECT_GT(dark, 100);
}

// Pad glyphs: every one of the 44 cells of each style holds a picture that
// stays inside its cell and differs from the other cells of its sheet but for
// the ones the sheet repeats (SL and SR twice, the cross-key and the sticks
// once among the single glyphs and once among the layer-1 ones); the three
// styles differ from each other.
TEST(LibraryPicturesTest, ThePadGlyphsAreDistinctPicturesInTheirCells) {
  std::vector<std::vector<uint32_t>> styles;
  for (int32_t set : {13, 19, 29}) {
    const std::vector<SebKey>& keys = Pack().sebs.at(set).seb.layers.at(0).keys;
    ASSERT_EQ(keys.size(), 44u) << set;
    const Sheet& s = SheetOf(keys[0].tex);
    std::vector<std::vector<uint32_t>> cells;
    for (const SebKey& k : keys) {
      std::vector<uint32_t> px;
      int solid = 0;
      for (int32_t y = 0; y < k.h; ++y) {
        for (int32_t x = 0; x < k.w; ++x) {
          px.push_back(s.Pixel(k.u + x, k.v + y));
          solid += Alpha(px.back()) == 0xff;
        }
      }
      for (int32_t i = 0; i < k.w; ++i) {
        EXPECT_EQ(Alpha(s.Pixel(k.u + i, k.v)), 0u) << set << "/" << k.frame << ": clear of the cell's top";
        EXPECT_EQ(Alpha(s.Pixel(k.u, k.v + i)), 0u) << set << "/" << k.frame << ": clear of the cell's left";
      }
      EXPECT_GT(solid, 150) << set << "/" << k.frame;
      cells.push_back(std::move(px));
    }
    const std::set<std::pair<size_t, size_t>> repeats = {{24, 26}, {25, 27}, {28, 32}, {29, 36}, {30, 40}};
    for (size_t a = 0; a < cells.size(); ++a) {
      for (size_t b = a + 1; b < cells.size(); ++b) {
        if (repeats.count({a, b})) continue;
        EXPECT_NE(cells[a], cells[b]) << set << ": glyphs " << a << " and " << b << " are alike";
      }
    }
    styles.push_back(cells[0]);
  }
  EXPECT_NE(styles[0], styles[1]);
  EXPECT_NE(styles[1], styles[2]);
}

// The language names: each of the two pieces the language list cuts holds
// dark letters ringed in white, and nothing of the name is cut off at its
// piece's edges.
TEST(LibraryPicturesTest, TheLanguageNamesLieWhereTheListCutsThem) {
  const Sheet& s = SheetOf(16);
  for (int32_t v : {210, 252}) {
    int dark = 0, white = 0;
    for (int32_t y = v; y < v + 42; ++y) {
      for (int32_t x = 104; x < 256; ++x) {
        const uint32_t p = s.Pixel(x, y);
        dark += p == 0xff2c150au;
        white += p == 0xffffffffu;
      }
    }
    EXPECT_GT(dark, 200) << v;
    EXPECT_GT(white, 200) << v;
    for (int32_t x = 104; x < 256; ++x) {
      EXPECT_EQ(Alpha(s.Pixel(x, v)), 0u) << v << ": the top row is clear";
      EXPECT_EQ(Alpha(s.Pixel(x, v + 41)), 0u) << v << ": the bottom row is clear";
    }
  }
}

// The emoji sheet: a yellow face and a pink heart, each round inside its
// 32 x 32 cell.
TEST(LibraryPicturesTest, TheEmojiAreAFaceAndAHeart) {
  const std::vector<SebKey>& keys = Pack().sebs.at(20).seb.layers.at(0).keys;
  ASSERT_EQ(keys.size(), 2u);
  const Sheet& s = SheetOf(keys[0].tex);
  const uint32_t colours[] = {0xffffd040u, 0xffff5078u};
  for (size_t i = 0; i < 2; ++i) {
    const SebKey& k = keys[i];
    int hue = 0, other = 0;
    for (int32_t y = k.v; y < k.v + k.h; ++y) {
      for (int32_t x = k.u; x < k.u + k.w; ++x) {
        hue += s.Pixel(x, y) == colours[i];
        other += Alpha(s.Pixel(x, y)) != 0 && s.Pixel(x, y) != colours[i];
      }
    }
    EXPECT_GT(hue, 300) << i;
    EXPECT_GT(other, 10) << i << ": its features";
    EXPECT_EQ(Alpha(s.Pixel(k.u, k.v)), 0u) << i;
    EXPECT_EQ(Alpha(s.Pixel(k.u + k.w - 1, k.v + k.h - 1)), 0u) << i;
  }
  // The heart's point is at its bottom middle, its two lobes at the top.
  const SebKey& h = keys[1];
  EXPECT_EQ(s.Pixel(h.u + 15, h.v + 26), colours[1]);
  EXPECT_EQ(Alpha(s.Pixel(h.u + 4, h.v + 26)), 0u);
  EXPECT_EQ(Alpha(s.Pixel(h.u + 16, h.v + 3)), 0u) << "the notch between the lobes";
}

// The screen cursor's set. Its window layer's frame 0 is the help card, its
// corner at the draw point, rounded, with the card's help text box (24, 16,
// 263 x 80) on a plain pale face inside it. The hand (two frames) has its
// fingertip at the draw point: nothing above the tip, a narrow finger under
// it and the wider hand below; drawn at half size at (100, 120) it lies on
// the card under the text. The mascot with each style's pad (two frames
// each) shows the round yellow face at (171, 102), on the card beside the
// hand and under the text; its frames and its two styles differ.
TEST(LibraryPicturesTest, TheScreenCursorIsAPointingHandAndItsCardHoldsTheHelp) {
  const SebFile& set = Pack().sebs.at(10).seb;
  ASSERT_EQ(set.frames, 2);
  ASSERT_EQ(set.layers.size(), 4u);
  auto key = [&](size_t layer, int32_t frame) -> const SebKey& {
    for (const SebKey& k : set.layers.at(layer).keys) {
      if (k.frame == frame) return k;
    }
    throw std::out_of_range("no key");
  };
  struct Box {
    int32_t x, y, w, h;
  };
  auto inside = [](const Box& a, const Box& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  };
  auto apart = [](const Box& a, const Box& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  };
  auto pixels = [](const SebKey& k) {
    std::vector<uint32_t> px;
    for (int32_t y = 0; y < k.h; ++y) {
      for (int32_t x = 0; x < k.w; ++x) px.push_back(SheetOf(k.tex).Pixel(k.u + x, k.v + y));
    }
    return px;
  };
  const SebKey& card = key(0, 0);
  const Sheet& s = SheetOf(card.tex);
  EXPECT_EQ(card.x, 0);
  EXPECT_EQ(card.y, 0);
  const Box cardBox{0, 0, card.w, card.h}, text{24, 16, 263, 80};
  ASSERT_TRUE(inside({text.x - 8, text.y - 8, text.w + 16, text.h + 16}, cardBox))
      << "the card is " << card.w << " x " << card.h;
  EXPECT_EQ(Alpha(s.Pixel(card.u, card.v)), 0u) << "a rounded card";
  for (int32_t y = text.y; y < text.y + text.h; ++y) {
    for (int32_t x = text.x; x < text.x + text.w; ++x) {
      const uint32_t p = s.Pixel(card.u + x, card.v + y);
      ASSERT_EQ(Alpha(p), 0xffu) << x << "," << y;
      ASSERT_GT((p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff), 660u) << "dark text reads at " << x << "," << y;
    }
  }
  Box handOnCard{};
  for (int32_t frame = 0; frame < 2; ++frame) {
    const SebKey& hand = key(1, frame);
    const Sheet& hs = SheetOf(hand.tex);
    const int32_t tipX = -hand.x, tipY = -hand.y;
    ASSERT_TRUE(tipX >= 0 && tipX < hand.w && tipY >= 0 && tipY < hand.h) << "frame " << frame;
    auto opaque = [&](int32_t x, int32_t y) { return Alpha(hs.Pixel(hand.u + x, hand.v + y)) >= 0x80; };
    auto width = [&](int32_t y) {
      int32_t n = 0;
      for (int32_t x = 0; x < hand.w; ++x) n += opaque(x, y) ? 1 : 0;
      return n;
    };
    if (frame == 0) {
      EXPECT_TRUE(opaque(tipX, tipY) || opaque(tipX, tipY + 1)) << "the tip is at the point";
      for (int32_t y = 0; y < tipY; ++y) EXPECT_EQ(width(y), 0) << "above the tip, row " << y;
      EXPECT_LE(width(tipY + 4), 10) << "a finger under the tip";
      EXPECT_GE(width(tipY + 22), 18) << "the hand below it";
    }
    int32_t skin = 0;
    for (uint32_t p : pixels(hand)) skin += Alpha(p) == 0xff && (p >> 16 & 0xff) > 200 && (p & 0xff) < 190;
    EXPECT_GT(skin, 200) << "frame " << frame << ": a hand's skin";
    const Box half{100 + hand.x / 2, 120 + hand.y / 2, (hand.w + 1) / 2, (hand.h + 1) / 2};
    EXPECT_TRUE(inside(half, cardBox)) << "frame " << frame;
    EXPECT_TRUE(apart(half, text)) << "frame " << frame;
    if (frame == 0) handOnCard = half;
  }
  EXPECT_NE(pixels(key(1, 0)), pixels(key(1, 1))) << "the hand taps";
  std::vector<std::vector<uint32_t>> styles;
  for (size_t layer : {2u, 3u}) {
    for (int32_t frame = 0; frame < 2; ++frame) {
      const SebKey& m = key(layer, frame);
      const Box at{171 + m.x, 102 + m.y, m.w, m.h};
      EXPECT_TRUE(inside(at, cardBox)) << layer << "/" << frame;
      EXPECT_TRUE(apart(at, text)) << layer << "/" << frame;
      EXPECT_TRUE(apart(at, handOnCard)) << layer << "/" << frame;
      int32_t face = 0;
      for (uint32_t p : pixels(m)) face += p == 0xffffd860u;
      EXPECT_GT(face, 500) << layer << "/" << frame << ": the mascot's face";
    }
    EXPECT_NE(pixels(key(layer, 0)), pixels(key(layer, 1))) << layer << ": the frames differ";
    styles.push_back(pixels(key(layer, 0)));
  }
  EXPECT_NE(styles[0], styles[1]) << "the two pad styles";
}
