// Reading art descriptions and writing the pack folder.
#include "tools/art/ArtScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ardel::tools::art {

namespace {

using sprites::SebFile;
using sprites::SebKey;
using sprites::SebLayer;

// One line of the description, split into words, with typed access to its values. Word 0 is the
// operation, so values count from 1. There must be at least one word, since the failure messages
// quote word 0; ReadArt skips lines without words before it builds a Line. Int, Num, Color and
// Bold check a value at the moment it is asked for and end in Fail if it does not fit.
class Line {
 public:
  Line(const std::string& source, int32_t line, std::vector<std::string> words)
      : source_(source), line_(line), words_(std::move(words)) {}
  // Throws with the text "source:line: message", for example "a.txt:12: missing text". It never
  // returns, so callers use it as a guard without an else, and Anchor needs no return after its
  // last case.
  [[noreturn]] void Fail(const std::string& message) const {
    throw std::runtime_error(source_ + ":" + std::to_string(line_) + ": " + message);
  }
  std::size_t Count() const { return words_.size(); }
  // The bounds count the operation word too: Need(4, 5) for "pic" means three values and an
  // optional fourth.
  void Need(std::size_t least, std::size_t most) const {
    if (words_.size() < least || words_.size() > most) Fail("wrong number of values for \"" + words_[0] + "\"");
  }
  const std::string& Word(std::size_t i) const {
    if (i >= words_.size()) Fail("missing value " + std::to_string(i) + " of \"" + words_[0] + "\"");
    return words_[i];
  }
  // Takes a whole decimal number. stol stops at the first character it cannot use, so comparing
  // `used` with the word's length is what turns down "12x" or "3.5". The range also keeps a
  // product of two values, such as columns times width in "cells", within 32 bits.
  int32_t Int(std::size_t i) const {
    const std::string& w = Word(i);
    std::size_t used = 0;
    long v = 0;
    try {
      v = std::stol(w, &used, 10);
    } catch (const std::exception&) {
      Fail("not a number: " + w);
    }
    if (used != w.size() || v < -32768 || v > 32767) Fail("not a number in range: " + w);
    return static_cast<int32_t>(v);
  }
  // The same whole-word rule as Int, but fractions such as 1.5 pass and the limit is 10000 either
  // way.
  double Num(std::size_t i) const {
    const std::string& w = Word(i);
    std::size_t used = 0;
    double v = 0;
    try {
      v = std::stod(w, &used);
    } catch (const std::exception&) {
      Fail("not a number: " + w);
    }
    if (used != w.size() || v < -10000 || v > 10000) Fail("not a number in range: " + w);
    return v;
  }
  // Exactly eight hex digits with alpha first: "80FF0000" gives 0x80FF0000, a half-opaque red. The
  // check comes before stoul because stoul alone would also take a sign, a 0x prefix or fewer
  // digits; after it the value fits 32 bits.
  Argb Color(std::size_t i) const {
    const std::string& w = Word(i);
    if (w.size() != 8 || w.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      Fail("not a colour AARRGGBB: " + w);
    }
    return static_cast<Argb>(std::stoul(w, nullptr, 16));
  }
  // A misspelt weight stops the read instead of counting as normal.
  bool Bold(std::size_t i) const {
    if (Word(i) != "normal" && Word(i) != "bold") Fail("weight must be normal or bold: " + Word(i));
    return Word(i) == "bold";
  }
  // Splitting has already dropped the original spacing, so words are joined by single spaces: "A
  // B" in a description comes out as "A B".
  std::string Rest(std::size_t from) const {
    if (from >= words_.size()) Fail("missing text");
    std::string out;
    for (std::size_t i = from; i < words_.size(); ++i) out += (i > from ? " " : "") + words_[i];
    return out;
  }
  // The optional trailing name at `i` (empty when absent).
  std::string Name(std::size_t i) const { return i < words_.size() ? words_[i] : std::string(); }

