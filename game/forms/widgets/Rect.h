// The screen runtime's integer rectangle and position values. A rectangle's
// width and height may be negative: it then extends left of x or above y,
// and the normalising accessors give its true corner and size.
#pragma once

#include <cstdint>

#include "game/forms/ScreenArith.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::RuDoviRediro {

class SerialStream;

class Rect {
 public:
  int32_t x = 0, y = 0, width = 0, height = 0;

  Rect() = default;
  Rect(int32_t x, int32_t y, int32_t width, int32_t height) : x(x), y(y), width(width), height(height) {}
  Rect(float x, float y, int32_t width, int32_t height)
      : x(game::ScreenInt(x)), y(game::ScreenInt(y)), width(width), height(height) {}
  Rect(const Rect&) = default;
  Rect& operator=(const Rect&) = default;
  virtual ~Rect() = default;

  int32_t GetX() const { return width < 0 ? x + width : x; }
  int32_t GetY() const { return height < 0 ? y + height : y; }
  int32_t GetWidth() const { return width < 0 ? -width : width; }
  int32_t GetHeight() const { return height < 0 ? -height : height; }
  // Excludes the left and top edge lines, includes the right and bottom
  // ones, on the raw fields (a negative extent never hits).
  bool IsHit(int32_t px, int32_t py) const;
  // Every edge line included, negative extents normalised first.
  bool Contains(int32_t px, int32_t py) const;
  // Reads (x, y) as the bottom-right cell: the same area from its top-left cell.
  Rect ToUpLeftAnchor() const { return Rect(x - width + 1, y - height + 1, width, height); }
  Rect ToDownRightAnchor() const { return Rect(x + width - 1, y + height - 1, width, height); }

  // Four big-endian ints: x, y, width, height.
  virtual void Serialize(java::io::OutputStream& stream);
  virtual void Deserialize(java::io::InputStream& stream);
};

struct Pos {
  int32_t x = 0, y = 0;
  Pos() = default;
  Pos(int32_t x, int32_t y) : x(x), y(y) {}
  Pos(float x, float y) : x(game::ScreenInt(x)), y(game::ScreenInt(y)) {}
  void SetX(int32_t argX) { x = argX; }
  void SetY(int32_t argY) { y = argY; }
  // x, then y, as two int32 through the symmetric serializer (8 bytes).
  void SaveOrLoad(SerialStream stream);
  bool operator==(const Pos&) const = default;
};

}  // namespace ardel::RuDoviRediro
