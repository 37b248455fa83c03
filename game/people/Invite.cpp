// The invited guest's steps.
#include "game/people/Invite.h"

#include <memory>
#include <vector>

#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Mover.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Walker.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/AppData.h"
#include "game/state/Mission.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

namespace {

using InviteID = Walker::ID;
constexpr int32_t kInviteBalloonFrames = 20, kInviteLookFrames = 10, kInviteHoverFrames = 40;
// The end event runs whatever the result, and the failed event follows it when the guest was not
// won over.
constexpr int32_t kInviteEventEnd = 11, kInviteEventFailed = 12;
constexpr float kBallDeg = 60.0f, kBallSpeed = 6.0f;

std::shared_ptr<ProductData> InviteHeli() {
  for (const auto& pr : Data::GetInstance().productData().Slots()) {
    if (pr && pr->id_ == ProductData::ID::HELI) return pr;
  }
  return nullptr;
}

// The first invitation mission under way, or none.
Mission* RunningInviteMission() {
  // Entries can be null or lack data, so both are checked before the type and state are read.
  for (Mission* m : Mission::GetMissionList()) {
    if (m && m->data_ && m->data_->type_ == MissionData::TYPE::INVITE && m->state_ == Mission::STAT::RUNNING) return m;
  }
  return nullptr;
}

}  // namespace

// Each step queues its successors, so the chain runs from INVITE_START through the judging to
// INVITE_FINISH by itself. Only INVITE_WAIT_BALLS asks to run again; the others finish in one go.
bool Invite::Run(Psnger& p, int32_t id, const Psnger::Script& s, bool& repeat) {
  repeat = false;
  switch (id) {
    case InviteID::INVITE_START:
      Script_InviteStart(p);
      return true;
    case InviteID::INVITE_JDG_START:
      Script_JudgeStart(p);
      return true;
    case InviteID::INVITE_WAIT_BALLS:
      repeat = Script_WaitBalls(p);
      return true;
    case InviteID::INVITE_JDG_FINISH:
      Script_JudgeFinish(p);
      return true;
    case InviteID::INVITE_LEAVE:
      Script_InviteLeave(p);
      return true;
    case InviteID::INVITE_FINISH:
      Script_InviteFinish(p);
      return true;
    case InviteID::JINGLE:
      GameSoundServices::Get()->PlayJingle(s.Value(0), 0, 10);
      return true;
    default:
      return false;
  }
}

void Invite::Script_InviteStart(Psnger& p) {
  if (p.map_ && p.map_->invite_) p.map_->invite_->stat_ = MapInvite::STAT::ARRIVE;
  p.AddScript(InviteID::WAIT, kInviteLookFrames);
  p.AddScript(InviteID::FUKIDASHI, {FukidashiData::ID::Invite, 100, kInviteBalloonFrames});
  // A guest on foot turns four times with 10 frames each, and one in a vehicle hovers for 40, so
  // both take the same time before judging.
  if (!p.isUseVehicle()) {
    for (int32_t dir : {1, 0, 1, 0}) {
      p.AddScript(InviteID::SET_DIR, dir);
      p.AddScript(InviteID::WAIT, kInviteLookFrames);
    }
  } else {
    p.AddScript(InviteID::WAIT, kInviteHoverFrames);
  }
  p.AddScript(InviteID::INVITE_JDG_START, 0);
}

void Invite::Script_JudgeStart(Psnger& p) {
  p.viewSatisfactionGauge_ = true;
  const CitizenData* data = CitizenData::FindData(p.id_);
  auto pre = PreCitizen::Get(p.id_);
  // Without a map or a record no ball is made, and the waiting step then ends on its first run
  // with the satisfaction unchanged.
  if (p.map_ && data) {
    for (const auto& b : p.map_->GetAroundBuildingList(p.GetCrntPos(), 0, data->inviteRange_)) {
      if (!b || !b->modelData_) continue;
      auto ball = std::make_shared<PsngerBall>();
      auto model = ChipModel::GetInstance(b->modelData_->id_);
      const bool accepted = pre && pre->IsInviteCondOK(*b);
      // Every building in range with model data sends a ball, even one that fails the guest's
      // condition. Such a ball is worth 0 points but still flies and is waited for.
      ball->pts_ = accepted && model && model->levelData_ ? model->levelData_->satisfaction_ : 0;
      // From the centre of the building's base cell, at its height, to the
      // guest at its flying height.
      const MapChip* base = b->pos_ && p.map_->CheckLot(b->pos_->X, b->pos_->Y) ? &p.map_->GetChip(*b->pos_) : nullptr;
      if (base != nullptr) {
        ball->parabola_ = std::make_shared<Parabola>();
        ball->parabola_->Set(static_cast<float>(base->GetCenterX()), static_cast<float>(base->GetCenterY()),
                             static_cast<float>(p.crntX_), static_cast<float>(p.crntY_ - p.highY_), kBallDeg,
                             kBallSpeed);
      }
      p.ballList_.push_back(std::move(ball));
    }
  }
  // The result must be queued behind the waiting step, because the satisfaction is complete only
  // once the last ball has landed.
  p.AddScript(InviteID::INVITE_WAIT_BALLS, 0);
  p.AddScript(InviteID::WAIT, kInviteBalloonFrames);
  p.AddScript(InviteID::INVITE_JDG_FINISH, 0);
}