 private:
  // Refers to the string handed to ReadArt, so a Line must not outlive that call.
  const std::string& source_;
  int32_t line_;
  std::vector<std::string> words_;
};

// The offset that places a w x h picture at the draw point by the anchor.
std::pair<int32_t, int32_t> Anchor(const Line& r, const std::string& anchor, int32_t w, int32_t h) {
  // The division truncates toward zero: a width of 5 gives -2, not -3.
  if (anchor == "bottom") return {-w / 2, -h};
  if (anchor == "centre") return {-w / 2, -h / 2};
  if (anchor == "topleft") return {0, 0};
  r.Fail("anchor must be bottom, centre or topleft: " + anchor);
}

}  // namespace

// Each column of the atlas gives one point, so the count in the first line equals the width. With
// width 4, usedW 1 and usedH 2, columns 0 and 1 stand at 3 and the others at 0; the lines are then
// 4, "2,0", "3,0", "0,3", "1,3" and a closing 0 for no regions.
std::string AtlasHint(const ArtPack::Atlas& atlas) {
  // Columns over the used corner stand one pixel of margin below it; the
  // points go in the atlas's own order (100 x Y + X ascending).
  const int32_t w = atlas.canvas->Width();
  std::vector<std::pair<int32_t, int32_t>> points;
  // The `<=` raises column usedW as well, a column of margin to the right of the used corner. With
  // usedW 0 nothing is raised, whatever usedH is.
  for (int32_t x = 0; x < w; ++x) points.emplace_back(x, atlas.usedW > 0 && x <= atlas.usedW ? atlas.usedH + 1 : 0);
  // In a wide atlas this differs from sorting by Y first: with usedH 0, the point 0,1 weighs 100
  // and goes before 150,0. Points of equal weight, such as 0,1 and 100,0, keep their column order
  // because the sort is stable.
  std::stable_sort(points.begin(), points.end(),
                   [](const auto& a, const auto& b) { return (a.second - b.second) * 100 + (a.first - b.first) < 0; });
  std::string out = std::to_string(w);
  for (const auto& [x, y] : points) out += "\n" + std::to_string(x) + "," + std::to_string(y);
  return out + "\n0";
}

