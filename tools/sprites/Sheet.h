// A picture sheet in memory: RGBA pixels with simple drawn shapes (boxes,
// outlines, discs, rings, ellipse rings, thick lines, vertical gradients, rounded boxes) and text in a small built-in
// block font, written as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ardel::tools::sprites {

class Sheet {
 public:
  // A transparent sheet; fails with std::invalid_argument outside 1..4096.
  Sheet(int32_t width, int32_t height);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // The pixel as 0xAARRGGBB (0 outside the sheet).
  uint32_t Pixel(int32_t x, int32_t y) const;

  // Colours are 0xAARRGGBB; shapes are cut at the sheet's edges.
  void Box(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb);
  void Outline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t thickness, uint32_t argb);
  // A disc 2r + 1 pixels across about the pixel (cx, cy): every pixel whose
  // centre lies within r + 1/2 of that pixel's centre. Rings and ellipse
  // borders follow the same rule.
  void Disc(int32_t cx, int32_t cy, int32_t r, uint32_t argb);
  void Ring(int32_t cx, int32_t cy, int32_t r, int32_t thickness, uint32_t argb);
  // The border of an ellipse with half axes rx and ry, `thickness` pixels wide.
  void EllipseRing(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t thickness, uint32_t argb);
  // A line `thickness` pixels wide with round ends: every pixel whose centre lies
  // within half the thickness of the segment from (x0, y0) to (x1, y1).
  void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t thickness, uint32_t argb);
  // A box shaded from `top` on its first row to `bottom` on its last.
  void Gradient(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t top, uint32_t bottom);
  // A box with corners rounded to `radius` (cut to half the shorter side), shaded
  // like Gradient; the pixels outside the corners are left as they were.
  void RoundBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, uint32_t top, uint32_t bottom);
  // The border of such a box, `thickness` pixels wide.
  void RoundOutline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, int32_t thickness, uint32_t argb);
  // Text in the 3x5 block font (letters in capitals, digits and a few signs; others are
  // left blank), each font pixel `scale` pixels square, one pixel apart.
  void Text(int32_t x, int32_t y, int32_t scale, uint32_t argb, const std::string& text);
  static int32_t TextWidth(int32_t scale, const std::string& text);

  std::vector<uint8_t> Png() const;
  void Save(const std::filesystem::path& file) const;

 private:
  void Put(int32_t x, int32_t y, uint32_t argb);
  std::size_t At(int32_t x, int32_t y) const;

  int32_t width_, height_;
  std::vector<uint8_t> rgba_;
};

}  // namespace ardel::tools::sprites
