// Movers: sub-steps along waypoints, facing, the frame counter, motions,
// balloons, fading and refused routes.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using MoverTest = PeopleTest;

TEST_F(MoverTest, OneCellAlongXStepsTwoByOneAndEndsOnTheCentre) {
  auto map = StartMap(PeopleLayout(6, 6));
  auto p = Place(*map, 2, 2);
  const int32_t x0 = p->crntX_, y0 = p->crntY_;
  ASSERT_TRUE(Mover::SetGoal(*p, 3, 2, false));
  ASSERT_EQ(p->move_.size(), 2u);
  int32_t steps = 0;
  while (!p->move_.empty() && steps < 100) {
    const int32_t bx = p->crntX_, by = p->crntY_;
    Mover::Walk(*p, Walker::STEP);
    if (p->crntX_ == bx && p->crntY_ == by) continue;
    EXPECT_EQ(p->crntX_ - bx, 2) << steps;
    EXPECT_EQ(p->crntY_ - by, 1) << steps;
    EXPECT_EQ(p->dir_, Creature::DIR_FRONT_RIGHT);
    ++steps;
  }
  EXPECT_EQ(steps, 12);
  EXPECT_EQ(p->crntX_ - x0, 24);
  EXPECT_EQ(p->crntY_ - y0, 12);
  EXPECT_TRUE(p->isCrntOn(3, 2));
  EXPECT_FALSE(p->walking_);
}

TEST_F(MoverTest, TheLastStepIsTheRemainingOffset) {
  Creature c;
  struct Case {
    float tx, ty;
    std::vector<std::pair<int32_t, int32_t>> steps;
  };
  // Halves round to the even neighbour: 0.5 -> 0, 1.5 -> 2.
  const Case cases[] = {
      {5, 0, {{2, 0}, {2, 0}, {1, 0}}},
      {0, -3, {{0, -2}, {0, -1}}},
      {1, 1, {{1, 1}}},
  };
  for (const auto& k : cases) {
    c.crntX_ = c.crntY_ = 0;
    std::vector<std::pair<int32_t, int32_t>> got;
    while (!Mover::Move(c, k.tx, k.ty, Walker::STEP) && got.size() < 10) {
      got.emplace_back(c.vx_, c.vy_);
      c.crntX_ += c.vx_;
      c.crntY_ += c.vy_;
    }
    EXPECT_EQ(got, k.steps) << k.tx << "," << k.ty;
  }
  // The own position is reached at once and the step stays as it was.
  c.vx_ = 7;
  EXPECT_TRUE(Mover::Move(c, static_cast<float>(c.crntX_), static_cast<float>(c.crntY_), Walker::STEP));
  EXPECT_EQ(c.vx_, 7);
  // A negative speed places at once.
  EXPECT_TRUE(Mover::Move(c, 40.9f, -3.5f, -1.0f));
  EXPECT_EQ(c.crntX_, 40);
  EXPECT_EQ(c.crntY_, -3);
}

TEST_F(MoverTest, FacingFromAPixelTargetKeepsTheDirectionOnAStraightLine) {
  Creature c;
  c.crntX_ = 10;
  c.crntY_ = 10;
  struct Case {
    int32_t x, y, dir;
  };
  const Case cases[] = {{20, 20, 0}, {0, 20, 1}, {20, 0, 2}, {0, 0, 3}, {10, 50, 3}, {50, 10, 3}};
  for (const auto& k : cases) {
    Mover::SetDir(c, k.x, k.y);
    EXPECT_EQ(c.dir_, k.dir) << k.x << "," << k.y;
  }
}

TEST_F(MoverTest, TheFrameCounterWrapsAndTheFadeTakesSixUpdates) {
  Creature c;
  c.frame_ = 2147483646;
  Mover::Update(c);
  EXPECT_EQ(c.frame_, 0);
  c.Hide(false);
  int32_t updates = 0;
  while (c.isView() && updates < 20) {
    Mover::Update(c);
    ++updates;
  }
  EXPECT_EQ(updates, 6);
  EXPECT_EQ(c.render_, 255);
}

