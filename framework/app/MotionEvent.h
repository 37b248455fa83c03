// A raw pointer event as the canvas hands it to the surfaces: the action, one
// id, position (screen pixels, y downward) and optional delta (dx, dy,
// elapsed time) per pointer, and whether it came from the mouse.
#pragma once

#include <cstdint>
#include <utility>

#include "framework/base/Array.h"

namespace ardel::stage::surface {

// Carries one pointer event as an action code and parallel arrays, which the getters index:
// pointer i has its id at i, its position from 2i and its delta from 3i. Positions are read
// directly, while deltas go through a checked helper, because an event may have none.
class MotionEvent {
 public:
  static constexpr int32_t ACTION_DOWN = 0, ACTION_UP = 1, ACTION_MOVE = 2, ACTION_CANCEL = 3, ACTION_OUTSIDE = 4,
                           ACTION_POINTER_DOWN = 5, ACTION_POINTER_UP = 6;
  // The second byte tells the pointers apart: 261 is 5 + 1 * 256 and 517 is 5 + 2 * 256.
  static constexpr int32_t ACTION_POINTER_1_DOWN = 5, ACTION_POINTER_2_DOWN = 261, ACTION_POINTER_3_DOWN = 517,
                           ACTION_POINTER_4_DOWN = 773, ACTION_POINTER_5_DOWN = 1029;
  static constexpr int32_t ACTION_POINTER_1_UP = 6, ACTION_POINTER_2_UP = 262, ACTION_POINTER_3_UP = 518,
                           ACTION_POINTER_4_UP = 774, ACTION_POINTER_5_UP = 1030;

  MotionEvent(int32_t action, Array<int32_t> pointerIds, Array<float> pointerPos, Array<float> pointerDelta,
              bool isMousePointer)
      : action(action),
        pointerIds(std::move(pointerIds)),
        pointerPos(std::move(pointerPos)),
        pointerDelta(std::move(pointerDelta)),
        isMousePointer(isMousePointer) {}

  int32_t GetAction() const { return action; }
  int32_t GetPointerCount() const { return pointerIds == nullptr ? 0 : pointerIds.Length(); }
  int32_t GetPointerId(int32_t i) const { return pointerIds[i]; }
  float GetX() const { return GetX(0); }
  float GetY() const { return GetY(0); }
  // The index must be below GetPointerCount, with two floats stored per pointer.
  float GetX(int32_t i) const { return pointerPos[2 * i]; }
  float GetY(int32_t i) const { return pointerPos[2 * i + 1]; }
  float GetDeltaX() const { return Delta(0); }
  float GetDeltaY() const { return Delta(1); }
  float GetDeltaTime() const { return Delta(2); }
  // Pointer 1 reads entries 3, 4 and 5 for x, y and time.
  float GetDeltaX(int32_t i) const { return Delta(3 * i); }
  float GetDeltaY(int32_t i) const { return Delta(3 * i + 1); }
  float GetDeltaTime(int32_t i) const { return Delta(3 * i + 2); }
  bool IsMousePointer() const { return isMousePointer; }
  // Tells a missing delta from a real one of zero, which the getters can't.
  bool HasDelta() const { return pointerDelta != nullptr; }

  int32_t action;
  Array<int32_t> pointerIds;
  Array<float> pointerPos;
  Array<float> pointerDelta;
  bool isMousePointer;
  // Not a constructor argument; PointerInput::Send sets it before delivery.
  bool isRightClick = false;

 private:
  float Delta(int32_t at) const {
    // A missing or short array reads as 0, so mouse events can leave deltas out.
    if (pointerDelta == nullptr || at < 0 || at >= pointerDelta.Length()) return 0;
    return pointerDelta[at];
  }
};

}  // namespace ardel::stage::surface
