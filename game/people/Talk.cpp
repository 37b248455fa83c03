// The talk steps.
#include "game/people/Talk.h"

#include <algorithm>
#include <optional>

#include "framework/base/Service.h"

#include "game/data/CitizenTables.h"
#include "game/data/Define.h"
#include "game/data/MotionTables.h"
#include "game/map/Map.h"
#include "game/map/services/People.h"
#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

using TalkID = Walker::ID;
// Two walkers run the same steps side by side on their own scripts: they stop, reach TALK, speak
// in turn and pick up their earlier errand. They meet through two marks: talkCitizenId_, by which
// one finds the other, and talk_, which shows that a side is ready. A side writes its own
// resident's friendship, happiness and diary, so both must get through Script_Talk for both
// residents to gain. The role shifts timing, so that the two lines and the two gains show one
// after the other.
constexpr int32_t kTalkLine = 15;
constexpr int32_t kTalkRoleA = 0;
constexpr int32_t kTalkGainFrames = 40;

// The walker talking with `p`: the one whose partner id is p's resident.
Psnger* TalkPartnerOf(const Psnger& p) {
  if (!p.map_) return nullptr;
  for (const auto& q : p.map_->psnger_) {
    // The link is read from the other side: q must name p's resident. Once Script_FinishTalk
    // clears q's id, p no longer finds it and its own talk ends too.
    if (q && q.get() != &p && !q->delete_ && q->talkCitizenId_ == p.citizenId_) return q.get();
  }
  return nullptr;
}

}  // namespace

// Most tests read the lists and friendship of p's resident alone, so swapping the two arguments
// can change the answer.
bool Talk::IsPossibleTalk(const Psnger& p, const Psnger& other) {
  if (p.type_ != CitizenData::TYPE::CITIZEN || other.type_ != CitizenData::TYPE::CITIZEN) return false;
  const std::shared_ptr<Citizen> r = Map::GetCitizen(p.citizenId_);
  const std::shared_ptr<Citizen> o = Map::GetCitizen(other.citizenId_);
  if (!r || !o) return false;
  const String& id = o->id_;
  const auto has = [&](const ArenaList<String>& list) { return std::find(list.begin(), list.end(), id) != list.end(); };
  if (has(r->talkList_) || has(r->communicationList_) || !Friendship::IsFriend(*r, id)) return false;
  if (const auto house = Map::GetHouse(r->id_); house && house->IsLiving(id)) return false;
  if (r->GetGender() == o->GetGender()) return false;
  // With a partner, that partner is the one possible answer; without one, the other must be single
  // as well.
  if (const CitizenFriend* partner = Friendship::GetPartner(*r)) {
    if (partner->citizenId_ != id) return false;
  } else if (!Friendship::IsSingle(*o)) {
    return false;
  }
  // A resident with a place reserved at an open building does not talk with
  // someone who holds a place there too.
  if (!p.map_) return true;
  const Map& map = *p.map_;
  // Whether b holds this resident's place and is open: then the other may
  // not hold one there (whether it is open is asked only of those holding
  // the place); nullopt when b has no say.
  const auto heldThere = [&](const std::shared_ptr<MapBuilding>& b) -> std::optional<bool> {
    // The first open building holding a place for p's resident settles the question, and later
    // buildings are not looked at.
    if (b && b->HoldsPlace(r->id_) && !map.IsClose(*b)) return !b->HoldsPlace(id);
    return std::nullopt;
  };
  // In the town tick's walkers' pass only the buildings holding places are
  // looked at.
  if (const BuildingGrid& grid = map.Buildings(); grid.Answers(map.buildingList_)) {
    for (const int32_t i : grid.Reserving()) {
      if (const auto answer = heldThere(map.buildingList_[static_cast<size_t>(i)])) return *answer;
    }
    return true;
  }
  for (const auto& b : map.buildingList_) {
    if (const auto answer = heldThere(b)) return *answer;
  }
  return true;
}

bool Talk::Run(Psnger& p, int32_t id, int32_t role, bool& repeat) {
  repeat = false;
  switch (id) {
    case TalkID::START_TALK:
      Script_StartTalk(p, role);
      return true;
    case TalkID::TALK:
      repeat = Script_Talk(p, role);
      return true;
    case TalkID::FINISH_TALK:
      Script_FinishTalk(p);
      return true;
    default:
      return false;
  }
}

