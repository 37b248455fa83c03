// The contest result's rules.
#include "game/screens/contests/SubFormContestResultSub.h"

#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/services/Citizen.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"

namespace ardel::game {

// Fills the fields the layout reads before choosing the scene. A null contest, contest data,
// trophy or resident is skipped, so the fields it would fill keep their header defaults of 0 or an
// empty name.
SubFormContestResultSub::SubFormContestResultSub(int32_t timeline, const std::shared_ptr<Contest>& contest,
                                                 const std::shared_ptr<Citizen>& citizen) {
  if (contest && contest->data_) {
    contestName_ = contest->data_->name_;
    contestRankFrame_ = contest->data_->citizenLevelId_;
    if (const TrophyData* trophy = contest->GetTrophyData()) trophyFrame_ = trophy->iconFrame_;
  }
  if (citizen) {
    citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT_BRING).GetSebId(citizen->age_);
    if (citizen->data_) {
      using P = CitizenData::IMG_ID_PARTS;
      citizenHeadImgId_ = citizen->data_->GetImgId(P::HEAD, citizen->age_);
      citizenArmImgId_ = citizen->data_->GetImgId(P::ARM, citizen->age_);
      citizenBodyImgId_ = citizen->data_->GetImgId(P::BODY, citizen->age_);
    }
  }
  // Anything other than lose falls back to the win scene, so no frame outside the two-frame
  // timeline can be asked for.
  GotoTimeLineFrame(timeline == TimeLineEventId::lose ? TimeLineEventId::lose : TimeLineEventId::win, false);
}

bool SubFormContestResultSub::Update() {
  // Once set, canExit_ is not cleared here. The back label is derived from it on the same update,
  // so the label and the closing rule can't disagree.
  if (update_ >= EXIT_UPDATES) canExit_ = true;
  defaultSoftId2_ = canExit_ ? SOFT::MODORU : SOFT::NONE;
  return SubFormContestResult::Update();
}

// A tap anywhere (the key _0) or the select key closes it once it may.
bool SubFormContestResultSub::OnTouch(KeyID keyId) {
  // Returning true is what lets the form close. Before canExit_ is set these keys go to the base
  // like others, and the base's answer is dropped so that it can't close the form early.
  if ((keyId == KeyID::_0 || keyId == KeyID::SELECT) && canExit_) {
    ScreenHost::PlaySe(AppData::SeCloseSubForm);
    return true;
  }
  SubFormContestResult::OnTouch(keyId);
  return false;
}

void SubFormContestResultSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->UpdateGameBgm();
  SubFormContestResult::OnFinish();
}

}  // namespace ardel::game
