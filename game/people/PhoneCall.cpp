// The phone call's state and timers.
#include "game/people/PhoneCall.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/MotionTables.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Mover.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// Carries a phone call from dialling to hang-up through a state that the call's timers and the two
// residents' home steps share. Update counts frame_ down while the call is dialled, rings and is
// talked through, and AtHome lets each resident dial, answer or take its turn. After the answer
// the caller confirms, the callee opens the talk, and once the last turn is over each side hangs
// up for itself. Both residents therefore need their AtHome calls as well as the call's own Update
// for it to reach its end.
constexpr int32_t kPhoneParam = 2;

std::shared_ptr<PhoneCaller> PhoneSideOf(const Citizen& c) {
  auto side = std::make_shared<PhoneCaller>();
  side->data_ = c.data_;
  side->citizenId_ = c.id_;
  side->age_ = c.age_;
  // The parameter is copied, so the gain at hang-up uses its value from when the call was set up.
  // Without one, param_ is left as it is and counts as 0 later.
  if (const CitizenParam* param = c.GetParam(kPhoneParam)) side->param_ = std::make_shared<CitizenParam>(*param);
  return side;
}

constexpr int32_t kPhoneProduct = 306, kPhoneGainFrames = 40, kPhoneRest = 40;

void PhoneShow(Psnger& p, int32_t fukidashiId) {
  p.SetFukidashi(FukidashiData::GetRandText(fukidashiId), Creature::FUKI_BLUE);
}

std::shared_ptr<ProductData> PhoneProduct() {
  for (const auto& pr : Data::GetInstance().productData().Slots()) {
    if (pr && pr->id_ == kPhoneProduct) return pr;
  }
  // Without such a product in the table the result is null, and the hang-up then uses nothing up.
  return nullptr;
}

// The side of `r` hangs up: the balloon goes, the talk's gains are booked.
void PhoneHangUp(Psnger& p, Citizen& r, Phone& phone, bool caller) {
  const int32_t f2 = 2 * Friendship::GetPopUpFrames();
  p.ResetFukidashi();
  Mover::StartMotionWait(p);
  // The rest grows with the pop-ups: if GetPopUpFrames gives 30, f2 is 60 and the walker rests 40
  // + 60 = 100 frames.
  p.restFrame_ = kPhoneRest + f2;
  Resident::AddTmpHappiness(r, Define::CITIZEN_HAPPINESS[0]);
  if (caller) {
    // Only the caller uses up one of the product, and only while it still holds one.
    if (auto product = PhoneProduct(); product && Resident::HasProduct(r, *product))
      Resident::AddProduct(r, product, -1);
  }
  const PhoneCaller* other = PhoneCall::OtherSide(phone, r.id_);
  auto o = other ? Map::GetCitizen(other->citizenId_) : nullptr;
  // Each side books only its own feeling toward the other, so a friendship listed on one side
  // alone gains on that side alone. Without one, the pop-ups and the diary entry are left out too.
  if (other && o && Friendship::IsFriend(r, other->citizenId_)) {
    const int32_t base = o->citizenPersonalityData_ ? o->citizenPersonalityData_->friendshipBaseAddValue_ : 0;
    // The gain comes from the other side's parameter and personality, not from those of `r`.
    const int32_t d = Friendship::GetAddFriendship(other->param_ ? other->param_->value_ : 0, base);
    Friendship::AddFriendship(r, other->citizenId_, d);
    p.AddScript(Walker::ID::VIEW_POP_UP, {WalkerPopUp::TYPE::ADD_FRIENDSHIP, 0, 0, f2, -1, -1, -1, -1});
    // Looked up after the gain is booked, so the pop-up shows the new friendship next to the
    // change d.
    const CitizenFriend* f = Friendship::GetFriend(r, other->citizenId_);
    // Packs kind and age stage into one number: kind 12 at age 3 gives 1203.
    const int32_t head = (o->data_ ? o->data_->id_ : 0) * 100 + o->age_;
    p.AddScript(Walker::ID::VIEW_POP_UP, {WalkerPopUp::TYPE::NAKAYOSHI, 0, 0, kPhoneGainFrames, head,
                                          f ? Friendship::GetHeartGaugeImgId(*f, r) : -1, f ? f->friendship_ : 0, d});
    Resident::AddDiary(r, CitizenDiaryData::ID::PHONE, Define::CITIZEN_HAPPINESS[0], o->data_, o->age_,
                       Resident::GetName(*o));
  }
  // Done on every path, friend or not, because the call closes only when both sides are marked.
  PhoneCall::HangUp(phone, r.id_);
}