// Each line is checked and applied to the pack at once. Some operations open a picture or a sprite
// set that the following lines fill; others build complete sets by themselves. The first mistake
// throws and the partly built pack is dropped. Positions are compared with the pack's size only
// after the last line.
ArtPack ReadArt(std::istream& in, const std::string& source, const std::filesystem::path& folder) {
  ArtPack pack;
  // What the following lines add to. At most one of canvas and seb is set, and layer only together
  // with seb. The pointers hold because canvases live on the heap and map entries do not move;
  // layer is renewed by each "layer" line, since a growing vector may move its elements.
  Canvas* canvas = nullptr;
  SebFile* seb = nullptr;
  SebLayer* layer = nullptr;
  std::string text;
  int32_t number = 0;
  // Also serves as the check that a picture exists, and some callers drop the result. Only earlier
  // lines have been read at this point, so a picture must be described before the sets that use
  // it.
  auto pictureSize = [&](const Line& r, int32_t pic) -> std::pair<int32_t, int32_t> {
    auto it = pack.pictures.find(pic);
    if (it == pack.pictures.end()) r.Fail("picture " + std::to_string(pic) + " is not described above");
    return {it->second.canvas->Width(), it->second.canvas->Height()};
  };
  // Claims a free position and closes whatever was open. Only "seb" keeps the returned reference
  // for later lines; after "sprite", "cells" and the other ready-made sets nothing is open, so a
  // "layer" or a shape line right after them fails.
  auto newSprite = [&](const Line& r, int32_t pos, int32_t frames, const std::string& name) -> SebFile& {
    if (pos < 0 || pack.sprites.count(pos)) r.Fail("sprite set " + std::to_string(pos) + " used twice or negative");
    if (frames < 1) r.Fail("a sprite set needs frames");
    canvas = nullptr, layer = nullptr, seb = nullptr;
    return pack.sprites.emplace(pos, ArtPack::Sprite{name, SebFile{frames, {}}}).first->second.seb;
  };
  while (std::getline(in, text)) {
    ++number;
    // A # starts a comment anywhere in a line, even within the words of "text" or "glyphs", so
    // drawn text cannot contain one.
    if (const std::size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream split(text);
    std::vector<std::string> words;
    for (std::string w; split >> w;) words.push_back(w);
    if (words.empty()) continue;
    // The words are copied, not moved, because `op` below refers into this vector.
    const Line r(source, number, words);
    const std::string& op = words[0];
    // Shared by "key", "none", "rect" and "strip". The ready-made sets fill their layers directly,
    // as their own loops count the frames up from 0.
    auto addKey = [&](const SebKey& k) {
      if (!layer) r.Fail("\"" + op + "\" outside a layer");
      if (k.frame < 0 || k.frame >= seb->frames) r.Fail("frame outside the sprite set");
      // Strictly rising frames rule out two keys for one frame in a layer. Gaps are allowed: 0, 3,
      // 7 passes in a set of 8 frames.
      if (!layer->keys.empty() && layer->keys.back().frame >= k.frame) r.Fail("frames of a layer must rise");
      // "none" and "rect" use -1 and -2 in place of a picture, so there is no entry to look up for
      // them.
      if (k.tex >= 0) pictureSize(r, k.tex);
      layer->keys.push_back(k);
    };
    if (op == "pack") {
      r.Need(4, 4);
      // The name doubles as the sign that the pack line was read. That works because a split word
      // is never empty.
      if (!pack.name.empty()) r.Fail("a description names one pack");
      pack.name = r.Word(1);
      pack.pictureCount = r.Int(2), pack.spriteCount = r.Int(3);
      if (pack.pictureCount < 0 || pack.spriteCount < 0) r.Fail("negative pack size");
      continue;
    }
    if (pack.name.empty()) r.Fail("the description must start with \"pack\"");
    if (op == "pic") {
      r.Need(4, 5);
      const int32_t pos = r.Int(1);
      if (pos < 0 || pack.pictures.count(pos)) r.Fail("picture " + std::to_string(pos) + " used twice or negative");
      // Only std::invalid_argument gets the line number added here; failures from Int are
      // std::runtime_error, already carry it and pass through.
      try {
        auto c = std::make_unique<Canvas>(r.Int(2), r.Int(3));
        // Taken before the move below: the canvas keeps its address when the map takes over
        // ownership.
        canvas = c.get();
        pack.pictures.emplace(pos, ArtPack::Picture{r.Name(4), std::move(c)});
      } catch (const std::invalid_argument& e) {
        r.Fail(e.what());
      }
      seb = nullptr, layer = nullptr;
    } else if (op == "atlas") {
      r.Need(6, 6);
      const int32_t n = r.Int(1), w = r.Int(2), h = r.Int(3), usedW = r.Int(4), usedH = r.Int(5);
      if (n < 0 || pack.atlases.count(n)) r.Fail("atlas " + std::to_string(n) + " used twice or negative");
      // `w & (w - 1)` clears the lowest set bit, so it is 0 only for a power of two: 256 & 255 is
      // 0, while 96 & 95 is 64.
      if (w < 1 || (w & (w - 1)) || h < 1 || (h & (h - 1))) r.Fail("an atlas is a power of two wide and high");
      // The used corner must end before the last column and row, because AtlasHint raises column
      // usedW itself and adds 1 to usedH. A 256 wide atlas thus takes a usedW of up to 255.
      if (usedW < 0 || usedH < 0 || usedW >= w || usedH >= h) r.Fail("the used corner lies outside the atlas");
      auto c = std::make_unique<Canvas>(w, h);
      canvas = c.get();
      pack.atlases.emplace(n, ArtPack::Atlas{std::move(c), usedW, usedH});
      seb = nullptr, layer = nullptr;
    } else if (op == "seb") {
      r.Need(3, 4);
      seb = &newSprite(r, r.Int(1), r.Int(2), r.Name(3));
    } else if (op == "layer") {
      r.Need(1, 1);
      if (!seb) r.Fail("\"layer\" outside a sprite set");
      seb->layers.emplace_back();
      layer = &seb->layers.back();
    } else if (op == "key") {
      r.Need(9, 9);
      addKey(SebKey{.frame = r.Int(1),
                    .tex = r.Int(2),
                    .u = r.Int(3),
                    .v = r.Int(4),
                    .w = r.Int(5),
                    .h = r.Int(6),
                    .x = r.Int(7),
                    .y = r.Int(8)});
    } else if (op == "none") {
      r.Need(2, 2);
      addKey(SebKey{.frame = r.Int(1), .tex = -1});
    } else if (op == "rect") {
      r.Need(7, 7);
      addKey(SebKey{.frame = r.Int(1),
                    .tex = -2,
                    .w = r.Int(2),
                    .h = r.Int(3),
                    .x = r.Int(4),
                    .y = r.Int(5),
                    .argb = r.Color(6)});
    } else if (op == "strip") {
      r.Need(11, 11);
      const int32_t first = r.Int(1), count = r.Int(2), columns = r.Int(8);
      if (count < 1 || columns < 1) r.Fail("a strip needs a count and columns");
      // Cells run left to right, then down. With first frame 2, count 3, 2 columns, 16 x 20 cells
      // and u = v = 0, frame 2 reads at (0, 0), frame 3 at (16, 0) and frame 4 at (0, 20). addKey
      // fails as soon as a frame passes the end of the set.
      for (int32_t i = 0; i < count; ++i) {
        addKey(SebKey{.frame = first + i,
                      .tex = r.Int(3),
                      .u = r.Int(4) + (i % columns) * r.Int(6),
                      .v = r.Int(5) + (i / columns) * r.Int(7),
                      .w = r.Int(6),
                      .h = r.Int(7),
                      .x = r.Int(9),
                      .y = r.Int(10)});
      }
    } else if (op == "sprite") {
      r.Need(4, 5);
      const int32_t pic = r.Int(2);
      auto [w, h] = pictureSize(r, pic);
      auto [x, y] = Anchor(r, r.Word(3), w, h);
      SebFile& s = newSprite(r, r.Int(1), 1, r.Name(4));
      s.layers.push_back(SebLayer{{SebKey{.frame = 0, .tex = pic, .u = 0, .v = 0, .w = w, .h = h, .x = x, .y = y}}});
    } else if (op == "cells") {
      r.Need(8, 9);
      const int32_t pic = r.Int(2), w = r.Int(3), h = r.Int(4), count = r.Int(5), columns = r.Int(6);
      auto [pw, ph] = pictureSize(r, pic);
      if (w < 1 || h < 1 || count < 1 || columns < 1) r.Fail("cells need a size, a count and columns");
      // The row count is rounded up: 5 cells in 2 columns need (5 + 2 - 1) / 2 = 3 rows. The width
      // is checked for all columns, even if count fills only part of the first row.
      if (columns * w > pw || ((count + columns - 1) / columns) * h > ph) r.Fail("cells outside the picture");
      auto [x, y] = Anchor(r, r.Word(7), w, h);
      SebFile& s = newSprite(r, r.Int(1), count, r.Name(8));
      SebLayer l;
      for (int32_t i = 0; i < count; ++i) {
        l.keys.push_back(SebKey{
            .frame = i, .tex = pic, .u = (i % columns) * w, .v = (i / columns) * h, .w = w, .h = h, .x = x, .y = y});
      }
      s.layers.push_back(std::move(l));
    } else if (op == "ground") {
      r.Need(3, 4);
      const int32_t pic = r.Int(2);
      auto [pw, ph] = pictureSize(r, pic);
      if (pw < 5 * kTileW || ph < kTileH + 4 * kLayerH) r.Fail("a ground picture needs five tiles");
      SebFile& s = newSprite(r, r.Int(1), 1, r.Name(3));
      // Layer k is the tile raised by k heights. Its cell starts kLayerH higher for each step and
      // is taller by the same amount, so v + h stays 4 * kLayerH + kTileH and all five share one
      // lower edge. This has to match where "tiles" draws them.
      for (int32_t k = 0; k < 5; ++k) {
        const int32_t h = kTileH + k * kLayerH;
        s.layers.push_back(SebLayer{{SebKey{.frame = 0,
                                            .tex = pic,
                                            .u = k * kTileW,
                                            .v = 4 * kLayerH - k * kLayerH,
                                            .w = kTileW,
                                            .h = h,
                                            .x = -kTileW / 2,
                                            .y = -h}}});
      }
    } else if (op == "seaseb") {
      r.Need(3, 4);
      const int32_t pic = r.Int(2);
      auto [pw, ph] = pictureSize(r, pic);
      if (pw < 9 * kTileW || ph < 4 * kTileH) r.Fail("a sea picture needs nine parts of four phases");
      SebFile& s = newSprite(r, r.Int(1), 4, r.Name(3));
      // The part picks the layer and the picture's column, the phase picks the frame and the row,
      // which is the grid "sea" draws.
      for (int32_t part = 0; part < 9; ++part) {
        SebLayer l;
        for (int32_t f = 0; f < 4; ++f) {
          l.keys.push_back(SebKey{.frame = f,
                                  .tex = pic,
                                  .u = part * kTileW,
                                  .v = f * kTileH,
                                  .w = kTileW,
                                  .h = kTileH,
                                  .x = -kTileW / 2,
                                  .y = -kTileH});
        }
        s.layers.push_back(std::move(l));
      }
    } else if (op == "motion") {
      r.Need(4, 6);
      const int32_t pos = r.Int(1), frames = r.Int(2);
      std::vector<int32_t> poses;
      std::istringstream list(r.Word(3));
      for (std::string p; std::getline(list, p, ',');) {
        const int32_t v = std::atoi(p.c_str());
        // The bound keeps the column taken from a pose within the kPoses columns of a sheet. An
        // empty item, as in "1,,2", fails too.
        if (p.empty() || p.find_first_not_of("0123456789") != std::string::npos || v >= kPoses) {
          r.Fail("poses are numbers 0.." + std::to_string(kPoses - 1) + " separated by commas");
        }
        poses.push_back(v);
      }
      // The key loop below indexes poses by frame, so the two counts must agree.
      if (static_cast<int32_t>(poses.size()) != frames) r.Fail("a motion names one pose per frame");
      // "carry" in the first optional place is read as the flag and moves the name one word on.
      const bool carry = r.Name(4) == "carry";
      const std::string name = carry ? r.Name(5) : r.Name(4);
      // The part sheets the layers show unless the person's own pictures replace
      // them: the shadow and the resident man's adult body, arm and head.
      const int32_t parts[4] = {3, 24, 25, 23};
      // All four sheets must be described above the motion, even if a person's own pictures
      // replace them later.
      for (int32_t p : parts) pictureSize(r, p);
      // One motion takes positions pos to pos + 3, and each must be free. The direction picks the
      // sheet's row and the pose its column: at position 40 with poses 0,1,0,2 the sets are 40 to
      // 43, and frame 3 of each reads at u = 2 * kPersonW.
      for (int32_t dir = 0; dir < 4; ++dir) {
        SebFile& s = newSprite(r, pos + dir, frames, name);
        for (int32_t p : parts) {
          SebLayer l;
          for (int32_t f = 0; f < frames; ++f) {
            l.keys.push_back(SebKey{.frame = f,
                                    .tex = p,
                                    .u = poses[static_cast<std::size_t>(f)] * kPersonW,
                                    .v = dir * kPersonH,
                                    .w = kPersonW,
                                    .h = kPersonH,
                                    .x = -kPersonW / 2,
                                    .y = -kPersonFeet});
          }
          s.layers.push_back(std::move(l));
        }
        if (carry) {
          // The held thing's layer: a parcel in front of the chest.
          s.layers.push_back(
              SebLayer{{SebKey{.frame = 0, .tex = 617, .u = 0, .v = 0, .w = 16, .h = 16, .x = -8, .y = -30}}});
          // Called only for its existence check. Coming after the push does no harm, since a
          // failure discards the whole pack.
          pictureSize(r, 617);
        }
      }
    } else {
      // The remaining operations draw into the open picture. Without one, a misspelt word and a
      // shape in the wrong place end in the same message.
      if (!canvas) r.Fail("unknown or misplaced \"" + op + "\"");
      Canvas& c = *canvas;
      if (op == "box") {
        r.Need(6, 6);
        c.Box(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Color(5));
      } else if (op == "grad") {
        r.Need(7, 7);
        c.Gradient(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Color(5), r.Color(6));
      } else if (op == "round") {
        r.Need(7, 7);
        c.Round(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Num(5), r.Color(6));
      } else if (op == "disc") {
        r.Need(5, 5);
        c.Disc(r.Num(1), r.Num(2), r.Num(3), r.Color(4));
      } else if (op == "ring") {
        r.Need(6, 6);
        c.Ring(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Color(5));
      } else if (op == "line") {
        r.Need(7, 7);
        c.Line(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Num(5), r.Color(6));
      } else if (op == "tile") {
        r.Need(5, 7);
        if (!IsTileKind(r.Word(4))) r.Fail("unknown tile kind: " + r.Word(4));
        // The variant and the phase are optional and count as 0 when left out.
        c.Tile(r.Num(1), r.Num(2), r.Int(3), r.Word(4), r.Count() > 5 ? r.Int(5) : 0, r.Count() > 6 ? r.Int(6) : 0);
      } else if (op == "tiles") {
        r.Need(4, 4);
        if (!IsTileKind(r.Word(3))) r.Fail("unknown tile kind: " + r.Word(3));
        // Ground pictures are shared by every cell of their kind: a road's
        // continues on all four edges.
        const int32_t joins = r.Word(3) == "road" ? 15 : 0;
        for (int32_t k = 0; k < 5; ++k) {
          // Each further height moves one tile to the right and starts kLayerH higher, the layout
          // "ground" cuts its layers from.
          c.Tile(r.Num(1) + k * kTileW, r.Num(2) + 4 * kLayerH - k * kLayerH, k, r.Word(3), joins);
        }
      } else if (op == "sea") {
        r.Need(3, 3);
        // Part 0 open water, parts 1..7 shores (land beyond the edges of the
        // part's bits), part 8 the wave layer over raised sea.
        const int32_t shore[9] = {0, 1, 3, 2, 6, 4, 12, 8, 0};
        for (int32_t f = 0; f < 4; ++f) {
          for (int32_t part = 0; part < 9; ++part) {
            // The shore value is a set of edge bits: part 4 has 6, the edges 2 and 4 together. The
            // phase f selects both the row and the drawing.
            c.Tile(r.Num(1) + part * kTileW, r.Num(2) + f * kTileH, 0, part == 8 ? "select" : "sea", shore[part], f);
          }
        }
      } else if (op == "building") {
        r.Need(8, 10);
        if (!IsBuildingStyle(r.Word(7))) r.Fail("unknown building style: " + r.Word(7));
        bool night = false, inside = false;
        // Both flags are optional, but the order is fixed: "night inside" passes, while "inside
        // night" or a repeated word fails.
        for (std::size_t i = 8; i < r.Count(); ++i) {
          if (r.Word(i) == "night" && !night && !inside) {
            night = true;
          } else if (r.Word(i) == "inside" && !inside) {
            inside = true;
          } else {
            r.Fail("after the style come only night, then inside");
          }
        }
        c.Building(r.Num(1), r.Num(2), r.Int(3), r.Num(4), r.Color(5), r.Color(6), r.Word(7), night, inside);
      } else if (op == "scaffold") {
        r.Need(5, 5);
        c.Scaffold(r.Num(1), r.Num(2), r.Int(3), r.Int(4));
      } else if (op == "tree") {
        r.Need(5, 5);
        c.Tree(r.Num(1), r.Num(2), r.Num(3), r.Int(4));
      } else if (op == "flowers") {
        r.Need(5, 5);
        c.Flowers(r.Num(1), r.Num(2), r.Num(3), r.Color(4));
      } else if (op == "person") {
        r.Need(10, 17);
        const std::string part = r.Word(3);
        if (part != "shadow" && part != "body" && part != "arm" && part != "head" && part != "whole") {
          r.Fail("part must be shadow, body, arm, head or whole");
        }
        PersonLook look{.age = r.Int(4),
                        .gender = r.Int(5),
                        .skin = r.Color(6),
                        .hair = r.Color(7),
                        .top = r.Color(8),
                        .bottom = r.Color(9)};
        if (look.age < 0 || look.age > 2 || look.gender < 0 || look.gender > 1) r.Fail("age 0..2, gender 0..1");
        // Then, in any order: silhouette, glasses, small, hair1 .. hair4,
        // face1 .. face3, beard, a cut of clothes and a hat.
        static const std::vector<std::string> kOutfits = {"", "suit", "dress", "shorts", "stripes", "overalls"};
        static const std::vector<std::string> kHats = {"", "cap", "strawhat"};
        for (int32_t i = 10; i < static_cast<int32_t>(r.Count()); ++i) {
          const std::string w = r.Word(i);
          // The search skips the empty first entry, which stands for no choice, so the distance
          // from begin() is the number to store: "dress" gives 2, "cap" gives 1. If a word of the
          // same group comes twice, the later one wins.
          const auto outfit = std::find(kOutfits.begin() + 1, kOutfits.end(), w);
          const auto hat = std::find(kHats.begin() + 1, kHats.end(), w);
          if (outfit != kOutfits.end()) {
            look.outfit = static_cast<int32_t>(outfit - kOutfits.begin());
          } else if (hat != kHats.end()) {
            look.hat = static_cast<int32_t>(hat - kHats.begin());
          } else if (w.size() == 5 && w.compare(0, 4, "face") == 0 && w[4] >= '1' && w[4] <= '3') {
            // The digit is checked before the subtraction, so "face2" stores 2 and "face4" falls
            // through to the failure below.
            look.face = w[4] - '0';
          } else if (w == "beard") {
            if (look.gender != 0) r.Fail("a beard is a man's");
            look.beard = true;
          } else if (w == "silhouette") {
            look.silhouette = true;
          } else if (w == "glasses") {
            look.glasses = true;
          } else if (w == "small") {
            look.small = true;
          } else if (w.size() == 5 && w.compare(0, 4, "hair") == 0 && w[4] >= '1' && w[4] <= '4') {
            look.hairStyle = w[4] - '0';
            // The gender is a fixed value read before these words, so this holds wherever hair4
            // stands among them.
            if (look.gender == 0 && look.hairStyle > 3) r.Fail("a man's hair is hair1 .. hair3");
          } else {
            r.Fail(
                "after the colours: silhouette, glasses, small, hair1 .. hair4, face1 .. face3, beard, suit, dress, "
                "shorts, stripes, overalls, cap or strawhat");
          }
        }
        c.PersonSheet(r.Num(1), r.Num(2), part, look);
      } else if (op == "window") {
        r.Need(9, 9);
        c.Window(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Num(5), r.Color(6), r.Color(7), r.Num(8));
      } else if (op == "button") {
        r.Need(6, 7);
        c.Button(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Color(5), r.Count() == 7 && r.Word(6) == "pressed");
      } else if (op == "icon") {
        r.Need(6, 6);
        if (!IsIconKind(r.Word(4))) r.Fail("unknown icon: " + r.Word(4));
        c.Icon(r.Num(1), r.Num(2), r.Num(3), r.Word(4), r.Color(5));
      } else if (op == "gauge") {
        r.Need(8, 8);
        c.Gauge(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Color(5), r.Color(6), r.Int(7));
      } else if (op == "text") {
        r.Need(9, 1000);
        // The description puts the text last because it may span several words, while Text takes
        // it before the weight, outline and rim.
        c.Text(r.Num(1), r.Num(2), r.Num(3), r.Color(4), r.Rest(8), r.Bold(5), r.Num(6), r.Color(7));
      } else if (op == "ctext") {
        r.Need(11, 1000);
        c.CentredText(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Num(5), r.Color(6), r.Rest(10), r.Bold(7), r.Num(8),
                      r.Color(9));
      } else if (op == "glyphs") {
        r.Need(11, 12);
        if (r.Count() == 12 && r.Word(11) != "kept") r.Fail("the last value may only be kept");
        // The characters are a single word, so a space cannot be among them.
        c.Glyphs(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Num(5), r.Color(6), r.Word(10), r.Bold(7), r.Num(8),
                 r.Color(9), r.Count() == 12);
      } else if (op == "island") {
        r.Need(6, 6);
        if (r.Word(5) != "day" && r.Word(5) != "night") r.Fail("island is day or night");
        c.Island(r.Num(1), r.Num(2), r.Num(3), r.Num(4), r.Word(5) == "night");
      } else if (op == "svg") {
        r.Need(6, 6);
        const std::string& file = r.Word(5);
        // An absolute name is refused because `folder / file` would drop the folder and use that
        // name alone; ".." is refused anywhere in the name.
        if (file.find("..") != std::string::npos || file.empty() || file[0] == '/') r.Fail("bad SVG file name");
        // Errors from drawing the file come without a position, so they are thrown again with the
        // source and line.
        try {
          c.Svg(r.Num(1), r.Num(2), r.Num(3), r.Num(4), folder / file);
        } catch (const std::runtime_error& e) {
          r.Fail(e.what());
        }
      } else {
        r.Fail("unknown \"" + op + "\"");
      }
    }
  }
  // Reached with an empty name only if the description held nothing but blank lines and comments.
  if (pack.name.empty()) throw std::runtime_error(source + ": no \"pack\" line");
  // WriteArtFolder walks the positions below pictureCount, so a picture beyond it would be left
  // out without a word. Atlases have no such limit.
  for (const auto& [pos, p] : pack.pictures) {
    if (pos >= pack.pictureCount) {
      throw std::runtime_error(source + ": picture " + std::to_string(pos) + " lies beyond the pack's " +
                               std::to_string(pack.pictureCount) + " pictures");
    }
  }
  for (const auto& [pos, s] : pack.sprites) {
    if (pos >= pack.spriteCount) {
      throw std::runtime_error(source + ": sprite set " + std::to_string(pos) + " lies beyond the pack's " +
                               std::to_string(pack.spriteCount) + " sprite sets");
    }
  }
  return pack;
}

// SVG names are resolved against the folder that holds the description, not the working directory.
ArtPack ReadArt(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return ReadArt(in, file.string(), file.parent_path());
}

// Writes the described entries and fills the gaps with shared blanks. A failure throws and leaves
// the folder partly written, as the old content is already gone by then.
void WriteArtFolder(const ArtPack& pack, const std::filesystem::path& folder) {
  // Removes the folder with everything in it, including files that did not come from a
  // description, so it must be one kept for this output.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  auto writeBytes = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Covers a failed open as well: a stream that did not open is already in a failed state, and
    // the write then does nothing.
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
  };
  auto writeText = [&](const std::string& name, const std::string& text) {
    writeBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  };
  std::string images, sets;
  bool blankPicture = false, blankSprite = false;
  // Goes by position, not by map entry, so gaps get a line as well. With 3 pictures of which only
  // number 1 is described, the list reads 0 blank.png, 1 p1.png, 2 blank.png, with a tab between
  // number and name.
  for (int32_t i = 0; i < pack.pictureCount; ++i) {
    auto it = pack.pictures.find(i);
    std::string file = kBlankPicture;
    if (it != pack.pictures.end()) {
      file = "p" + std::to_string(i) + ".png";
      it->second.canvas->Save(folder / file);
    } else {
      blankPicture = true;
    }
    // Lines joined by line feeds, without a last one (which would read as an
    // empty entry past the end).
    images += (i > 0 ? "\n" : "") + std::to_string(i) + "\t" + file;
  }
  for (int32_t i = 0; i < pack.spriteCount; ++i) {
    auto it = pack.sprites.find(i);
    std::string file = kBlankSprite;
    if (it != pack.sprites.end()) {
      file = "s" + std::to_string(i) + ".seb";
      writeBytes(file, sprites::WriteSeb(it->second.seb));
    } else {
      blankSprite = true;
    }
    sets += (i > 0 ? "\n" : "") + std::to_string(i) + "\t" + file;
  }
  // All gaps share one file, written only if a list line names it.
  if (blankPicture) Canvas(1, 1).Save(folder / kBlankPicture);
  if (blankSprite) {
    // One frame with a single key on picture -1, the same key a "none" line makes.
    SebFile empty{1, {SebLayer{{SebKey{.frame = 0, .tex = -1}}}}};
    writeBytes(kBlankSprite, sprites::WriteSeb(empty));
  }
  // Atlases are named by their own number and appear in neither list.
  for (const auto& [n, a] : pack.atlases) {
    a.canvas->Save(folder / ("ImageAtlas" + std::to_string(n) + ".png"));
    writeText("ImageAtlas" + std::to_string(n) + ".txt", AtlasHint(a));
  }
  // A pack of 0 pictures and 0 sprite sets, such as one that holds only atlases, gets no list
  // files.
  if (pack.pictureCount > 0 || pack.spriteCount > 0) {
    writeText("img.inf", images);
    writeText("seb.inf", sets);
    for (const char* list : {"fig.inf", "act.inf", "tex.inf", "grp.inf"}) writeText(list, "");
    if (!std::filesystem::exists(folder / "snd.inf")) writeText("snd.inf", "");
  }
}

}  // namespace ardel::tools::art
