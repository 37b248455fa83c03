// The scene player: steps last at least two frames, events wait and jump
// by label, taps, objects' moves, swings, sprite loops and balloons, and
// scenes that name types or animations the tables lack.
#include "game/forms/templates/ScriptEx.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/game/forms/ScreenFixture.h"

namespace ardel::RuDoviRediro {
namespace {

using H = ScriptAlign::HorizontalAlignment;
using V = ScriptAlign::VerticalAlignment;
using TYPE_ID = ScriptData::TYPE_ID;
using SEB_ID = ScriptData::SEB_ID;
using MOVE_TYPE = ScriptTypeData::MOVE_TYPE;

class Pack : public stage::ui::ResourcePack {
 public:
  Pack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
};

// A scene whose steps are a table of lines per object key.
class TableScene : public ScriptEx {
 public:
  std::vector<std::map<int32_t, std::shared_ptr<Script>>> steps;
  int32_t initFrames = 0;
  // Clearing first leaves a step outside the table with no lines, rather than with the previous
  // step's.
  void InitFrame() override {
    ++initFrames;
    scripts_.clear();
    if (frameNum_ >= 0 && static_cast<size_t>(frameNum_) < steps.size())
      scripts_ = steps[static_cast<size_t>(frameNum_)];
  }
  void SetEvents(std::vector<std::shared_ptr<ScriptEvent>> events) { scriptEvents_ = std::move(events); }
  void SetMax(int32_t n) { maxFrameNum_ = n; }
  // The at lookup throws for an unknown key, so Object and AddRoot belong after Init, once the
  // objects exist.
  ScriptObject& Object(int32_t key) { return *allScriptObjects_.at(key); }
  void AddRoot(int32_t key) { rootScriptObjects_.push_back(allScriptObjects_.at(key)); }
};

// With LEFT and TOP, x and y are plain canvas positions; RIGHT with 20 on a 240-wide canvas means
// 220.
std::shared_ptr<Script> Line(TYPE_ID type, float x, float y, H h = H::LEFT, V v = V::TOP, const String& text = u"") {
  return std::make_shared<Script>(type, h, v, x, y, text, true, false);
}

// A type record with no swing (the constructor default swings once over 20 frames).
std::shared_ptr<ScriptTypeData> Type(SEB_ID anim = SEB_ID::NONE, int32_t loops = -1) {
  // Here loops is the number of sprite passes to wait for; with -1 the sprite counts as done after
  // one pass.
  return std::make_shared<ScriptTypeData>(anim, false, 0.0f, false, 20, 0, 0, 0, 20, 0, 0, MOVE_TYPE::スピードを指定, 0,
                                          SEB_ID::NONE, loops);
}

class ScriptExTest : public game::testing::ScreenTest {
 protected:
  void TearDown() override {
    // Both tables belong to a singleton that outlives the fixture, so entries left here would
    // still be there for the next test, which reuses the same ids.
    ScriptData::GetInstance().scriptTypeData_.clear();
    ScriptData::GetInstance().sebAnimData_.clear();
    ScreenTest::TearDown();
  }
  // The ids carry no behaviour of their own: it comes from the record a test registers under them,
  // and one test makes STAND a hidden type.
  static constexpr TYPE_ID STAND = static_cast<TYPE_ID>(1);
  static constexpr TYPE_ID WALK = static_cast<TYPE_ID>(2);
  void AddType(TYPE_ID id, std::shared_ptr<ScriptTypeData> t) { ScriptData::GetInstance().scriptTypeData_[id] = t; }
  // Updates until the scene ends; the number of Update calls (or -1).
  static int32_t Run(TableScene& s, int32_t limit = 1000) {
    // Counting from 1 includes the update that ends the scene. The limit keeps a scene that jumps
    // back on itself from hanging the test.
    for (int32_t i = 1; i <= limit; ++i) {
      if (s.Update()) return i;
    }
    return -1;
  }
};

// Three steps of two frames make six updates after Init. Init sets up step 0 itself, so the object
// stands at x 1 before the next update.
TEST_F(ScriptExTest, EveryStepLastsAtLeastTwoFramesAndTheSceneEndsAfterItsLast) {
  AddType(STAND, Type());
  TableScene s;
  s.steps = {{{0, Line(STAND, 1, 2)}}, {{0, Line(STAND, 3, 4)}}, {{0, Line(TYPE_ID::NONE, 5, 6)}}};
  s.SetMax(3);
  EXPECT_FALSE(s.Update()) << "no set-up yet";
  s.Init(240, 240);
  EXPECT_EQ(s.Object(0).PosX(), 1);
  EXPECT_FALSE(s.Update());
  EXPECT_EQ(s.FrameNum(), 0) << "the first frame of a step cannot end it";
  EXPECT_FALSE(s.Update());
  EXPECT_EQ(s.FrameNum(), 1);
  EXPECT_EQ(Run(s), 4);
  // One set-up per step: the update before Init made none, and neither did running past the last
  // step.
  EXPECT_EQ(s.initFrames, 3);
}

TEST_F(ScriptExTest, EventsWaitTheirFramesAndJumpToTheirLabelledStep) {
  AddType(STAND, Type());
  TableScene s;
  s.steps = {{{0, Line(STAND, 0, 0)}}, {{0, Line(STAND, 0, 0)}}, {{0, Line(STAND, 0, 0)}}};
  s.SetMax(3);
  // An event belongs to the step at its own index. Its arguments are the frames to wait, whether a
  // tap is needed, the step's label and the label to jump to, with -1 for no jump.
  s.SetEvents({std::make_shared<ScriptEvent>(5, false, 10, 30), std::make_shared<ScriptEvent>(0, false, 20, -1),
               std::make_shared<ScriptEvent>(0, false, 30, -1)});
  s.Init(240, 240);
  // The sixth update, at counter 5, is the first that may leave the step.
  for (int32_t i = 0; i < 5; ++i) EXPECT_FALSE(s.Update());
  EXPECT_EQ(s.FrameNum(), 0) << "the wait runs counters 0 to 4";
  EXPECT_FALSE(s.Update());
  EXPECT_EQ(s.FrameNum(), 2) << "jumped over step 1 to the step labelled 30";
  EXPECT_EQ(s.Counter(), 0);
  EXPECT_EQ(Run(s), 2);

  // A label no step carries keeps the step, which runs again from counter 0.
  TableScene loop;
  loop.steps = {{{0, Line(STAND, 0, 0)}}};
  loop.SetMax(1);
  loop.SetEvents({std::make_shared<ScriptEvent>(0, false, 1, 99)});
  loop.Init(240, 240);
  // Six updates are three rounds of two frames, so the check falls on a fresh start of the step.
  for (int32_t i = 0; i < 6; ++i) EXPECT_FALSE(loop.Update());
  EXPECT_EQ(loop.FrameNum(), 0);
  EXPECT_EQ(loop.Counter(), 0);
}

TEST_F(ScriptExTest, AStepWaitingForATapEndsOnTheReleaseFrame) {
  AddType(STAND, Type());
  TableScene s;
  s.steps = {{{0, Line(STAND, 0, 0)}}};
  s.SetMax(1);
  s.SetEvents({std::make_shared<ScriptEvent>(0, true, 0, -1)});
  s.Init(240, 240);
  // Four updates are twice the minimum, so it is the missing tap that holds the step.
  for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(s.Update());
  host->pointerUp = true;
  EXPECT_TRUE(s.Update());
}

TEST_F(ScriptExTest, WithTwoLoopsToWaitAnEightFrameSpriteIsDoneFromCounterSixteen) {
  auto pack = std::make_shared<Pack>();
  std::vector<stage::ui::testing::Key> keys;
  // The sprite's length of 8 is what the waits below multiply: 2 x 8 = 16 for STAND, 1 x 8 = 8 for
  // the other type.
  for (int32_t f = 0; f < 8; ++f) keys.push_back({.frame = f, .tex = stage::ui::Seb::TEXID_FRECT, .w = 4, .h = 4});
  pack->seb.push_back(std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(8, {keys})));
  const SEB_ID anim = static_cast<SEB_ID>(3);
  // SetScript finds the animation through this table, so the entry must exist before the line is
  // set; SebId is checked before the first update.
  ScriptData::GetInstance().sebAnimData_[anim] = std::make_shared<SebAnimData>(pack, 0, false);
  AddType(STAND, Type(anim, 2));
  const TYPE_ID once = static_cast<TYPE_ID>(4);
  AddType(once, Type(anim, -1));