// One frame of `r`'s side of the dialogue.
void PhoneDialogue(Psnger& p, Citizen& r, Phone& phone) {
  using S = Phone::STATE;
  using T = Phone::RTP_ID;
  const bool caller = !phone.IsReceiver(r.id_);
  const PhoneCaller* own = PhoneCall::Side(phone, r.id_);
  switch (phone.state_) {
    case S::INVITE_200_OK:
      // The caller confirms here and the callee opens the talk in the next state, so the talk
      // starts only after both residents have come to the phone.
      if (caller) phone.state_ = S::ACK;
      break;
    case S::ACK:
      if (!caller) phone.state_ = S::RTP;
      break;
    case S::RTP:
      if (caller) {
        if (phone.rtpId_ == T::A_1_S || phone.rtpId_ == T::A_2_S) {
          PhoneShow(p, phone.rtpId_ == T::A_1_S ? FukidashiData::ID::PhoneA1 : FukidashiData::ID::PhoneA2);
          // Moving on from the start value makes sure the balloon is set once a turn; Update makes
          // the later moves by time.
          ++phone.rtpId_;
        } else if (phone.rtpId_ == T::B_1_E || phone.rtpId_ == T::B_2_E) {
          // The caller's balloon goes once the callee has begun to speak; the callee's branch
          // below does the same the other way round.
          p.ResetFukidashi();
        }
      } else {
        if (phone.rtpId_ == T::B_1_S || phone.rtpId_ == T::B_2_S) {
          PhoneShow(p, phone.rtpId_ == T::B_1_S ? FukidashiData::ID::PhoneB1 : FukidashiData::ID::PhoneB2);
          ++phone.rtpId_;
        } else if (phone.rtpId_ == T::A_1_E || phone.rtpId_ == T::A_2_E) {
          p.ResetFukidashi();
        }
      }
      break;
    case S::BYE:
      // The first side to hang up may wait several frames for the other, and bye_ keeps it from
      // booking its gains twice.
      if (own && !own->bye_) PhoneHangUp(p, r, phone, caller);
      break;
    default:
      break;
  }
}

}  // namespace

bool PhoneCall::AtHome(Psnger& p, Citizen& r) {
  if (!p.map_) return false;
  // A hang-up can close the call and the list may change; walk a copy.
  const auto calls = p.map_->phoneList_;
  if (p.IsMotion(MotionData::ID::PHONE_CALLING)) {
    for (const auto& phone : calls) {
      // A call not yet dialled has no dialogue, and one that is over may still be in the list;
      // both are passed by.
      if (!phone || !phone->Contains(r.id_) || phone->IsState(Phone::STATE::NONE) || IsOver(*phone)) continue;
      PhoneDialogue(p, r, *phone);
      return true;
    }
  }
  // A sleeper neither answers nor dials, so a call ringing for it runs into its time-out.
  if (p.IsMotion(MotionData::ID::SLEEP)) return false;
  for (const auto& phone : calls) {
    if (!phone || !phone->Contains(r.id_) || IsOver(*phone)) continue;
    if (phone->IsReceiver(r.id_)) {
      if (!phone->IsState(Phone::STATE::RINGING)) continue;
      p.Human::Reset();
      phone->state_ = Phone::STATE::INVITE_200_OK;
      // Drops what is left of the ringing time, so the first talk turn starts without a delay.
      phone->frame_ = 0;
      Mover::StartMotion(p, MotionData::ID::PHONE_CALLING, 0);
      return true;
    }
    if (!phone->IsState(Phone::STATE::NONE)) continue;
    if (AppData::GetInstance().IsTimeZone(AppData::TIME_ZONE::EVENING)) {
      p.Human::Reset();
      phone->state_ = Phone::STATE::INVITE;
      Mover::StartMotion(p, MotionData::ID::PHONE_CALLING, 0);
      return true;
    }
    // Outside the evening an undialled call is closed at once, and the search goes on to the
    // resident's other calls.
    phone->state_ = Phone::STATE::BYE_200_OK;
  }
  return false;
}