// The role travels as the value of the TALK step, which is how Script_Talk learns which side it
// plays.
void Talk::Script_StartTalk(Psnger& p, int32_t role) {
  if (p.isUseVehicle()) p.AddScript(TalkID::GET_OFF, 0);
  p.AddScript(TalkID::START_MOTION, {MotionData::ID::WAIT, 0});
  p.AddScript(TalkID::WAIT, 10);
  p.AddScript(TalkID::TALK, role);
  // A pet walking along stops where it is and waits.
  if (p.pet_) {
    p.pet_->script_.clear();
    p.pet_->move_.clear();
    p.pet_->AddScript(Pet::SCRIPT_ID::MOTION_WAIT, 0);
  }
}

bool Talk::Script_Talk(Psnger& p, int32_t role) {
  Psnger* other = TalkPartnerOf(p);
  if (other && !AppData::GetInstance().IsTimeZone(AppData::TIME_ZONE::NIGHT)) {
    p.talk_ = Psnger::TALK::READY;
    // The first to arrive repeats this step until the other has set READY too. The second finds
    // READY already set and goes on at once.
    if (other->talk_ != Psnger::TALK::READY) return true;
    p.viewNotice_ = false;
    // Both sides fill two spans of kTalkLine: A speaks in frames 0 to 15 and B in 15 to 30, so the
    // bubbles do not overlap.
    if (role == kTalkRoleA) {
      p.AddScript(TalkID::FUKIDASHI, {FukidashiData::ID::TalkA1, 100, kTalkLine});
      p.AddScript(TalkID::WAIT, kTalkLine);
      p.AddScript(TalkID::WAIT, kTalkLine);
    } else {
      p.AddScript(TalkID::WAIT, kTalkLine);
      p.AddScript(TalkID::FUKIDASHI, {FukidashiData::ID::TalkB1, 100, kTalkLine});
      p.AddScript(TalkID::WAIT, kTalkLine);
    }
    if (auto r = Map::GetCitizen(p.citizenId_)) {
      const String& otherId = other->citizenId_;
      // Noted once however often they talk; IsPossibleTalk refuses a friend found in this list.
      if (std::find(r->talkList_.begin(), r->talkList_.end(), otherId) == r->talkList_.end()) {
        r->talkList_.push_back(otherId);
      }
      auto o = Map::GetCitizen(otherId);
      if (o && r->HasFriend(otherId)) {
        // The gain is worked out from the other resident but added to this one's record; the
        // other's own run does the reverse.
        const int32_t d = Friendship::GetAddFriendship(*o);
        Friendship::AddFriendship(*r, otherId, d);
        Resident::AddTmpHappiness(*r, Define::CITIZEN_HAPPINESS[0]);
        Resident::AddDiary(*r, CitizenDiaryData::ID::COMMUNICATION, Define::CITIZEN_HAPPINESS[0], o->data_, o->age_,
                           Resident::GetName(*o));
        const int32_t f2 = 2 * Friendship::GetPopUpFrames();
        p.AddScript(TalkID::VIEW_POP_UP, {WalkerPopUp::TYPE::ADD_FRIENDSHIP, 0, 0, f2, -1, -1, -1, -1});
        p.AddScript(TalkID::WAIT, f2);
        // Fetched after AddFriendship, so the pop-up shows the raised value next to the gain d.
        const CitizenFriend* f = Friendship::GetFriend(*r, otherId);
        // Packs person and age into one number: id 12 at age 3 gives 1203.
        const int32_t head = (o->data_ ? o->data_->id_ : 0) * 100 + o->age_;
        // B waits before its gain and A after it, so the pop-ups follow each other and both sides
        // spend 80 frames here.
        if (role != kTalkRoleA) p.AddScript(TalkID::WAIT, kTalkGainFrames);
        p.AddScript(TalkID::VIEW_POP_UP, {WalkerPopUp::TYPE::NAKAYOSHI, 0, 0, kTalkGainFrames, head,
                                          f ? Friendship::GetHeartGaugeImgId(*f, *r) : -1, f ? f->friendship_ : 0, d});
        if (role == kTalkRoleA) p.AddScript(TalkID::WAIT, kTalkGainFrames);
        p.AddScript(TalkID::WAIT, kTalkGainFrames);
      }
    }
  }
  // Also reached directly when the other walker is gone or night has fallen; then nothing is noted
  // or gained.
  p.AddScript(TalkID::FINISH_TALK, 0);
  return false;
}

void Talk::Script_FinishTalk(Psnger& p) {
  p.viewNotice_ = false;
  p.talkCitizenId_ = String();
  // A goal kept through the talk is taken up again by planning the way anew, since the walker may
  // have left its vehicle.
  if (p.goal_) {
    p.AddScript(
        p.goal_->buildingAction_ == ChipModelData::ACTION::GO_TO_HOME ? TalkID::GO_TO_HOME : TalkID::GO_TO_BUILDING, 0);
  } else {
    p.AddScript(TalkID::GET_ACTION, 0);
  }
}

}  // namespace ardel::game
