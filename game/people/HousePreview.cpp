// The house preview steps of prospective residents.
#include "game/people/HousePreview.h"

#include <algorithm>

#include "framework/base/Service.h"
#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Mover.h"
#include "game/people/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/people/services/MoveInServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

using PreviewID = Walker::ID;
// The answer balloon and the WAIT step queued after it share one length, so the next step does not
// cut the balloon short.
constexpr int32_t kPreviewBalloonFrames = 20, kPreviewAnswerFrames = 30, kPreviewGaugeFrames = 40;

std::shared_ptr<MapBuilding> PreviewGoalHouse(const Psnger& p) { return p.goal_ ? p.goal_->GetBuilding() : nullptr; }

// {land price, comfort} the visitor's kind asks for.
std::pair<int32_t, int32_t> PreviewLivingCond(const Psnger& p) {
  // Unknown visitor data or a list of fewer than two values counts as asking for 0 land price and
  // 0 comfort.
  const CitizenData* data = CitizenData::FindData(p.id_);
  if (!data) return {0, 0};
  const CitizenLevelData& level = data->GetDefalutLevelData();
  const auto& cond = level.livingCond_;
  if (cond.IsNull() || cond.Length() < 2) return {0, 0};
  return {cond[CitizenData::LIVING_COND::LAND_PRICE], cond[CitizenData::LIVING_COND::COMFORTABLE_LIVING]};
}

void PreviewFreeQueue(MapBuilding& house, const Psnger& p) { house.LeaveViewing(p.citizenId_); }

}  // namespace

bool HousePreview::Run(Psnger& p, int32_t id, bool& repeat) {
  // Reset first, so a step that never repeats, such as FINISH_PREVIEW, can't leave the caller's
  // old value standing. The return value only tells whether the id belongs to this class.
  repeat = false;
  switch (id) {
    case PreviewID::PREVIEW_HOUSE:
      repeat = Script_PreviewHouse(p);
      return true;
    case PreviewID::FINISH_PREVIEW:
      Script_FinishPreview(p);
      return true;
    case PreviewID::WAIT_PREVIEW:
      repeat = Script_WaitPreview(p);
      return true;
    default:
      return false;
  }
}

// Three outcomes: false when the house takes no more applicants, true with wait set when another
// viewing holds the house, and true without wait once the walk inside has been queued.
bool HousePreview::IntoHouse(Psnger& p, MapBuilding& house, int32_t x, int32_t y, bool& wait) {
  wait = false;
  if (house.IsPreCitizenOver()) return false;
  if (house.queue_) {
    Mover::StartMotionWait(p);
    wait = true;
    return true;
  }
  // The house's single viewing entry is taken before the walk starts, so a second visitor arriving
  // meanwhile finds queue_ set and waits.
  house.queue_ = house.NewQueueEntry(p.citizenId_, p.type_, 0);
  Mover::SetGoal(p, x, y, false);
  p.AddScript(PreviewID::WALK, 0);
  p.AddScript(PreviewID::PREVIEW_HOUSE, 0);
  return true;
}

bool HousePreview::IsAccepted(MapBuilding& house, const Psnger& p) {
  // While the saved living count is 0, any house is accepted whatever its bonuses.
  if (AppData::GetInstance().SaveI(AppData::SAVEI_LIVING_COUNT) == 0) return true;
  const auto [needLand, needComfort] = PreviewLivingCond(p);
  // Each need must be met on its own, and equality is enough. For land 10 and comfort 20, a house
  // with 10 and 20 passes, but one with 50 and 19 fails despite its higher sum.
  return house.GetBonus(ChipModel::BONUS::COMFORTABLE_LIVING) >= needComfort &&
         house.GetBonus(ChipModel::BONUS::LAND_PRICE) >= needLand;
}

