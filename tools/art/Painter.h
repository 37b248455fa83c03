// The art tool's painter: parametric pictures (isometric ground diamonds,
// buildings, trees, people's body parts, HUD windows, buttons, icons, digits,
// text, a calm island scene) and SVG pictures, drawn with cairo (and librsvg
// for SVG) into one RGBA canvas that is written as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ardel::tools::art {

// Colours are 0xAARRGGBB.
using Argb = uint32_t;

// The ground diamond's size and the height of one land layer.
inline constexpr int32_t kTileW = 48, kTileH = 24, kLayerH = 12;
// One cell of a person's part sheet, and the sheet's grid: columns are poses
// (0..3 the walk cycle, 4 standing, 5 arms up, 6 lying, 7 sitting), rows the
// four directions (0 front right, 1 front left, 2 back right, 3 back left).
inline constexpr int32_t kPersonW = 36, kPersonH = 45, kPoses = 8;
// How far below a part sheet cell's top the feet stand.
inline constexpr int32_t kPersonFeet = 42;

// The light grey a tint plane draws a person's top in.
inline constexpr Argb kTintNeutral = 0xFFE0E0E0;
// The dark grey beside it that shows which pixels a tint plane keeps.
inline constexpr Argb kTintDark = 0xFF202020;

// A person's look: age 0 child, 1 adult, 2 aged; gender 0 man, 1 woman.
struct PersonLook {
  int32_t age = 1, gender = 0;
  Argb skin = 0xFFF2C9A0, hair = 0xFF4A3020, top = 0xFF3C78C8, bottom = 0xFF404858, shoe = 0xFF302820;
  bool silhouette = false;
  // The hair drawn in `hair` as it stands, the aged's too (who otherwise go
  // grey): how a hair tint plane is drawn.
  bool plainHair = false;
  // The hair's cut (0 the plain one; men 1 spiky, 2 a long fringe, 3 curly;
  // women 1 a ponytail, 2 a bob, 3 twin tails, 4 long) and glasses.
  int32_t hairStyle = 0;
  bool glasses = false;
  // The face: 0 round dark eyes and a small mouth, 1 eyes closed in a smile
  // and an open laugh, 2 big bright eyes under brows, 3 narrow eyes under
  // straight brows and a level mouth. A man may wear a moustache and beard.
  int32_t face = 0;
  bool beard = false;
  // The clothes' cut: 0 a shirt and trousers (a skirt for grown women),
  // 1 a suit (lapels, a white shirt and a tie), 2 a dress in one piece of the
  // top's colour, 3 a T-shirt and shorts, 4 a striped top, 5 overalls of the
  // bottom's colour over the top; and a hat: 0 none, 1 a cap of the bottom's
  // colour (the top takes a resident's own colour, the bottom never does), 2 a
  // straw hat.
  int32_t outfit = 0, hat = 0;
  // A small figure (a character drawn short, its head low enough for a
  // balloon standing 26 pixels above its feet): 0.62 of its age's size.
  bool small = false;
};

