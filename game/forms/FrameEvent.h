// The timeline records of the layout screens: a frame event (what happens
// when the timeline reaches a frame) and a key frame (an object's position,
// size, scale, alpha, rotation and colour over a range of frames, reached
// from the key frame before it when it tweens).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/widgets/SoftLabel.h"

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
      : seId_(seId),
        frameId_(frameId),
        isStop_(isStop),
        eventId_(eventId),
        gotoEventId_(gotoEventId),
        isEnd_(isEnd),
        isWait_(isWait),
        waitFrame_(waitFrame),
        isJingle_(isJingle) {}
};

// What a key frame shows at one moment of the timeline: the position, the
// drawn size (size x scale / 100), the alpha, the scale in percent and the
// rotation angle (360 a full turn; -1 none).
struct KeyFramePose {
  int32_t x = 0, y = 0, width = 0, height = 0, alpha = 255, scale = 100, rotate = -1;
};

struct KeyFrame {
  using SOFT = RuDoviRediro::SoftLabel::SOFT;
  // The soft-key captions of a screen key frame: left, right and the third
  // key (MAX: none chosen).
  using SoftLabels = std::array<SOFT, 3>;
  static constexpr SoftLabels NO_SOFT_LABELS{SOFT::MAX, SOFT::MAX, SOFT::MAX};

  int32_t startFrameId_ = 0;
  int32_t frameNum_ = 1;
  bool isVisible_ = true;
  int32_t x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int32_t alpha_ = 255;
  bool isTween_ = false;
  bool isConstSpeed_ = false;
  int32_t rotateRate_ = -1;
  bool isRotReverse_ = false;
  // The object's sprite animation runs by itself; otherwise sebFrame_ is shown.
  bool isAutoAnimation_ = true;
  int32_t sebFrame_ = 0;
  int32_t scale_ = 100;
  String text_;
  // Offsets of the object's layers, one (x, y) per layer.
  std::vector<std::pair<float, float>> listPosPlusByLayers_;
  SoftLabels softLabel_ = NO_SOFT_LABELS;
  int32_t flipMode_ = 0;
  // -1 keeps the object's own.
  int32_t imageId_ = -1;
  int32_t sebId_ = -1;
  bool isTouchEnable_ = false;
  // The object's own visibility (set by code) decides instead of isVisible_.
  bool isEnableVariable_ = false;
  int32_t imageU_ = -1, imageV_ = -1;
  // The object's swing (its frame counter) runs.
  bool isEnableAmplitude_ = true;
  // Any input closes the screen while this key frame is current.
  bool isCloseFormOnInput_ = false;
  // The fill colour of box objects, 0..255 each.
  int32_t red_ = 255, green_ = 255, blue_ = 255;

  KeyFrame() = default;
  // Every field, in the layout screens' order (frameId is the start frame).
  KeyFrame(int32_t frameId, int32_t frameNum, bool isTween, int32_t x, int32_t y, int32_t width, int32_t height,
           bool isVisible, int32_t alpha, bool isConstSpeed, int32_t rotateRate, bool isRotReverse,
           bool isAutoAnimation, int32_t sebFrame, int32_t scale, String text,
           std::vector<std::pair<float, float>> listPosPlusByLayers, SoftLabels softLabel, int32_t imageId,
           int32_t flipMode, int32_t sebId, bool isTouchEnable, int32_t red, int32_t green, int32_t blue,
           bool isEnableVariable, int32_t imageU, int32_t imageV, bool isEnableAmplitude, bool isCloseFormOnInput)
      : startFrameId_(frameId),
        frameNum_(frameNum),
        isVisible_(isVisible),
        x_(x),
        y_(y),
        width_(width),
        height_(height),
        alpha_(alpha),
        isTween_(isTween),
        isConstSpeed_(isConstSpeed),
        rotateRate_(rotateRate),
        isRotReverse_(isRotReverse),
        isAutoAnimation_(isAutoAnimation),
        sebFrame_(sebFrame),
        scale_(scale),
        text_(std::move(text)),
        listPosPlusByLayers_(std::move(listPosPlusByLayers)),
        softLabel_(softLabel),
        flipMode_(flipMode),
        imageId_(imageId),
        sebId_(sebId),
        isTouchEnable_(isTouchEnable),
        isEnableVariable_(isEnableVariable),
        imageU_(imageU),
        imageV_(imageV),
        isEnableAmplitude_(isEnableAmplitude),
        isCloseFormOnInput_(isCloseFormOnInput),
        red_(red),
        green_(green),
        blue_(blue) {}

  int32_t Red() const { return red_; }
  int32_t Green() const { return green_; }
  int32_t Blue() const { return blue_; }
  void SetRed(int32_t v) { red_ = v; }
  void SetGreen(int32_t v) { green_ = v; }
  void SetBlue(int32_t v) { blue_ = v; }
  // 0 reads as 100.
  int32_t Scale() const { return scale_ == 0 ? 100 : scale_; }
  bool Covers(int32_t frame) const {
    return startFrameId_ <= frame && int64_t{frame} < int64_t{startFrameId_} + frameNum_;
  }

  // An object's own values as a key frame (scale 100, no rotation): where a
  // tween starts when no key frame comes before it.
  static KeyFrame OfObject(int32_t x, int32_t y, int32_t width, int32_t height, int32_t alpha);
  // The first key frame of `list` covering `frame`; none when none does.
  static const KeyFrame* Covering(std::span<const KeyFrame> list, int32_t frame);
  // Where a tween of `k` starts: the key frame covering the frame before it.
  static const KeyFrame* Previous(std::span<const KeyFrame> list, const KeyFrame& k) {
    return Covering(list, k.startFrameId_ - 1);
  }
  // The values at timeline frame `frame` (with its fraction). Without tween,
  // this key frame's own. With tween, from `previous`'s to this one's over
  // frameNum_ frames: the position linearly (isConstSpeed_) or along the
  // smooth curve 3u^2 - 2u^3, size, scale and alpha along the smooth curve,
  // the rotation as the position; a reversed rotation turns the other way
  // round through a full turn.
  KeyFramePose PoseAt(const KeyFrame& previous, float frame) const;
};

}  // namespace ardel::game
