// Arriving inside a building: work places, interviews, visit points, park
// dates and weddings.
#include "game/people/VisitArrival.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Mover.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

using ID = Walker::ID;
using A = ChipModelData::ACTION;
// Ceiling for the saved friend count; MeetDate clamps to it after adding one, so 999 stays 999.
constexpr int32_t kFriendNumMax = 999;
constexpr int32_t kNewFriendPopUpX = 10, kNewFriendPopUpFrames = 15;
// Serves both as the length passed with a balloon and as the unit of the waits between balloons.
// The two walkers' lines alternate only because both sides use the same value.
constexpr int32_t kDateLine = 15;
constexpr int32_t kNewFriendHappiness = Define::CITIZEN_HAPPINESS[7];

// Tries the walker's own weak reference first and looks the id up on the map only when that has
// expired. Null for walkers that are not citizens, so callers must check the result.
std::shared_ptr<Citizen> VisitArrival_ResidentOf(const Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto c = p.citizen_.lock()) return c;
  return Map::GetCitizen(p.citizenId_);
}

// The facing of the building's cell, or -1 off the map.
int32_t VisitArrival_CellDirect(const Psnger& p, const MapBuilding& b) {
  if (!p.map_ || !b.pos_ || !p.map_->CheckLot(b.pos_->X, b.pos_->Y)) return -1;
  const int32_t d = p.map_->GetChip(*b.pos_).GetDirect();
  return d >= 0 && d < 4 ? d : -1;
}

// ALREADY_THERE is kept apart from MOVED so that TakeVisitPlace can be called again without
// restarting a running motion.
enum class PointMove { NONE, MOVED, ALREADY_THERE };

// Moves the walker to point `index` of the building's sprite layer, one
// depth step in front of its cell (NONE when the sprite has no such point).
PointMove VisitArrival_MoveToPoint(Psnger& p, const MapBuilding& b, int32_t index, int32_t layer) {
  if (!p.map_ || !b.pos_ || !p.map_->CheckLot(b.pos_->X, b.pos_->Y)) return PointMove::NONE;
  const std::optional<POS> at = p.map_->GetPosition(b.pos_->X, b.pos_->Y, index, layer);
  if (!at) return PointMove::NONE;
  if (p.crntX_ == at->X && p.crntY_ == at->Y) return PointMove::ALREADY_THERE;
  p.crntX_ = at->X;
  p.crntY_ = at->Y;
  p.depth_ = p.map_->GetDepth(p.map_->GetChip(*b.pos_)) + 1;
  return PointMove::MOVED;
}

}  // namespace

bool VisitArrival::TakeWorkPlace(Psnger& p, MapBuilding& b) {
  if (!b.modelData_ || !b.IsWorker(p.citizenId_)) return false;
  std::shared_ptr<MapQueue> entry;
  for (const auto& q : b.workQueueList_) {
    // There is no early exit, so with several entries for the same citizen the last one decides
    // the place.
    if (q && q->citizenId_ == p.citizenId_) entry = q;
  }
  if (!entry) return false;
  const ChipModelData& m = *b.modelData_;
  VisitArrival_MoveToPoint(p, b, entry->index_, m.workTransPosLayer_);
  Mover::StartMotion(p, m.GetWorkMotionId(), 0);
  if (const int32_t d = VisitArrival_CellDirect(p, b); d != -1) {
    const int32_t facing = m.GetWorkHumanDir(d);
    if (facing != -1) p.dir_ = facing;
  }
  return true;
}

void VisitArrival::StartInterview(Psnger& p, const std::shared_ptr<MapBuilding>& b) {
  auto c = VisitArrival_ResidentOf(p);
  const bool seen =
      b && std::find(b->recuruitHistory_.begin(), b->recuruitHistory_.end(), p.citizenId_) != b->recuruitHistory_.end();
  // The null tests come first because the later operands dereference b and c. A resident who
  // already has a workplace is turned away here too.
  if (!c || !b || b->IsWorkerFull() || seen || c->workBuilding_.lock()) {
    p.AddScript(ID::GO_OUT_BUILDING, 0);
    return;
  }
  // The screen may answer later; the walker is found again by its resident.
  const String id = p.citizenId_;
  // The callback captures the id by value rather than the walker, since p may no longer exist when
  // the answer comes. If no walker is found by then, the result is dropped.
  Requests::StartRecruit(nullptr, *c, Citizen::RECRUIT_TYPE::AUTO, b, true, [id](bool success) {
    auto walker = Map::GetPsnger(id);
    if (!walker) return;
    walker->recruitResult_ = success ? Psnger::RECRUIT_RESULT::SUCCESS : Psnger::RECRUIT_RESULT::FAILED;
    walker->AddScript(ID::GO_OUT_BUILDING, 0);
  });
}

