// A building type's visit scene as walker steps.
#include "game/people/Behavior.h"

#include "game/data/Data.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Walker.h"

namespace ardel::game {

namespace {

using WID = Walker::ID;
constexpr int32_t kStaffPopUpFrames = 40;
constexpr int32_t kNakayoshi = 5;

// Tries the walker's own weak link first and falls back to a lookup by id when that link has
// expired. Anyone who isn't a CITIZEN gives null, which ends StaffFriendship early.
std::shared_ptr<Citizen> VisitingResident(const Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto c = p.citizen_.lock()) return c;
  return Map::GetCitizen(p.citizenId_);
}

// A single resident paying at the till grows closer to its friends on duty.
void StaffFriendship(Psnger& p, MapBuilding& b) {
  auto r = VisitingResident(p);
  if (!r || !Friendship::IsSingle(*r)) return;
  for (const auto& q : b.workQueueList_) {
    if (!q) continue;
    const CitizenFriend* f = Friendship::GetFriend(*r, q->citizenId_);
    if (!f) continue;
    auto worker = Map::GetCitizen(q->citizenId_);
    if (!worker) continue;
    // The gain is applied at once, while the scene is still being queued; only the pop-up waits
    // its turn among the steps. The gauge and friendship value below are read after the gain.
    const int32_t d = Friendship::GetAddFriendship(*worker);
    Friendship::AddFriendship(*r, worker->id_, d);
    // Packs two numbers into one: a data id of 3 and an age of 25 give 325. Without data the id
    // counts as 0, leaving just the age.
    const int32_t head = (f->data_ ? f->data_->id_ : 0) * 100 + worker->age_;
    p.AddScript(WID::VIEW_POP_UP,
                {kNakayoshi, 0, 0, kStaffPopUpFrames, head, Friendship::GetHeartGaugeImgId(*f, *r), f->friendship_, d});
    // Lasts as long as the pop-up, so with two friends on duty the second pop-up is queued behind
    // the first one's 40 frames.
    p.AddScript(WID::WAIT, kStaffPopUpFrames);
  }
}

}  // namespace

bool Behavior::StartBehavior(Psnger& p, MapBuilding& b, int32_t index) {
  if (!b.modelData_ || !b.pos_ || !p.map_) return false;
  const ChipModelData& m = *b.modelData_;
  const int32_t s = m.behaviorScriptDataId_;
  if (s == -1) return false;
  const BehaviorScriptData* script = Data::GetInstance().behaviorScriptData().TryAt(s);
  if (!script) return false;
  const int32_t bx = b.pos_->X, by = b.pos_->Y;
  const int32_t dir = p.map_->GetChip(bx, by).GetDirect();
  // A direction outside 0 to 3, or a facing of -1, leaves the walker facing as before.
  if (dir >= 0 && dir < 4) {
    const int32_t facing = m.GetVisitHumanDir(dir);
    if (facing != -1) p.dir_ = facing;
  }
  // This first cell is also the fixed origin for SET_POS below.
  const std::optional<POS> first = p.map_->GetPosition(bx, by, index, m.visitTransPosLayer_);
  if (!first) return false;
  p.AddScript(WID::SET_CRNT_POS, {first->X, first->Y, bx, by});
  for (const auto& [id, p1, p2] : script->GetSteps(dir)) {
    switch (id) {
      case ID::WAIT:
        p.AddScript(WID::WAIT, p1);
        break;
      case ID::ENTER:
        p.AddScript(WID::ENTER_BUILDING, 0);
        // A type with an inside sends the visitor indoors; one without shows the visitor unless
        // the type hides people, and then entering is the only step.
        if (m.hasInside_) {
          p.AddScript(WID::GO_BUILDING_IN_DOORS, 0);
        } else if (!m.isHideHuman_) {
          p.AddScript(WID::VIEW, 0);
        }
        break;
      case ID::MOVE: {
        const std::optional<POS> at = p.map_->GetPosition(bx, by, index, p1);
        // Friendship gained at an earlier PAY also stays, since it was applied while queuing.
        if (!at) return false;
        p.AddScript(WID::SET_CRNT_POS, {at->X, at->Y, bx, by});
        break;
      }
      case ID::MOTION:
        p.AddScript(WID::START_MOTION, {p1, 0});
        break;
      case ID::BOW:
        p.AddScript(WID::BOW, p1);
        if (p2 > 0) p.AddScript(WID::WAIT, p2);
        break;
      case ID::DEFAULT_FUKIDASHI:
        p.AddScript(WID::FUKIDASHI, {m.visitFukidashiId_, 100, p1});
        if (p2 > 0) p.AddScript(WID::WAIT, p2);
        break;
      case ID::PAY:
        // The price is read now, not when the step runs.
        p.AddScript(WID::PAY, {0, b.GetVisitPrice()});
        StaffFriendship(p, b);
        break;
      case ID::DEFAULT_MOTION:
        p.AddScript(WID::START_MOTION, {m.GetVisitMotionId(), 0});
        break;
      case ID::SET_POS:
        // Offsets count from the first cell, not from the last MOVE: with first at (10, 20), p1 =
        // 2 and p2 = -1 give (12, 19).
        p.AddScript(WID::SET_CRNT_POS, {first->X + p1, first->Y + p2, bx, by});
        break;
      case ID::DIRECT:
        p.AddScript(WID::SET_DIR, p1);
        break;
      case ID::VIEW:
        p.AddScript(WID::INSIDE_VIEW, 0);
        break;
      case ID::HIDE:
        p.AddScript(WID::HIDE, 1);
        break;
      case ID::GO_IN_DOORS:
        p.AddScript(WID::GO_BUILDING_IN_DOORS, 0);
        break;
      case ID::GO_OUT_DOORS:
        p.AddScript(WID::GO_BUILDING_OUT_DOORS, 0);
        break;
      case ID::WALK:
        p.AddScript(WID::SET_MOVE, {p1, p2});
        p.AddScript(WID::MOVE, 0);
        break;
      case ID::FUKIDASHI:
        // Here p1 is the balloon id and p2 takes the place p1 has in DEFAULT_FUKIDASHI, so no wait
        // is queued.
        p.AddScript(WID::FUKIDASHI, {p1, 100, p2});
        break;
      case ID::LODGING:
        // A resident only pauses here; the lodging step is for other walkers.
        if (p.type_ == CitizenData::TYPE::CITIZEN) {
          p.AddScript(WID::WAIT, 40);
        } else {
          p.AddScript(WID::LODGING, 0);
        }
        break;
      // An unknown id adds no step and doesn't stop the rest of the script.
      default:
        break;
    }
  }
  return true;
}

}  // namespace ardel::game