  ScriptObject o(0, 0, nullptr);
  o.SetScript(Line(STAND, 0, 0));
  EXPECT_EQ(o.SebId, 0);
  EXPECT_EQ(o.SebIdU, 0) << "no up animation: the down one";
  EXPECT_FALSE(o.Update(15, 240, 240));
  EXPECT_TRUE(o.Update(16, 240, 240));
  o.SetScript(Line(once, 0, 0));
  EXPECT_FALSE(o.Update(7, 240, 240));
  EXPECT_TRUE(o.Update(8, 240, 240)) << "without a loop wait: once through";

  TableScene s;
  s.steps = {{{0, Line(STAND, 0, 0)}}};
  s.SetMax(1);
  s.Init(240, 240);
  EXPECT_EQ(Run(s), 17) << "counters 0 to 16";
}

TEST_F(ScriptExTest, MovesArriveOnTheirTargetsAndSwingsFollowOneCosine) {
  auto walk = Type();
  walk->isMove_ = true;
  // The speed does not divide the distance: from 200 the object would reach 207, 214 and then 221,
  // so the last move has to be cut back to 220. The target's y is 120 + 10 = 130, the height it
  // already has.
  walk->moveSpeed_ = 7;
  AddType(WALK, walk);
  TableScene s;
  // Step 1's target is 20 from the right edge of a 240-wide canvas, 10 below the middle.
  s.steps = {{{0, Line(WALK, 200, 130)}}, {{0, Line(WALK, 20, 10, H::RIGHT, V::MIDDLE)}}};
  s.SetMax(2);
  s.Init(240, 240);
  EXPECT_FALSE(s.Update());
  EXPECT_FALSE(s.Update()) << "already on its target: arrives at once, and the step ends on its 2nd frame";
  EXPECT_EQ(s.FrameNum(), 1);
  int32_t frames = Run(s, 20);
  EXPECT_GT(frames, 0);
  EXPECT_FLOAT_EQ(s.Object(0).PosX(), 220);
  EXPECT_FLOAT_EQ(s.Object(0).PosY(), 130) << "overshooting moves stop on the target";

  auto swing = Type();
  swing->spinNum_ = 2, swing->spinFrameNum_ = 4, swing->spinRadiusX_ = 10, swing->spinRadiusY_ = 5;
  const TYPE_ID SWING = static_cast<TYPE_ID>(5);
  AddType(SWING, swing);
  // The swing is centred on the constructor's 100, 100; the line's 0, 0 does not shift an object
  // whose type is not set to move.
  ScriptObject o(100, 100, nullptr);
  o.SetScript(Line(SWING, 0, 0));
  EXPECT_FALSE(o.Update(0, 240, 240));
  // At counter 0 the cosine is 1, giving 100 + 10 and 100 + 5. Half a swing on, at counter 2 of 4,
  // it is -1, giving 90 and 95.
  EXPECT_FLOAT_EQ(o.PosX(), 110);
  EXPECT_FLOAT_EQ(o.PosY(), 105);
  EXPECT_FALSE(o.Update(2, 240, 240));
  EXPECT_FLOAT_EQ(o.PosX(), 90);
  EXPECT_FLOAT_EQ(o.PosY(), 95) << "the same cosine on both axes: a diagonal line";
  EXPECT_FALSE(o.Update(7, 240, 240));
  EXPECT_TRUE(o.Update(8, 240, 240)) << "two swings of four frames";
}

TEST_F(ScriptExTest, InvisibleTypesDoNotDelayAndBalloonsShowForTheirFrames) {
  auto hidden = Type();
  hidden->isVisible_ = false;
  hidden->spinNum_ = 5;  // would swing for 100 frames if it showed
  AddType(STAND, hidden);
  ScriptObject o(0, 0, nullptr);
  o.SetScript(Line(STAND, 0, 0));
  // Counter 1 is far short of the swings' end, so true here shows that a hidden type skips that
  // wait.
  EXPECT_TRUE(o.Update(1, 240, 240));
  EXPECT_FALSE(o.IsVisible());

  auto talk = Type();
  talk->isShowFukidashi_ = true, talk->frameNumFukidashi_ = 3;
  AddType(WALK, talk);
  ScriptObject t(0, 0, nullptr);
  t.SetScript(Line(WALK, 0, 0, H::LEFT, V::TOP, u"やあ"));
  // The balloon covers counters 0, 1 and 2. At 3 the object gives an empty text and reports done,
  // although its line still holds the words.
  EXPECT_FALSE(t.Update(0, 240, 240));
  EXPECT_EQ(t.FukidashiText(), String(u"やあ"));
  EXPECT_FALSE(t.Update(2, 240, 240));
  EXPECT_TRUE(t.Update(3, 240, 240));
  EXPECT_EQ(t.FukidashiText(), String(u""));
}

// The second step adds two more gaps: a null line for object 0 and a line under key -1.
TEST_F(ScriptExTest, MissingTypesAndAnimationsPlayAsStandsWithoutFailing) {
  const SEB_ID missingAnim = static_cast<SEB_ID>(77);
  // This asks for two loops of an animation that has no known length, so the wait must drop out
  // instead of holding the step.
  AddType(STAND, Type(missingAnim, 2));
  TableScene s;
  // Object 0 names a type nobody registered, object 1 a type whose animation is missing.
  s.steps = {{{0, Line(static_cast<TYPE_ID>(42), 5, 5)}, {1, Line(STAND, 9, 9)}},
             {{0, nullptr}, {-1, Line(STAND, 0, 0)}}};
  s.SetMax(2);
  // Fewer events than steps.
  s.SetEvents({nullptr});
  EXPECT_NO_THROW(s.Init(240, 240));
  EXPECT_EQ(s.Object(1).SebId, -1);
  s.AddRoot(0);
  s.AddRoot(1);
  int32_t frames = -1;
  EXPECT_NO_THROW(frames = Run(s));
  EXPECT_EQ(frames, 4);
  EXPECT_NO_THROW(s.Draw(g, 0, 0, 240, 240, true));

  // A drawing callback gets the animation's ids only when the type has one.
  auto withAnim = Type(missingAnim);
  const TYPE_ID T = static_cast<TYPE_ID>(8);
  AddType(T, withAnim);
  ScriptObject o(3, 4, nullptr);
  int32_t calls = 0;
  // The checks inside run only if the callback does, so calls has to prove that it ran. X is the
  // object's 3 plus the drawing offset of 10.
  o.Init(1, true, nullptr, 12, nullptr, H::NONE, V::NONE, [&](ScriptObjectDrawArg& a) {
    ++calls;
    EXPECT_EQ(a.CustomId, 12);
    EXPECT_FLOAT_EQ(a.X, 13);
  });
  o.SetScript(Line(T, 3, 4));
  auto arg = o.Draw(g, 10.0f, 0.0f, 0, false);
  ASSERT_TRUE(arg.has_value());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(arg->SebId, -1);
}

}  // namespace
}  // namespace ardel::RuDoviRediro