TEST_F(MoverTest, ARunningMotionKeepsItsFrameAndWait) {
  Human h;
  Mover::StartMotion(h, MotionData::ID::WALK, 5);
  h.frame_ = 17;
  Mover::StartMotion(h, MotionData::ID::WALK, 40);
  EXPECT_EQ(h.frame_, 17);
  EXPECT_EQ(h.wait_, 5);
  Mover::StartMotion(h, MotionData::ID::SLEEP, 40);
  EXPECT_EQ(h.frame_, 0);
  EXPECT_EQ(h.wait_, 40);
  EXPECT_TRUE(h.IsMotion(MotionData::ID::SLEEP));
  // Carrying a salary home: a resident waits and walks with the carrying motions.
  h.type_ = CitizenData::TYPE::CITIZEN;
  h.salary_ = 3;
  Mover::StartMotionWait(h);
  EXPECT_TRUE(h.IsMotion(MotionData::ID::WAIT_BRING));
  Mover::StartMotionWalk(h);
  EXPECT_TRUE(h.IsMotion(MotionData::ID::WALK_BRING));
}

TEST_F(MoverTest, ATimedBalloonLastsItsFramesAndATextBalloonUntilCleared) {
  Creature c;
  Mover::SetFukidashi(c, FukidashiData::ID::NoneWay, 100, 20, Creature::FUKI_BLUE);
  ASSERT_EQ(c.fuki_.ToUtf8(), "道がない");
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_TRUE(c.isSpeaking()) << i;
    Mover::Update(c);
  }
  EXPECT_FALSE(c.isSpeaking());
  EXPECT_FALSE(c.fuki_.IsNullOrEmpty());
  Mover::Update(c);
  EXPECT_TRUE(c.fuki_.IsNullOrEmpty());
  // No balloon id, or a failed draw, leaves the current one.
  c.SetFukidashi(String(u"x"), Creature::FUKI_BLUE);
  Mover::SetFukidashi(c, -1, 100, 20, 0);
  Mover::SetFukidashi(c, FukidashiData::ID::NoneWay, 0, 20, 0);
  for (int32_t i = 0; i < 50; ++i) Mover::Update(c);
  EXPECT_EQ(c.fuki_.ToUtf8(), "x");
  c.ResetFukidashi();
  EXPECT_FALSE(c.isSpeaking());
}

TEST_F(MoverTest, AWaypointOutsideTheMapStopsTheWalkForTheFrame) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  const int32_t x = p->crntX_, y = p->crntY_;
  p->move_.push_back(Waypoint{x + 24, y + 12, 9, 1});
  Mover::Walk(*p, Walker::STEP);
  Mover::Walk(*p, Walker::STEP);
  EXPECT_EQ(p->crntX_, x);
  EXPECT_EQ(p->crntY_, y);
  EXPECT_EQ(p->move_.size(), 1u);
}

TEST_F(MoverTest, AGoalOfMinusOneIsRefusedAndKeepsTheWaypoints) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  p->move_.push_back(Waypoint{1, 2, 3, 3});
  EXPECT_FALSE(Mover::SetGoal(*p, -1, 2, true));
  EXPECT_EQ(p->move_.size(), 1u);
  // A goal walled off gives no waypoints.
  auto walled = StartMap(
      PeopleLayout(4, 4).Cell(2, 0, pids::WALL).Cell(2, 1, pids::WALL).Cell(2, 2, pids::WALL).Cell(2, 3, pids::WALL));
  auto q = Place(*walled, 0, 0);
  EXPECT_FALSE(Mover::SetGoal(*q, 3, 3, true));
  EXPECT_TRUE(q->move_.empty());
}

TEST_F(MoverTest, ThePlacedDepthFollowsTheCellRow) {
  auto map = StartMap(PeopleLayout(6, 6));
  auto a = Place(*map, 1, 1);
  auto b = Place(*map, 2, 1);
  auto c = Place(*map, 1, 3);
  EXPECT_LT(a->depth_, b->depth_);
  EXPECT_LT(b->depth_, c->depth_);
  // The centre of cell (x, y): ((x - y) x 24 + 24, (x + y) x 12 + 12).
  EXPECT_EQ(b->crntX_, 48);
  EXPECT_EQ(b->crntY_, 48);
}

