// Movers: the Creature update, sub-steps, walking, flying, facing, depth and
// routes, and the Human's motions.
#include "game/people/Mover.h"

#include <algorithm>
#include <cmath>

#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/map/Map.h"

namespace ardel::game {

namespace {

// Moves creatures step by step and sets the state they are drawn from. SetGoal fills a creature's
// waypoint list from a map route; Walk and Fly use it up from the front, with Move working out
// each step and SetCrntCell recording each cell reached. A waypoint holds a target pixel x and y,
// then the x and y of its cell. For a human, StartMotionWait and StartMotionWalk choose the motion
// that StartMotion begins.
constexpr int32_t kFrameWrap = 2147483647;

// The creature now stands on cell (x, y). Its cell is its own (never shared),
// so a reached waypoint rewrites it in place.
void SetCrntCell(Creature& c, int32_t x, int32_t y) {
  if (c.crntPos_) {
    c.crntPos_->X = x;
    c.crntPos_->Y = y;
  } else {
    c.crntPos_ = std::make_shared<POS>(x, y);
  }
}

template <class R>
std::shared_ptr<R> SharedRecord(const MasterTable<R>& table, int32_t id) {
  for (const auto& p : table.Slots()) {
    if (p && p->id_ == id) return p;
  }
  return nullptr;
}

}  // namespace

void Mover::Update(Creature& c) {
  // Added in 64 bits so the sum cannot overflow; 2147483646 is followed by 0.
  c.frame_ = static_cast<int32_t>((static_cast<int64_t>(c.frame_) + 1) % kFrameWrap);
  if (c.wait_ > 0) --c.wait_;
  // A count of 2 goes to 1, then 0, and the text is cleared on the update after that. A negative
  // count matches neither branch, so the balloon stays.
  if (c.fukiFrame_ == 0) {
    c.ClearFukiText();
  } else if (c.fukiFrame_ > 0) {
    --c.fukiFrame_;
  }
  if (c.view_) {
    c.render_ = std::max(c.render_ - c.RENDER_SPEED, 0);
  } else {
    c.render_ = std::min(c.render_ + c.RENDER_SPEED, 255);
  }
}

bool Mover::Move(Creature& c, float x, float y, float speed) {
  if (speed < 0.0f) {
    c.crntX_ = static_cast<int32_t>(x);
    c.crntY_ = static_cast<int32_t>(y);
    return true;
  }
  const float dx = x - static_cast<float>(c.crntX_);
  const float dy = y - static_cast<float>(c.crntY_);
  const float sq = dx * dx + dy * dy;
  if (sq < 0.25f) return true;
  const float len = std::sqrt(sq);
  // The step is cut to the way left, so it cannot overshoot: 2 pixels from the target, a speed of
  // 5 becomes 2. A target 30 right and 40 down at speed 5 gives the step (3, 4).
  if (len < speed) speed = len;
  c.vx_ = static_cast<int32_t>(std::nearbyint(dx * speed / len));
  c.vy_ = static_cast<int32_t>(std::nearbyint(dy * speed / len));
  return false;
}

void Mover::Walk(Creature& c, float speed) {
  Map* map = c.map_;
  // One call takes at most one step. A waypoint already reached is dropped and the next one tried,
  // so no call is lost standing on it. At a negative speed Move reaches each waypoint at once, and
  // a route within the map is used up in one call.
  while (!c.move_.empty()) {
    const Waypoint w = c.move_.front();
    if (!map || !map->CheckLot(w[2], w[3])) {
      stage::util::Log::Println(String(u"[ERR] Walking on the outside of the map."));
      return;
    }
    const MapChip& chip = map->GetChip(w[2], w[3]);
    const float tx = static_cast<float>(w[0]);
    // The waypoint's y leaves out the cell's height, which is taken off here to raise the creature
    // onto it.
    const float ty = static_cast<float>(w[1] - chip.GetDrawZ());
    if (!Move(c, tx, ty, speed)) {
      SetDir(c, w);
      c.crntX_ += c.vx_;
      c.crntY_ += c.vy_;
      c.walking_ = true;
      // Depth comes from the last cell reached, not from the one being walked to.
      if (c.crntPos_ && map->CheckLot(c.crntPos_->X, c.crntPos_->Y)) SetDepth(c, map->GetChip(*c.crntPos_), 0);
      return;
    }
    SetCrntCell(c, w[2], w[3]);
    c.move_.erase(c.move_.begin());
    c.vx_ = 0;
    c.vy_ = 0;
    c.walking_ = false;
  }
}

void Mover::Fly(Creature& c, float speed) {
  while (!c.move_.empty()) {
    const Waypoint w = c.move_.front();
    if (!Move(c, static_cast<float>(w[0]), static_cast<float>(w[1]), speed)) {
      c.crntX_ += c.vx_;
      c.crntY_ += c.vy_;
      // Worked out after the step, so a step that lands on the target's x or y keeps the former
      // facing.
      SetDir(c, w[0], w[1]);
      return;
    }
    SetCrntCell(c, w[2], w[3]);
    c.move_.erase(c.move_.begin());
    c.vx_ = 0;
    c.vy_ = 0;
  }
}

void Mover::SetDir(Creature& c, int32_t x, int32_t y) {
  if (x == c.crntX_ || y == c.crntY_) return;
  const bool right = x > c.crntX_;
  const bool down = y > c.crntY_;
  if (down) {
    c.dir_ = right ? Creature::DIR_FRONT_RIGHT : Creature::DIR_FRONT_LEFT;
  } else {
    c.dir_ = right ? Creature::DIR_BACK_RIGHT : Creature::DIR_BACK_LEFT;
  }
}

void Mover::SetDir(Creature& c, const Waypoint& w) {
  const POS at = c.GetCrntPos();
  if (w[2] > at.X) {
    c.dir_ = Creature::DIR_FRONT_RIGHT;
  } else if (w[2] < at.X) {
    c.dir_ = Creature::DIR_BACK_LEFT;
  } else if (w[3] < at.Y) {
    c.dir_ = Creature::DIR_BACK_RIGHT;
  } else if (w[3] > at.Y) {
    c.dir_ = Creature::DIR_FRONT_LEFT;
  }
}

void Mover::SetDepth(Creature& c, const MapChip& chip, int32_t add) {
  const MapChip* cell = &chip;
  if (c.map_ && chip.basePos_ && c.map_->CheckLot(chip.basePos_->X, chip.basePos_->Y)) {
    // Cells that name the same base cell share one reference, so the depth does not jump between
    // them.
    cell = &c.map_->GetChip(*chip.basePos_);
  }
  const int32_t mapDepth = cell->drawY_ + cell->height_ / 2 + Map::STEP_Y;
  // Half the creature's pixel offset from the cell counts: standing 10 pixels lower adds 5.
  c.depth_ = add + mapDepth + (c.crntY_ - cell->GetDrawY()) / 2 + cell->GetDrawZ() + 2;
}

void Mover::SetCrntPos(Creature& c, const POS& pos) {
  if (!c.map_ || !c.map_->CheckLot(pos.X, pos.Y)) return;
  const MapChip& chip = c.map_->GetChip(pos);
  c.crntX_ = c.aftrX_ = chip.GetCenterX();
  c.crntY_ = c.aftrY_ = chip.GetCenterY();
  SetDepth(c, chip, 0);
}

void Mover::SetPos(Creature& c, const POS& pos) {
  // SetCrntPos sets the pixels and depth but not the cell, so the cell is recorded here.
  SetCrntCell(c, pos.X, pos.Y);
  SetCrntPos(c, pos);
}

MapBase::ROUTE Mover::GetMapRoute(int32_t routeType, Map& map, int32_t sx, int32_t sy, int32_t gx, int32_t gy,
                                  bool checkWalkable) {
  MapBase::ROUTE route;
  GetMapRoute(routeType, map, sx, sy, gx, gy, checkWalkable, route);
  return route;
}

void Mover::GetMapRoute(int32_t routeType, Map& map, int32_t sx, int32_t sy, int32_t gx, int32_t gy, bool checkWalkable,
                        MapBase::ROUTE& route) {
  if (!map.CheckLot(sx, sy) || !map.CheckLot(gx, gy)) {
    route.moveList_.clear();
    route.distance_ = 0;
    return;
  }
  const MapChip& start = map.GetChip(sx, sy);
  const int32_t x = start.GetCenterX();
  // The height is added back to match the waypoints, from which Walk takes each cell's height off
  // again.
  const int32_t y = start.GetCenterY() + start.GetDrawZ();
  map.GetRoute(routeType, map.GetChip(gx, gy), x, y, nullptr, checkWalkable ? &map.directWalkableList_ : nullptr,
               route);
}

bool Mover::SetGoal(Creature& c, int32_t gx, int32_t gy, bool checkWalkable) {
  if (gx == -1 || gy == -1) return false;
  c.move_.clear();
  if (!c.map_) return false;
  const POS at = c.GetCrntPos();
  // The route is written straight into the creature's own list of moves.
  MapBase::ROUTE route;
  // The emptied list is lent to the route and swapped back afterwards, so its storage is reused.
  // The result may be tested only after the second swap.
  route.moveList_.swap(c.move_);
  GetMapRoute(MapBase::ROUTE_TYPE::DEFAULT, *c.map_, at.X, at.Y, gx, gy, checkWalkable, route);
  c.move_.swap(route.moveList_);
  return !c.move_.empty();
}

void Mover::SetFukidashi(Creature& c, int32_t fukidashiId, int32_t rate, int32_t frames, int32_t color) {
  if (fukidashiId == -1) return;
  if (LibRandom::Random(100) >= rate) return;
  // Copied into the walker's own text, whose storage is kept between balloons.
  if (const String* text = FukidashiData::RandText(fukidashiId))
    c.fuki_ = *text;
  else
    c.fuki_ = String::Empty();
  c.fukiColor_ = color;
  c.fukiFrame_ = frames;
}

void Mover::Init(Human& h, int32_t id, int32_t type, int32_t category, int32_t age) {
  h.id_ = id;
  h.type_ = type;
  h.category_ = category;
  h.age_ = age;
  h.width_ = Human::WIDTH;
  h.height_ = Human::HEIGHT;
  // Comes last, since the choice of motion reads the id and type set above.
  StartMotionWait(h);
}

void Mover::StartMotion(Human& h, int32_t motionId, int32_t wait) {
  // A caller can ask for the same motion on every frame; starting it again would hold the
  // animation at frame 0.
  if (h.IsMotion(motionId)) return;
  h.frame_ = 0;
  h.motionData_ = SharedRecord(Data::GetInstance().motionData(), motionId);
  h.wait_ = wait;
}

namespace {

// A visitor whose master record is of a resident kind.
bool IsVisitingCitizenKind(const Human& h) {
  if (h.type_ == CitizenData::TYPE::CITIZEN) return false;
  const CitizenData* d = CitizenData::FindData(h.id_);
  return d && d->IsType(CitizenData::TYPE::CITIZEN);
}

}  // namespace

void Mover::StartMotionWait(Human& h) {
  // A visitor of a resident kind waits as a tourist even when bringing something; the bringing
  // pose is for the CITIZEN type alone, unlike in StartMotionWalk.
  if (IsVisitingCitizenKind(h)) {
    StartMotion(h, MotionData::ID::TOURIST_WAIT, 0);
  } else if (h.type_ == CitizenData::TYPE::CITIZEN && h.IsBringing()) {
    StartMotion(h, MotionData::ID::WAIT_BRING, 0);
  } else {
    StartMotion(h, MotionData::ID::WAIT, 0);
  }
}

void Mover::StartMotionWalk(Human& h) {
  const WeatherData* weather = h.map_ ? h.map_->weatherData_.get() : nullptr;
  const bool wet = weather && (weather->id_ == WeatherData::ID::RAINY || weather->id_ == WeatherData::ID::SNOW);
  // The order ranks the motions: an umbrella in rain or snow wins over a load, and a load over the
  // tourist walk.
  if (h.hasUmbrella_ && wet) {
    StartMotion(h, MotionData::ID::UMBRELLA_WALK, 0);
  } else if (h.IsBringing()) {
    StartMotion(h, MotionData::ID::WALK_BRING, 0);
  } else if (IsVisitingCitizenKind(h)) {
    StartMotion(h, MotionData::ID::TOURIST_WALK, 0);
  } else {
    StartMotion(h, MotionData::ID::WALK, 0);
  }
}

int32_t Mover::GetMotionSebId(const MotionData& motion, int32_t age, int32_t dir) {
  // The adult id stands in where the aged or child one is -1. From a base of 10, WAY_4 with dir 3
  // gives 13; WAY_2 gives 11 for dir 1 or 3 and 10 for the others.
  int32_t seb = motion.adultSeb_;
  if (age == CitizenData::AGE::AGED && motion.agedSeb_ != -1) seb = motion.agedSeb_;
  if (age == CitizenData::AGE::CHILD && motion.childSeb_ != -1) seb = motion.childSeb_;
  if (motion.dir_ == MotionData::DIR::WAY_4) return seb + dir;
  if (motion.dir_ == MotionData::DIR::WAY_2) return seb + (dir == 1 || dir == 3 ? 1 : 0);
  return seb;
}

}  // namespace ardel::game
