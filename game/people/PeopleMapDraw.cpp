// The people's drawing for the town map: the figures and the staff's bow
// balloon at building tables.
#include "game/people/HumanDraw.h"
#include "game/people/Mover.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/WalkerDraw.h"

namespace ardel::game {

void PeopleMapServices::DrawMotion(stage::ui::Graphics& g, const MotionData& motion, int32_t gender, int32_t dir,
                                   int32_t x, int32_t y, int32_t frame, int32_t layer, int32_t age) {
  // The frame counts on (a building's frame): it runs round the motion's
  // frames, or stops at the last of a motion that does not loop.
  const int32_t count = HumanDraw::SheetFrames(Mover::GetMotionSebId(motion, age, dir));
  HumanDraw::DrawMotion(g, motion, gender, dir, x, y, HumanDraw::MotionFrame(motion, frame, count), layer, age);
}

void PeopleMapServices::DrawFukidashi(stage::ui::Graphics& g, const String& text, int32_t x, int32_t y, int32_t frame,
                                      int32_t color) {
  if (text.IsNull() || text.Length() == 0) return;
  WalkerDraw::DrawBalloon(g, text, x, y, frame, color);
}

}  // namespace ardel::game