class Canvas {
 public:
  // A transparent canvas; fails with std::invalid_argument outside 1..4096.
  Canvas(int32_t width, int32_t height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Canvas(Canvas&&) noexcept;
  Canvas& operator=(Canvas&&) noexcept;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // The pixel as 0xAARRGGBB, not premultiplied (0 outside).
  Argb Pixel(int32_t x, int32_t y) const;
  // Sets the pixel to `c`, not premultiplied (nothing outside).
  void Put(int32_t x, int32_t y, Argb c);

  // Plain shapes.
  void Box(double x, double y, double w, double h, Argb c);
  void Gradient(double x, double y, double w, double h, Argb top, Argb bottom);
  void Round(double x, double y, double w, double h, double r, Argb c);
  void Disc(double cx, double cy, double r, Argb c);
  void Ring(double cx, double cy, double r, double t, Argb c);
  void Line(double x0, double y0, double x1, double y1, double t, Argb c);

  // A ground diamond whose top vertex is at (x + 24, y), with
  // `layers` land layers of side below it; kind: grass, road, sand, stone,
  // gravel, lawn, deck, soil, bare, sea, select. `variant` picks the road's
  // joins (bit 0..3: the NE, SE, SW, NW edges continue) or the sea's shore
  // (bit 0..3: land beyond that edge) and the wave phase.
  void Tile(double x, double y, int32_t layers, const std::string& kind, int32_t variant = 0, int32_t phase = 0);
  // An isometric building on a footprint of n x n cells (n = size + 1) whose
  // footprint's bottom vertex is at (x + 24n, y + pictureHeight): style house,
  // cafe, hall, stop, vacant; night lights its windows. Inside draws the
  // building cut open, as the town shows it with its insides: the floor, the
  // two back walls with their windows and a low rim of the front walls, no
  // roof.
  void Building(double x, double y, int32_t size, double height, Argb wall, Argb roof, const std::string& style,
                bool night, bool inside = false);
  static int32_t BuildingHeight(int32_t size, double height);
  // The scaffold of a building under construction, stage 0..4.
  void Scaffold(double x, double y, int32_t size, int32_t stage);
  // A tree (stage 0 sapling .. 4 full with fruit) and a flower bed, standing
  // on a one-cell footprint whose bottom vertex is at (x + 24, y + h).
  void Tree(double x, double y, double h, int32_t stage);
  // A park on a footprint of n cells a side whose top corner row starts at
  // `top`: lawn, hedge (in the given colours), paths, fountain, bench and
  // trees.
  void Park(double x, double top, double n, bool night, Argb lawn, Argb hedge);
  void Flowers(double x, double y, double h, Argb bloom);

  // A person's part sheet (kPoses x 4 cells from (x, y)): part is shadow,
  // body, arm, head or whole (all three). A body or arm sheet with room for
  // a second grid under it keeps its tint plane there: the pixels of the
  // top's colour (the shirt, the sleeves, a dress and their shades) drawn
  // as if the top were kTintNeutral, everything else clear, so that the
  // plane multiplied by a colour shows the person in a top of that colour.
  // A head sheet keeps its hair's plane the same way, and a capped head with
  // room for a third grid its cap's under that; a body sheet with that room
  // keeps its trousers' plane there.
  void PersonSheet(double x, double y, const std::string& part, const PersonLook& look);

  // HUD pieces: a window (rounded, bordered, a light band at the top), a
  // glossy button, an icon (coin, heart, star, house, person, arrow-up,
  // arrow-down, arrow-left, arrow-right, check, cross, lock, bell, clock,
  // sun, cloud, rain, snow, gear, hammer, note, sparkle, bubble, bird,
  // flag, cursor, gauge), a gauge bar (filled to `fill` percent).
  void Window(double x, double y, double w, double h, double r, Argb border, Argb fill, double borderWidth);
  void Button(double x, double y, double w, double h, Argb c, bool pressed);
  void Icon(double x, double y, double size, const std::string& kind, Argb c);
  void Gauge(double x, double y, double w, double h, Argb back, Argb fill, int32_t percent);

  // Text in the Japanese-capable sans-serif face, its baseline's left at (x,
  // y); Centred puts it centred in the box. Outline draws a darker rim.
  void Text(double x, double y, double size, Argb c, const std::string& utf8, bool bold = false, double outline = 0,
            Argb rim = 0xFF000000);
  void CentredText(double x, double y, double w, double h, double size, Argb c, const std::string& utf8,
                   bool bold = false, double outline = 0, Argb rim = 0xFF000000);
  // One glyph per cell, left to right, cells w x h from (x, y). Kept to
  // their cells, each glyph is clipped to its own and one too big for it
  // drawn smaller.
  void Glyphs(double x, double y, double w, double h, double size, Argb c, const std::string& utf8, bool bold,
              double outline, Argb rim, bool kept = false);

  // The title picture: sky, sea, an island with hills, houses and gulls.
  void Island(double x, double y, double w, double h, bool night);
  // An SVG picture scaled into the box.
  void Svg(double x, double y, double w, double h, const std::filesystem::path& file);

  // A canvas read from PNG bytes (std::runtime_error when they are none),
  // and the part (u, v, w, h) of another canvas drawn at (x, y): the
  // compositing of sprite keys over pictures.
  static Canvas FromPng(const std::vector<uint8_t>& png);
  void DrawPart(const Canvas& source, double u, double v, double w, double h, double x, double y);

  std::vector<uint8_t> Png() const;
  void Save(const std::filesystem::path& file) const;

 private:
  void BuildingInside(double x, double y, double n, double ph, double h, Argb wall, Argb roof, bool night,
                      double inset);
  // Puts at (x, y) the tint plane of a sheet drawn twice, the part to tint
  // in kTintNeutral (`light`) and in kTintDark (`dark`).
  void TintPlane(const Canvas& light, const Canvas& dark, double x, double y);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int32_t width_ = 0, height_ = 0;
};

// Whether `kind` is a known tile, icon or building style.
bool IsTileKind(const std::string& kind);
bool IsIconKind(const std::string& kind);
bool IsBuildingStyle(const std::string& style);

}  // namespace ardel::tools::art