bool Invite::Script_WaitBalls(Psnger& p) {
  // Off the host (a headless run) nothing else moves the flights.
  for (const auto& ball : p.ballList_) {
    if (ball && !ball->isArrived() && !ball->parabola_->isHosted()) ball->parabola_->Step();
  }
  // Balls landing in the same frame are added up and share one sound. If balls worth 3 and 0 land
  // together, 3 is added once and the point sound plays; a lone 0 gives the no-point sound.
  int32_t sum = 0;
  bool landed = false;
  for (const auto& ball : p.ballList_) {
    if (ball == nullptr || !ball->isArrived()) continue;
    landed = true;
    sum += ball->pts_;
  }
  if (sum > 0) {
    if (auto pre = PreCitizen::Get(p.id_)) pre->AddSatisfaction(sum);
  }
  if (landed) AppData::PlaySe(sum > 0 ? AppData::SeInvitePoint : AppData::SeInviteNoPoint);
  // Landed balls leave the list in the frame they are counted, so none is counted twice. The step
  // repeats while others are still flying.
  std::erase_if(p.ballList_, [](const std::shared_ptr<PsngerBall>& b) { return b == nullptr || b->isArrived(); });
  return !p.ballList_.empty();
}

void Invite::Script_JudgeFinish(Psnger& p) {
  auto pre = PreCitizen::Get(p.id_);
  const int32_t s = pre ? pre->satisfaction_ : 0;
  // The satisfaction must reach the maximum exactly or exceed it. A guest without a PreCitizen
  // entry always fails.
  const bool failed = !pre || s < pre->GetSatisfactionMax();
  // The result callback can run after the guest has gone, so a guest found on the map is held
  // weakly, and nothing is queued if it no longer exists. hadSelf is recorded now, to tell a guest
  // that vanished since from one that was never found.
  std::weak_ptr<Psnger> self = p.map_ ? Map::GetPsnger(p.citizenId_) : nullptr;
  Psnger* raw = &p;
  auto done = [self, raw, failed, hadSelf = !self.expired()]() {
    Psnger* guest = hadSelf ? self.lock().get() : raw;
    if (!guest) return;
    if (!failed) guest->AddScript(InviteID::PRE_CITIZEN_FOUND, 0);
    guest->AddScript(InviteID::FUKIDASHI, {failed ? FukidashiData::ID::Invite_Ret_NG : FukidashiData::ID::Invite_Ret_OK,
                                           100, kInviteBalloonFrames});
    guest->AddScript(InviteID::WAIT, kInviteBalloonFrames);
    guest->AddScript(InviteID::INVITE_LEAVE, 0);
  };
  // No further step is queued here. The guest's departure depends on the callback being run by
  // whoever receives it.
  PeopleScreenServices::Get()->PushInviteResult(failed, pre ? pre->data_ : nullptr, s, done);
}

void Invite::Script_InviteLeave(Psnger& p) {
  p.productVehicleData_ = InviteHeli();
  Mover::StartMotionWait(p);
  p.AddScript(InviteID::WAIT, kInviteLookFrames);
  p.AddScript(InviteID::SET_SKY_GOAL, {0, 0});
  // A guest already in its vehicle skips boarding and take-off and flies at once. The sky goal is
  // queued ahead of FLY so that the flight has its destination.
  if (!p.isUseVehicle()) {
    p.AddScript(InviteID::GET_ON, 0);
    p.AddScript(InviteID::TAKE_OFF, 0);
  }
  p.AddScript(InviteID::FLY, 0);
  p.AddScript(InviteID::HIDE, 1);
  p.AddScript(InviteID::INVITE_FINISH, 0);
}

void Invite::Script_InviteFinish(Psnger& p) {
  AppData& app = AppData::GetInstance();
  app.ExecEvent(kInviteEventEnd, String());
  auto pre = PreCitizen::Get(p.id_);
  // The invitation may have been started without its mission (or the
  // mission ended meanwhile): then there is no mission to settle.
  Mission* mission = RunningInviteMission();
  const CitizenData* data = CitizenData::FindData(p.id_);
  const auto talk = [&](int32_t line) {
    String text;
    if (data && !data->inviteFinishTalk_.IsNull() && line < data->inviteFinishTalk_.Length()) {
      text = data->inviteFinishTalk_[line];
    }
    PeopleScreenServices::Get()->PushTalk(pre ? pre->data_ : nullptr, CitizenData::AGE::ADULT, String(u" "), text,
                                          false, CitizenData::FigureTint(p.citizenId_, CitizenData::AGE::ADULT));
  };
  if (pre && pre->IsSatisfactionMax()) {
    // The resident is marked found before the talk and the screen are pushed and the mission is
    // completed.
    pre->Find();
    talk(0);
    ScriptScreenServices::Get()->Push(PreCitizenSatisfactionMaxScreen(p.id_));
    if (mission) mission->Complete();
  } else {
    // The points are dropped, so another invitation starts from 0 instead of adding to this
    // attempt.
    if (pre) pre->satisfaction_ = 0;
    talk(1);
    app.ExecEvent(kInviteEventFailed, String());
    if (mission) mission->ResetMission();
  }
  // Ends the map's invitation for both results, before the guest's last step removes it.
  if (p.map_) p.map_->invite_ = nullptr;
  p.AddScript(InviteID::DISAPPEAR, 0);
}

}  // namespace ardel::game
