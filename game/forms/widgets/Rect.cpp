/*
 * Answers point tests on rectangles and moves rectangles and positions through byte streams, where
 * field order is the format.
 */
#include "game/forms/widgets/Rect.h"

#include "framework/io/serial/StreamUtil.h"
#include "game/forms/templates/SaveOrLoad.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

bool Rect::IsHit(int32_t px, int32_t py) const { return MyMath::IsHit(*this, px, py, 0, 0); }

bool Rect::Contains(int32_t px, int32_t py) const {
  // The 64-bit corner keeps the edge sums from overflowing. With x = 10 and width = -4 the columns
  // 6 to 9 are inside; a zero width contains nothing.
  const int64_t l = GetX(), t = GetY();
  return l <= px && px <= l + GetWidth() - 1 && t <= py && py <= t + GetHeight() - 1;
}

void Rect::Serialize(java::io::OutputStream& stream) {
  using stage::util::StreamUtil;
  StreamUtil::WriteInt(stream, x);
  StreamUtil::WriteInt(stream, y);
  StreamUtil::WriteInt(stream, width);
  StreamUtil::WriteInt(stream, height);
}

void Rect::Deserialize(java::io::InputStream& stream) {
  using stage::util::StreamUtil;
  // Must read in the order Serialize writes.
  x = StreamUtil::ReadInt(stream);
  y = StreamUtil::ReadInt(stream);
  width = StreamUtil::ReadInt(stream);
  height = StreamUtil::ReadInt(stream);
}

void Pos::SaveOrLoad(SerialStream stream) {
  RuDoviRediro::SaveOrLoad::Set(stream, x);
  RuDoviRediro::SaveOrLoad::Set(stream, y);
}

}  // namespace ardel::RuDoviRediro
