// The contest result's fields class: its fields bound to the layout.
#include "game/screens/contests/SubFormContestResult.h"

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

// Fills the contest result screen and decides when it may close. The base constructor binds the
// fields to the layout by FIELD id; the rules' constructor then copies the contest's and the
// resident's data into them and picks the win or lose frame. Update unlocks closing after
// EXIT_UPDATES, OnTouch answers true once a closing key is accepted, and OnFinish has the game's
// music chosen anew.
SubFormContestResult::SubFormContestResult() : LayoutScreen(layout::kSubFormContestResult) {
  contestName_ = LT(u"0");
  using Self = SubFormContestResult;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CONTEST_NAME, &Self::contestName_},
      {CONTEST_RANK_FRAME, &Self::contestRankFrame_},
      {TROPHY_FRAME, &Self::trophyFrame_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The contest result's rules.
SubFormContestResultSub::SubFormContestResultSub(int32_t timeline, const std::shared_ptr<Contest>& contest,
                                                 const std::shared_ptr<Citizen>& citizen) {
  // A missing contest, data or trophy is tolerated: the fields it would have filled keep their
  // earlier values.
  if (contest && contest->data_) {
    contestName_ = contest->data_->name_;
    contestRankFrame_ = contest->data_->citizenLevelId_;
    if (const TrophyData* trophy = contest->GetTrophyData()) trophyFrame_ = trophy->iconFrame_;
  }
  if (citizen) {
    citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT_BRING).GetSebId(citizen->age_);
    if (citizen->data_) {
      citizen->data_->GetFigureImgIds(citizen->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
    }
    citizenTop_ = CitizenData::FigureTint(citizen->id_, citizen->age_);
  }
  // The event ids double as frame numbers here. Any value other than lose shows the win, so an
  // unexpected timeline never reaches another frame.
  GotoTimeLineFrame(timeline == TimeLineEventId::lose ? TimeLineEventId::lose : TimeLineEventId::win, false);
}

bool SubFormContestResultSub::Update() {
  if (update_ >= EXIT_UPDATES) canExit_ = true;
  defaultSoftId2_ = canExit_ ? SOFT::MODORU : SOFT::NONE;
  return SubFormContestResult::Update();
}

// A tap anywhere (the key _0) or the select key closes it once it may.
bool SubFormContestResultSub::OnTouch(KeyID keyId) {
  // Before canExit_ is set these keys fall through to the base class and the answer is false, so a
  // tap carried over from the show cannot skip the result.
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
