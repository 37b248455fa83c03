// Key frames: which one covers a frame and which one a tween starts from,
// the values held without tween, the tween's curves (linear or smooth
// position, smooth size, scale and alpha, the end reached), and rotations
// turning either way round.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/forms/FrameEvent.h"

using namespace ardel::game;

namespace {

KeyFrame Key(int32_t start, int32_t length, bool tween, int32_t x, int32_t y, int32_t w, int32_t h, int32_t alpha,
             int32_t scale = 100) {
  KeyFrame k;
  k.startFrameId_ = start, k.frameNum_ = length, k.isTween_ = tween;
  k.x_ = x, k.y_ = y, k.width_ = w, k.height_ = h, k.alpha_ = alpha, k.scale_ = scale;
  return k;
}

TEST(KeyFrameTest, TheFirstCoveringKeyFrameAndTheOneBeforeATween) {
  const std::vector<KeyFrame> list = {Key(0, 10, false, 0, 0, 0, 0, 255), Key(10, 10, true, 5, 5, 0, 0, 255),
                                      Key(10, 0, false, 9, 9, 0, 0, 255), Key(20, INT32_MAX, false, 7, 7, 0, 0, 255)};
  struct Case {
    int32_t frame;
    int expected;  // index, -1 none
  } cases[] = {{-1, -1}, {0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 3}, {INT32_MAX - 1, 3}, {INT32_MAX, 3}};
  for (const auto& c : cases) {
    const KeyFrame* k = KeyFrame::Covering(list, c.frame);
    EXPECT_EQ(k ? static_cast<int>(k - list.data()) : -1, c.expected) << c.frame;
  }
  EXPECT_EQ(KeyFrame::Previous(list, list[1]), &list[0]);
  EXPECT_EQ(KeyFrame::Previous(list, list[0]), nullptr) << "a key frame on frame 0 has none before it";
}

TEST(KeyFrameTest, WithoutTweenTheKeyFramesOwnValuesHoldAndScaleZeroIsFullSize) {
  struct Case {
    int32_t scale, width, height;
  } cases[] = {{100, 30, 40}, {0, 30, 40}, {50, 15, 20}, {150, 45, 60}};
  const KeyFrame from = KeyFrame::OfObject(0, 0, 1, 1, 0);
  for (const auto& c : cases) {
    const KeyFrame k = Key(4, 10, false, 12, -3, 30, 40, 77, c.scale);
    for (float frame : {4.0f, 9.5f, 13.0f}) {
      const KeyFramePose p = k.PoseAt(from, frame);
      EXPECT_EQ(p.x, 12);
      EXPECT_EQ(p.y, -3);
      EXPECT_EQ(p.width, c.width) << c.scale;
      EXPECT_EQ(p.height, c.height) << c.scale;
      EXPECT_EQ(p.alpha, 77);
      EXPECT_EQ(p.rotate, -1);
    }
  }
}

TEST(KeyFrameTest, ATweenGoesFromTheKeyFrameBeforeAlongItsCurves) {
  // From the object's own values (10 x 20, alpha 0) to (100, 50), 30 x 40 at
  // 200 %, alpha 200, over the ten frames from frame 10.
  const KeyFrame from = KeyFrame::OfObject(0, 0, 10, 20, 0);
  KeyFrame linear = Key(10, 10, true, 100, 50, 30, 40, 200, 200);
  linear.isConstSpeed_ = true;
  KeyFrame smooth = linear;
  smooth.isConstSpeed_ = false;
  struct Case {
    float frame;
    int32_t linearX, smoothX, scale, width, alpha;
  } cases[] = {
      {10, 0, 0, 100, 10, 0},        // the start: the values before
      {12, 20, 10, 110, 13, 20},     // u = 0.2: 3u^2 - 2u^3 = 0.104
      {12.5f, 25, 15, 115, 14, 31},  // the fraction of the frame counts
      {15, 50, 50, 150, 30, 100},    // half way both curves meet
      {19, 90, 100, 200, 60, 200},   // the smooth curve's last frame is its end
      {20, 100, 100, 200, 60, 200},  // past the length: the end
      {25, 100, 100, 200, 60, 200},
  };
  for (const auto& c : cases) {
    const KeyFramePose a = linear.PoseAt(from, c.frame), b = smooth.PoseAt(from, c.frame);
    EXPECT_EQ(a.x, c.linearX) << c.frame;
    EXPECT_EQ(a.y, c.linearX / 2) << c.frame;
    EXPECT_EQ(b.x, c.smoothX) << c.frame;
    EXPECT_EQ(a.scale, c.scale) << c.frame;
    EXPECT_EQ(b.scale, c.scale) << "size, scale and alpha are smooth either way";
    EXPECT_EQ(a.width, c.width) << c.frame;
    EXPECT_EQ(a.alpha, c.alpha) << c.frame;
  }
}

TEST(KeyFrameTest, RotationsTweenAndAReversedOneTurnsTheOtherWayRound) {
  struct Case {
    int32_t fromAngle, toAngle;
    bool reverse;
    int32_t half;
  } cases[] = {
      {350, 10, false, 180},  // straight back through 180
      {350, 10, true, 360},   // on through 360 (10 + 360)
      {10, 350, true, 0},     // back through 0 (350 - 360)
      {-1, 90, false, 45},    // a key frame without rotation stands at 0
      {20, -1, false, -1},    // none to tween
  };
  for (const auto& c : cases) {
    KeyFrame from = KeyFrame::OfObject(0, 0, 0, 0, 255);
    from.rotateRate_ = c.fromAngle;
    KeyFrame k = Key(0, 10, true, 0, 0, 0, 0, 255);
    k.isConstSpeed_ = true, k.rotateRate_ = c.toAngle, k.isRotReverse_ = c.reverse;
    EXPECT_EQ(k.PoseAt(from, 5).rotate, c.half) << c.fromAngle << " to " << c.toAngle;
  }
}

TEST(KeyFrameTest, ATweenOfNoLengthIsAtItsEnd) {
  const KeyFrame k = Key(3, 0, true, 40, 8, 10, 10, 90);
  const KeyFramePose p = k.PoseAt(KeyFrame::OfObject(0, 0, 0, 0, 0), 3);
  EXPECT_EQ(p.x, 40);
  EXPECT_EQ(p.alpha, 90);
  EXPECT_EQ(p.width, 10);
}

// The layout screens write key frames with the full constructor; its
// long run of same-typed arguments lands in the fields of the same names.
TEST(KeyFrameTest, TheFullConstructorKeepsTheGeneratedScreensArgumentOrder) {
  using SOFT = KeyFrame::SOFT;
  const KeyFrame k(13, 10, true, -11, -60, 15, 16, false, 200, true, 90, true, false, 4, 0, ardel::String(u"t"),
                   {{1.5f, 2}}, {SOFT::NONE, SOFT::MODORU, SOFT::MAX}, 7, 1, 12, true, 38, 39, 40, true, 3, 5, false,
                   true);
  EXPECT_EQ(k.startFrameId_, 13);
  EXPECT_EQ(k.frameNum_, 10);
  EXPECT_TRUE(k.isTween_);
  EXPECT_EQ(k.x_, -11);
  EXPECT_EQ(k.y_, -60);
  EXPECT_EQ(k.width_, 15);
  EXPECT_EQ(k.height_, 16);
  EXPECT_FALSE(k.isVisible_);
  EXPECT_EQ(k.alpha_, 200);
  EXPECT_TRUE(k.isConstSpeed_);
  EXPECT_EQ(k.rotateRate_, 90);
  EXPECT_TRUE(k.isRotReverse_);
  EXPECT_FALSE(k.isAutoAnimation_);
  EXPECT_EQ(k.sebFrame_, 4);
  EXPECT_EQ(k.Scale(), 100) << "0 reads as 100";
  EXPECT_EQ(k.text_.ToUtf8(), "t");
  ASSERT_EQ(k.listPosPlusByLayers_.size(), 1u);
  EXPECT_EQ(k.listPosPlusByLayers_[0].first, 1.5f);
  EXPECT_EQ(k.softLabel_[1], SOFT::MODORU);
  EXPECT_EQ(k.imageId_, 7);
  EXPECT_EQ(k.flipMode_, 1);
  EXPECT_EQ(k.sebId_, 12);
  EXPECT_TRUE(k.isTouchEnable_);
  EXPECT_EQ(k.Red(), 38);
  EXPECT_EQ(k.Green(), 39);
  EXPECT_EQ(k.Blue(), 40);
  EXPECT_TRUE(k.isEnableVariable_);
  EXPECT_EQ(k.imageU_, 3);
  EXPECT_EQ(k.imageV_, 5);
  EXPECT_FALSE(k.isEnableAmplitude_);
  EXPECT_TRUE(k.isCloseFormOnInput_);
  const KeyFrame plain;
  EXPECT_EQ(plain.sebId_, -1) << "keeps the object's";
  EXPECT_TRUE(plain.isEnableAmplitude_);
}

}  // namespace
