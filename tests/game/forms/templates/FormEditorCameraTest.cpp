// The form-editor camera: drag inertia, taps, the sticky pinch step, the
// clamping rules of the setters, queued moves and the saved form.
#include "game/forms/templates/FormEditorCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "tests/game/forms/ScreenFixture.h"

namespace ardel::RuDoviRediro {
namespace {

using stage::surface::TouchEvent;

// Feeds hand-made touch events to a camera and reads back its position, scale and flags. Presses,
// drags and releases go through OnTouchCamera, which answers a picture point for a tap; pinches
// take the same way but change an accumulator from which the scale is derived. Update advances one
// frame of inertia or of a queued move, so results after a release depend on how often it is
// called. googletest builds a new fixture for each test, so cam starts at position 0, 100 % and
// accumulator 100.
class FormEditorCameraTest : public game::testing::ScreenTest {
 protected:
  static TouchEvent At(int32_t type, int32_t x, int32_t y) {
    TouchEvent e;
    e.type = type, e.x = x, e.y = y;
    return e;
  }
  static TouchEvent Pinch(int32_t amount) {
    TouchEvent e;
    e.type = TouchEvent::TYPE_PINCH, e.pinch = amount;
    return e;
  }
  FormEditorCamera cam;
};

TEST_F(FormEditorCameraTest, AOneFrameDragLeavesInertiaThatDecaysAndStops) {
  cam.OnTouchCamera(At(TouchEvent::TYPE_DOWN, 100, 100));
  cam.OnTouchCamera(At(TouchEvent::TYPE_DRAG, 110, 100));  // only starts the drag
  EXPECT_EQ(cam.CamX(), 0);
  EXPECT_TRUE(cam.IsTouchDragCamera());
  EXPECT_FLOAT_EQ(cam.DragAddX(), 10);
  cam.Update();
  EXPECT_FLOAT_EQ(cam.DragAddX(), 0) << "no inertia while dragging";
  // Movement counts from the previous drag event, not from the press: 114 - 110 = 4. That last
  // step is also the inertia left at the release.
  cam.OnTouchCamera(At(TouchEvent::TYPE_DRAG, 114, 100));
  EXPECT_EQ(cam.CamX(), 4);
  EXPECT_FALSE(cam.OnTouchCamera(At(TouchEvent::TYPE_UP, 114, 100)).has_value()) << "a drag is no tap";
  EXPECT_FALSE(cam.IsTouchDragCamera());

  // Inertia: 4 × 0.9^n, moved by its truncation each frame, cut at 0.25 or below.
  float expect = 4;
  // x follows the truncated steps 3, 3, 2, 2, 2, 2 and then seven of 1, from 4 to 25. From the
  // 14th frame the inertia is below 1 and the picture stands still, though the value decays until
  // frame 27.
  int32_t x = 4;
  int32_t frames = 0;
  while (expect != 0 && frames < 100) {
    expect *= 0.9f;
    if (expect <= 0.25f) expect = 0;
    x += static_cast<int32_t>(expect);
    cam.Update();
    ++frames;
    ASSERT_FLOAT_EQ(cam.DragAddX(), expect) << "frame " << frames;
    ASSERT_EQ(cam.CamX(), x) << "frame " << frames;
  }
  // 4 × 0.9^26 ≈ 0.26 still moves on, 0.9^27 ≈ 0.233 stops.
  EXPECT_EQ(frames, 27);
  cam.Update();
  EXPECT_EQ(cam.CamX(), x);
}

TEST_F(FormEditorCameraTest, ATapAnswersThePicturePointAtTheScale) {
  cam.OnTouchCamera(At(TouchEvent::TYPE_DOWN, 30, 41));
  auto p = cam.OnTouchCamera(At(TouchEvent::TYPE_UP, 30, 41));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->x, 30);
  EXPECT_EQ(p->y, 41);
  EXPECT_TRUE(cam.IsTouchedScreen()) << "the touched flag stays after a tap";

  cam.AddScale(100);  // 200 %
  // Odd coordinates show the rounding: 31 / 2 and 41 / 2 are cut to 15 and 20.
  cam.OnTouchCamera(At(TouchEvent::TYPE_DOWN, 31, 41));
  p = cam.OnTouchCamera(At(TouchEvent::TYPE_UP, 31, 41));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->x, 15);
  EXPECT_EQ(p->y, 20);

  // A release without a touch on the picture, and with control off, answers nothing.
  FormEditorCamera other;
  EXPECT_FALSE(other.OnTouchCamera(At(TouchEvent::TYPE_UP, 5, 5)).has_value());
  other.SetIsEnableControl(false);
  other.OnTouchCamera(At(TouchEvent::TYPE_DOWN, 5, 5));
  EXPECT_FALSE(other.IsTouchedScreen());
}

TEST_F(FormEditorCameraTest, ASecondFingerStopsDragging) {
  host->touchCount = 2;
  cam.OnTouchCamera(At(TouchEvent::TYPE_DOWN, 100, 100));
  cam.OnTouchCamera(At(TouchEvent::TYPE_DRAG, 110, 100));
  EXPECT_FALSE(cam.IsTouchDragCamera());
  host->touchCount = 1;
  // The drag at 110 was ignored with two fingers down and did not move the reference point, so
  // this first one-finger drag measures 120 - 100 = 20.
  cam.OnTouchCamera(At(TouchEvent::TYPE_DRAG, 120, 100));
  EXPECT_TRUE(cam.IsTouchDragCamera());
  EXPECT_FLOAT_EQ(cam.DragAddX(), 20);
}