void VisitArrival::TakeVisitPlace(Psnger& p, MapBuilding& b, const MapQueue& entry, int32_t action) {
  if (!b.modelData_) return;
  const ChipModelData& m = *b.modelData_;
  // Without a point the walker stays where it is and still takes the
  // motion.
  if (VisitArrival_MoveToPoint(p, b, entry.index_, m.visitTransPosLayer_) != PointMove::ALREADY_THERE) {
    int32_t motion = m.GetVisitMotionId();
    if (action == A::VISIT && b.IsPark()) {
      if (const int32_t park = MotionData::RandomParkMotion(); park != -1) motion = park;
    }
    Mover::StartMotion(p, motion, 0);
  }
  if (const int32_t d = VisitArrival_CellDirect(p, b); d != -1) {
    const int32_t facing = m.GetVisitHumanDir(d);
    if (facing != -1) p.dir_ = facing;
  }
}

std::shared_ptr<MapQueue> VisitArrival::OtherEntry(const MapBuilding& b, const MapQueue& entry) {
  for (const auto& q : b.visitQueueList_) {
    // Compares addresses, not citizen ids, so the entry passed in must be the very object held in
    // the queue; a copy would be returned its own original as the partner.
    if (q && q.get() != &entry) return q;
  }
  return nullptr;
}

bool VisitArrival::MeetDate(Psnger& p, MapBuilding& b, MapQueue& entry) {
  p.View(false);
  const bool right = p.map_ && b.pos_ && p.map_->CheckLot(b.pos_->X, b.pos_->Y) && p.map_->GetChip(*b.pos_).isRight();
  // The XOR gives the two entries opposite facings: with isRight true, index 0 gets 1 and index 1
  // gets 0; otherwise 0 and 1.
  p.dir_ = ((right ? 1 : 0) ^ entry.index_) & 1;
  // Set before looking at the partner, so whoever arrives first is seen as ready when the second
  // one calls. The first then gets its true on its own next call.
  entry.isReady_ = true;
  auto other = OtherEntry(b, entry);
  if (!other || !other->isReady_) {
    entry.wait_ = std::max(entry.wait_ - 1, 0);
    return false;
  }
  const bool first = entry.index_ == 0;
  auto self = VisitArrival_ResidentOf(p);
  auto date = Map::GetCitizen(other->citizenId_);
  if (self && date && !Friendship::IsFriend(*self, date->id_)) {
    // Both walkers run this function, so the pop-up and the saved count are left to index 0;
    // otherwise one meeting could count twice.
    if (first) {
      WalkerPopUp::StartViewPopUp(p, WalkerPopUp::TYPE::NEW_FRIEND, kNewFriendPopUpX, 0, kNewFriendPopUpFrames, -1, -1,
                                  -1, -1);
      AppData& app = AppData::GetInstance();
      app.SetSaveI(AppData::SAVEI_FRIEND_NUM, std::min(app.SaveI(AppData::SAVEI_FRIEND_NUM) + 1, kFriendNumMax));
    }
    Resident::AddTmpHappiness(*self, kNewFriendHappiness);
    Resident::AddDiary(*self, CitizenDiaryData::ID::NEW_FRIEND, kNewFriendHappiness, date->data_, date->age_,
                       Resident::GetName(*date));
    Friendship::AddFriend(*self, date->data_, date->id_);
    p.AddScript(ID::START_MOTION, {MotionData::ID::NEW_FRIEND, 1});
    // Queued after the greeting motion to bring the walker back to the building's visit motion, or
    // to WAIT without model data.
    p.AddScript(ID::START_MOTION, {b.modelData_ ? b.modelData_->GetVisitMotionId() : MotionData::ID::WAIT, 0});
  }
  // The date's four lines alternate between the two.
  const int32_t lines[2] = {first ? FukidashiData::ID::ParkA1 : FukidashiData::ID::ParkB1,
                            first ? FukidashiData::ID::ParkA2 : FukidashiData::ID::ParkB2};
  for (const int32_t line : lines) {
    // Counting only the waits, index 0 speaks at 0 and 30 and the other at 15 and 45. Each side
    // queues 60 in total, so both finish together.
    if (!first) p.AddScript(ID::WAIT, kDateLine);
    p.AddScript(ID::FUKIDASHI, {line, 100, kDateLine});
    p.AddScript(ID::WAIT, kDateLine);
    if (first) p.AddScript(ID::WAIT, kDateLine);
  }
  return true;
}

bool VisitArrival::IsWeddingReady(MapBuilding& b, MapQueue& entry) {
  // Marked before the check, as in MeetDate, but the entry's wait is not run down here.
  entry.isReady_ = true;
  auto other = OtherEntry(b, entry);
  return other && other->isReady_;
}

}  // namespace ardel::game