void PhoneCall::Init(Phone& phone, const Citizen& caller, const Citizen& callee) {
  // The caller comes first and the callee second.
  phone.callerList_ = {PhoneSideOf(caller), PhoneSideOf(callee)};
  phone.state_ = Phone::STATE::NONE;
  phone.rtpId_ = Phone::RTP_ID::NONE;
  // This time starts to run only when the caller dials, since Update leaves a call in state NONE
  // alone.
  phone.frame_ = Define::CITIZEN_PHONE_RINGING_TIME;
}

void PhoneCall::Update(Phone& phone) {
  using S = Phone::STATE;
  switch (phone.state_) {
    case S::INVITE:
      // The change comes in the update after the count reaches 0: from 3 frames, three updates
      // count down and the fourth moves on.
      if (phone.frame_ == 0) {
        phone.state_ = S::RINGING;
        phone.frame_ = Define::CITIZEN_PHONE_TIME_OUT_FRAME;
      } else {
        --phone.frame_;
      }
      break;
    case S::RINGING:
      if (phone.frame_ == 0) {
        // Nobody answered in time, so the call is over without a hang-up and neither side gains
        // anything.
        phone.state_ = S::BYE_200_OK;
      } else {
        --phone.frame_;
      }
      break;
    case S::RTP:
      if (phone.frame_ == 0) {
        // B_2_E is the last part of the talk; before it, each time-out refills the counter and
        // moves on to the next part.
        if (phone.rtpId_ == Phone::RTP_ID::B_2_E) {
          phone.state_ = S::BYE;
        } else {
          phone.frame_ = Define::CITIZEN_PHONE_RTP_TIME;
          ++phone.rtpId_;
        }
      } else {
        --phone.frame_;
      }
      break;
    default:
      break;
  }
}

void PhoneCall::HangUp(Phone& phone, const String& citizenId) {
  if (PhoneCaller* side = Side(phone, citizenId)) side->bye_ = true;
  // The size is tested as well, because all_of is true for an empty list and would close a call
  // without sides.
  const bool both =
      phone.callerList_.size() == 2 && std::all_of(phone.callerList_.begin(), phone.callerList_.end(),
                                                   [](const std::shared_ptr<PhoneCaller>& c) { return c && c->bye_; });
  if (both) phone.state_ = Phone::STATE::BYE_200_OK;
}

PhoneCaller* PhoneCall::Side(Phone& phone, const String& citizenId) {
  for (const auto& c : phone.callerList_) {
    // The call keeps ownership; the pointer is good only while the side stays in callerList_.
    if (c && c->citizenId_ == citizenId) return c.get();
  }
  return nullptr;
}

PhoneCaller* PhoneCall::OtherSide(Phone& phone, const String& citizenId) {
  // Without this test, somebody outside the call would be given its first side as a partner.
  if (!Side(phone, citizenId)) return nullptr;
  for (const auto& c : phone.callerList_) {
    if (c && c->citizenId_ != citizenId) return c.get();
  }
  return nullptr;
}

}  // namespace ardel::game