bool HousePreview::Script_PreviewHouse(Psnger& p) {
  auto house = PreviewGoalHouse(p);
  if (!p.goal_ || !house) {
    p.AddScript(PreviewID::GO_OUT_BUILDING, 0);
    return false;
  }
  Mover::StartMotionWait(p);
  // Each run uses up one unit of the stay and repeats: a stay of 3 gives three runs with the
  // balloon, and the fourth gives the answer. The viewer is therefore noted once, after the
  // looking around.
  if (p.goal_->buildingStayTime_ > 0) {
    Mover::SetFukidashi(p, FukidashiData::ID::PrevHouse, 100, kPreviewBalloonFrames, Creature::FUKI_BLUE);
    --p.goal_->buildingStayTime_;
    return true;
  }
  p.ResetFukidashi();
  house->NoteViewer(p.citizenId_);
  const int32_t lp = house->GetBonus(ChipModel::BONUS::LAND_PRICE);
  const int32_t cf = house->GetBonus(ChipModel::BONUS::COMFORTABLE_LIVING);
  const auto [needLand, needComfort] = PreviewLivingCond(p);
  if (IsAccepted(*house, p)) {
    p.AddScript(PreviewID::START_MOTION, {MotionData::ID::HAPPY, 1});
    p.AddScript(PreviewID::START_MOTION, {MotionData::ID::WAIT, 0});
    p.AddScript(PreviewID::FUKIDASHI, {FukidashiData::ID::PrevHouseOK, 100, kPreviewAnswerFrames});
    p.AddScript(PreviewID::WAIT, kPreviewAnswerFrames);
    // An accepted visitor is hidden rather than sent out, since it stays with the house until its
    // application is settled.
    p.AddScript(PreviewID::HIDE, 1);
    p.AddScript(PreviewID::FINISH_PREVIEW, 0);
    return false;
  }
  // Land price is left out of the shown value when none is asked for, so it can't fill the comfort
  // gauge. With needs 0 and 20, comfort 15 and land 40, the gauge gets 15 against 20, not 55.
  const int32_t shown = needLand <= 0 ? cf : cf + lp;
  p.AddScript(PreviewID::VIEW_POP_UP, {WalkerPopUp::TYPE::HOUSE_PREVIEW_GAUGE, 0, 0, kPreviewGaugeFrames, shown,
                                       needLand + needComfort, -1, -1});
  p.AddScript(PreviewID::WAIT, kPreviewGaugeFrames);
  p.AddScript(PreviewID::START_MOTION, {MotionData::ID::FEELING_DOWN, 1});
  p.AddScript(PreviewID::START_MOTION, {MotionData::ID::WAIT, 0});
  p.AddScript(PreviewID::FUKIDASHI, {FukidashiData::ID::PrevHouseNG, 100, kPreviewAnswerFrames});
  p.AddScript(PreviewID::WAIT, kPreviewAnswerFrames);
  p.AddScript(PreviewID::GO_OUT_BUILDING, 0);
  return false;
}

void HousePreview::Script_FinishPreview(Psnger& p) {
  auto house = PreviewGoalHouse(p);
  if (!p.goal_ || !house) {
    p.AddScript(PreviewID::GO_OUT_BUILDING, 0);
    return;
  }
  // Points at the buddy's own shared pointer, so no reference is added until the group is filled;
  // null means there is no second applicant.
  const std::shared_ptr<Citizen>* buddy =
      p.buddyPsnger_ && p.buddyPsnger_->tmpCitizen_ ? &p.buddyPsnger_->tmpCitizen_ : nullptr;
  const int32_t count = (p.tmpCitizen_ ? 1 : 0) + (buddy != nullptr ? 1 : 0);
  if (count > 0) {
    Array<std::shared_ptr<Citizen>> group =
        p.map_ ? p.map_->NewHousehold(count) : Array<std::shared_ptr<Citizen>>(count);
    int32_t at = 0;
    // The group is filled from the front, the walker's own citizen first. If only the buddy has
    // one, it takes slot 0. Script_WaitPreview looks at slot 0 alone, so this order decides whose
    // wait goes on.
    if (p.tmpCitizen_) group[at++] = p.tmpCitizen_;
    if (buddy != nullptr) group[at] = *buddy;
    house->preCitizenList_.push_back(std::move(group));
  }
  p.viewRank_ = false;
  p.viewSatisfactionGauge_ = false;
  // The viewing entry is given up only after the group is in preCitizenList_, so the next
  // visitor's check for a full house already sees this application.
  PreviewFreeQueue(*house, p);
  p.AddScript(PreviewID::WAIT_PREVIEW, 0);
  // Called last, when the house already holds the new group, and skipped when no citizen was there
  // to apply.
  if (p.map_ && count > 0) MoveInServices::Get()->OnApplied(*p.map_, *house);
}

bool HousePreview::Script_WaitPreview(Psnger& p) {
  // A walker that has become a resident with a house ends the wait here and is kept; this must be
  // asked before the deletion below.
  if (p.type_ == CitizenData::TYPE::CITIZEN && Map::GetHouse(p.citizenId_)) return false;
  if (auto house = PreviewGoalHouse(p)) {
    for (const auto& group : house->preCitizenList_) {
      if (!group.IsNull() && group.Length() > 0 && group[0] && group[0]->id_ == p.citizenId_) return true;
    }
  }
  // Neither housed nor still first in a waiting group, the walker has nothing left to wait for and
  // is removed from the town.
  Walker::Delete(p);
  return false;
}

}  // namespace ardel::game
