// The timeline records of the generated screens: a frame event (what happens
// when the timeline reaches a frame) and a key frame (an object's position,
// size, scale, alpha and colour over a range of frames).
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::game {

struct MyFrameEvent {
  int32_t seId_ = -1;
  int32_t frameId_ = 0;
  bool isStop_ = false;
  int32_t eventId_ = 0;
  int32_t gotoEventId_ = 0;
  bool isEnd_ = false;
  bool isWait_ = false;
  int32_t waitFrame_ = 1;
  bool isJingle_ = false;

  MyFrameEvent(int32_t frameId, int32_t eventId, int32_t gotoEventId, bool isStop, bool isEnd, int32_t seId,
               bool isWait, int32_t waitFrame, bool isJingle)
      : seId_(seId), frameId_(frameId), isStop_(isStop), eventId_(eventId), gotoEventId_(gotoEventId),
        isEnd_(isEnd), isWait_(isWait), waitFrame_(waitFrame), isJingle_(isJingle) {}
};

struct KeyFrame {
  int32_t startFrameId_ = 0;
  int32_t frameNum_ = 1;
  bool isVisible_ = true;
  int32_t x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int32_t alpha_ = 255;
  bool isTween_ = false;
  bool isConstSpeed_ = false;
  int32_t rotateRate_ = -1;
  bool isRotReverse_ = false;
  int32_t scale_ = 100;
  String text_;
  float red_ = 1, green_ = 1, blue_ = 1;

  // 0 reads as 100.
  int32_t Scale() const { return scale_ == 0 ? 100 : scale_; }
  bool Covers(int32_t frame) const { return startFrameId_ <= frame && frame < startFrameId_ + frameNum_; }
};

}  // namespace ardel::game
