// A cell position of the town grid (-1 for none) and the plain X/Y pair the
// walkability and route code passes around.
#pragma once

#include <cstdint>
#include <memory>

#include "game/state/BaseGame.h"
#include "game/state/BlockPool.h"

namespace ardel::game {

class POS : public BaseGame {
 public:
  int32_t X = -1;
  int32_t Y = -1;
  template <class V>
  static void DescribeFields(V& v) {
    v(u"X", &POS::X, MemberFlags());
    v(u"Y", &POS::Y, MemberFlags());
  }
  ARDEL_SAVED_GAME_OBJECT(POS)

  POS() = default;
  POS(int32_t x, int32_t y) : X(x), Y(y) {}
  // Positions compare by their numbers, never by identity.
  bool Equals(int32_t x, int32_t y) const { return X == x && Y == y; }
  bool Equals(const POS& o) const { return X == o.X && Y == o.Y; }
};

// A position in the positions' blocks (see BlockPool.h): the walkers coming
// onto the map take theirs from the room of those gone before.
inline std::shared_ptr<POS> NewPos(int32_t x = -1, int32_t y = -1) {
  return std::allocate_shared<POS>(BlockPoolAllocator<POS>(), x, y);
}

inline bool SamePos(const std::shared_ptr<POS>& a, const std::shared_ptr<POS>& b) {
  if (!a || !b) return !a && !b;
  return a->Equals(*b);
}

// MapBase.StructPos.
struct StructPos {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const StructPos&) const = default;
};

}  // namespace ardel::game