TEST_F(FormEditorCameraTest, PinchingOutHoldsAtOneHundredUntilThePinchPassesOneFortyAndKeepsTheCentre) {
  struct Step {
    int32_t pinch;
    int32_t accumulator;
    float scale;
  };
  // The steps share one camera, so each pinch adds to the accumulator left by the one before.
  // Above 140 the scale is the accumulator less 40: 141 gives 101, 200 gives 160. The accumulator
  // itself is held between 10 and 240: 200 + 200 stops at 240, and 10 - 30 stays at 10. Without
  // that limit a long pinch would have to be undone before the scale moved again.
  const Step steps[] = {{20, 120, 100},  {20, 140, 100}, {1, 141, 101}, {59, 200, 160},
                        {200, 240, 200}, {-230, 10, 50}, {-30, 10, 50}};
  for (const Step& s : steps) {
    cam.OnTouchCamera(Pinch(s.pinch));
    EXPECT_EQ(cam.PinchScaleValue(), s.accumulator) << s.pinch;
    EXPECT_FLOAT_EQ(cam.Scale(), s.scale) << s.accumulator;
  }
  // Keeping the centre: from 100 % on a 240-wide view to 160 % the scaled
  // picture grows from 240 to 384, so camX moves by 120 - 192.
  FormEditorCamera c2;
  c2.OnTouchCamera(Pinch(100));
  EXPECT_FLOAT_EQ(c2.Scale(), 160);
  EXPECT_EQ(c2.CamX(), -72);
  EXPECT_EQ(c2.CamY(), -72);

  // Frozen: the accumulator moves, neither scale nor position.
  FormEditorCamera frozen;
  frozen.SetIsEnableMove(false);
  frozen.OnTouchCamera(At(TouchEvent::TYPE_DOWN, 0, 0));
  frozen.OnTouchCamera(Pinch(100));
  EXPECT_EQ(frozen.PinchScaleValue(), 200);
  EXPECT_FLOAT_EQ(frozen.Scale(), 100);
  EXPECT_EQ(frozen.CamX(), 0);
  EXPECT_FALSE(frozen.IsTouchedScreen()) << "a pinch ends the touch";
}

TEST_F(FormEditorCameraTest, SetYAndSetPosLeaveYUnclampedAddYClamps) {
  cam.SetY(1000);
  EXPECT_EQ(cam.CamY(), 1000);
  // Adding 0 moves nothing but still applies the limits, which brings the 1000 left by SetY back
  // to 240.
  cam.AddY(0);
  EXPECT_EQ(cam.CamY(), 240);
  cam.SetY(-1000);
  cam.AddY(5);
  EXPECT_EQ(cam.CamY(), -120);
  cam.SetX(1000);
  EXPECT_EQ(cam.CamX(), 180);
  cam.SetX(-1000);
  EXPECT_EQ(cam.CamX(), -180);
  // Centring on a picture point of a 240 x 240 view: (240 - 32) / 2 - p.
  cam.SetPos(4, -500);
  // 104 - 4 = 100 for X. Y becomes 104 + 500 = 604, beyond the 240 that AddY would allow, whereas
  // the X of the next call, 104 + 400 = 504, is cut to 180.
  EXPECT_EQ(cam.CamX(), 100);
  EXPECT_EQ(cam.CamY(), 604);
  cam.SetPos(-400, 0);
  EXPECT_EQ(cam.CamX(), 180);
  // At 200 %: X from -240 to 90.
  cam.AddScale(100);
  EXPECT_EQ(cam.CamX(), 90);
  cam.SetX(-1000);
  EXPECT_EQ(cam.CamX(), -240);
  cam.SetIsEnableMove(false);
  cam.SetX(0);
  cam.AddY(10);
  EXPECT_EQ(cam.CamX(), -240);
}

TEST_F(FormEditorCameraTest, QueuedMovesGlideThirtyFramesEachThenStay) {
  cam.AddStateMove(4, 4);    // camera point (100, 100)
  cam.AddStateMove(54, 54);  // camera point (50, 50)
  cam.EndAddState();
  EXPECT_EQ(cam.GetState(), FormEditorCamera::STATE::MOVE);
  // Exactly 30 updates finish the first move; the state is still MOVE because the second is
  // waiting, and it starts from the point just reached.
  for (int32_t i = 0; i < 30; ++i) cam.Update();
  EXPECT_EQ(cam.CamX(), 100);
  EXPECT_EQ(cam.GetState(), FormEditorCamera::STATE::MOVE);
  for (int32_t i = 0; i < 30; ++i) cam.Update();
  EXPECT_EQ(cam.CamX(), 50);
  EXPECT_EQ(cam.CamY(), 50);
  EXPECT_TRUE(cam.IsStay());
}

TEST_F(FormEditorCameraTest, SavedFormIsThreeFloatsAndTheAccumulator) {
  cam.SetX(12);
  cam.SetY(34);
  // The accumulator becomes 105, which differs from a new camera's 100, so a load that skipped it
  // would be noticed. It is still below 140, so the scale stays at 100 % and the position just set
  // is not shifted by recentring.
  cam.OnTouchCamera(Pinch(5));
  java::io::ByteArrayOutputStream out;
  cam.SaveOrLoad(out);
  ASSERT_EQ(out.ToByteArray().Length(), 16);
  FormEditorCamera back;
  java::io::ByteArrayInputStream in(out.ToByteArray());
  back.SaveOrLoad(in);
  EXPECT_EQ(back.CamX(), cam.CamX());
  EXPECT_EQ(back.CamY(), 0) << "loading puts y on the base line";
  EXPECT_EQ(back.PinchScaleValue(), 105);
}

}  // namespace
}  // namespace ardel::RuDoviRediro