// A walk round a corner, one sub-step a frame through the step machine:
// the cell changes at each edge crossed (the edge's waypoint carries the
// cell entered), the facing turns where the route does, and the step
// finishes on the frame after the last centre is reached.
TEST_F(MoverTest, AWalkRoundACornerChangesCellAtEachEdgeAndTurnsAtTheCorner) {
  PeopleLayout l(5, 5);
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 5; ++x) {
      const bool way = (y == 1 && x >= 1 && x <= 3) || (x == 3 && y >= 1 && y <= 3);
      if (!way) l.Cell(x, y, pids::WALL);
    }
  }
  auto map = StartMap(l);
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  auto p = Place(*map, 1, 1);
  p->dir_ = Creature::DIR_BACK_LEFT;
  ASSERT_TRUE(Mover::SetGoal(*p, 3, 3, true));
  EXPECT_EQ(p->move_.size(), 8u);
  p->AddScript(Walker::ID::WALK, 0);
  struct Change {
    int32_t frame, x, y, dir;
    bool operator==(const Change&) const = default;
  };
  std::vector<Change> changes;
  Change last{0, 1, 1, p->dir_};
  int32_t finished = -1;
  for (int32_t f = 1; f <= 60 && finished < 0; ++f) {
    Walker::Update(*p);
    const POS at = p->GetCrntPos();
    if (at.X != last.x || at.Y != last.y || p->dir_ != last.dir) {
      last = Change{f, at.X, at.Y, p->dir_};
      changes.push_back(last);
    }
    if (p->script_.empty()) finished = f;
  }
  const std::vector<Change> want{
      {1, 1, 1, Creature::DIR_FRONT_RIGHT}, {7, 2, 1, Creature::DIR_FRONT_RIGHT}, {19, 3, 1, Creature::DIR_FRONT_RIGHT},
      {25, 3, 1, Creature::DIR_FRONT_LEFT}, {31, 3, 2, Creature::DIR_FRONT_LEFT}, {43, 3, 3, Creature::DIR_FRONT_LEFT},
  };
  EXPECT_EQ(changes.size(), want.size());
  for (size_t i = 0; i < std::min(changes.size(), want.size()); ++i) {
    EXPECT_EQ(changes[i], want[i]) << i << ": frame " << changes[i].frame << " cell " << changes[i].x << ","
                                   << changes[i].y << " dir " << changes[i].dir;
  }
  EXPECT_EQ(finished, 49);
  const MapChip& end = map->GetChip(3, 3);
  EXPECT_EQ(p->crntX_, end.GetCenterX());
  EXPECT_EQ(p->crntY_, end.GetCenterY());
}

// The waypoints of a route are each edge's midpoint and then the centre of
// the cell entered; a creature saves them as a list of four-int arrays
// right after its `walking_` flag, and a waypoint of another length in a
// damaged record is refused.
TEST_F(MoverTest, AReachedRouteIsSavedAsAListOfFourIntWaypoints) {
  auto map = StartMap(PeopleLayout(6, 6));
  Creature c;
  c.map_ = map.get();
  Mover::SetPos(c, POS(1, 1));
  ASSERT_TRUE(Mover::SetGoal(c, 2, 1, false));
  const MapChip& from = map->GetChip(1, 1);
  const MapChip& to = map->GetChip(2, 1);
  const std::vector<Waypoint> route{{from.GetCenterX() + 12, from.GetCenterY() + 6, 2, 1},
                                    {to.GetCenterX(), to.GetCenterY(), 2, 1}};
  EXPECT_EQ(c.move_, route);

  java::io::ByteArrayOutputStream os;
  c.Serialize(os);
  const auto a = os.ToByteArray();
  const std::vector<uint8_t> bytes(a.begin(), a.end());
  auto be = [](std::vector<uint8_t>& out, int32_t v) {
    for (int32_t shift = 24; shift >= 0; shift -= 8)
      out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> shift));
  };
  std::vector<uint8_t> list{1};
  be(list, 2);
  for (const Waypoint& w : route) {
    list.push_back(1);
    be(list, 4);
    list.insert(list.end(), {1, 1, 1, 1});
    for (int32_t v : w) be(list, v);
  }
  // id, two flags, eight ints, walking_.
  constexpr size_t kAt = 4 + 2 + 8 * 4 + 1;
  ASSERT_GE(bytes.size(), kAt + list.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + kAt, bytes.begin() + kAt + list.size()), list);

  Creature back;
  java::io::ByteArrayInputStream in(ByteArray::FromVector(bytes));
  back.Deserialize(in);
  EXPECT_EQ(back.move_, route);

  // The first waypoint claims three ints.
  std::vector<uint8_t> damaged = bytes;
  damaged[kAt + 5 + 4] = 3;
  Creature refused;
  java::io::ByteArrayInputStream bad(ByteArray::FromVector(damaged));
  EXPECT_THROW(refused.Deserialize(bad), IOException);
}

}  // namespace
}  // namespace ardel::game::testing
