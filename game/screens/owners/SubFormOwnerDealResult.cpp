// The deal result's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealResult.h"
#include "game/data/CitizenTables.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/services/Citizen.h"
#include "game/people/Mover.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"

namespace ardel::game {

// Shows the outcome of a deal through fields that the layout reads by id. The rules' constructor
// fills in the pictures and starts the timeline on one of two panels; from then on Update counts
// down to a single balloon line, OnTimeLineEventId swaps the negotiator's sprite, and OnFinish has
// the game's music updated. result_ is set once and decides the panel, the jingle and who speaks.
SubFormOwnerDealResult::SubFormOwnerDealResult()
    : LayoutScreen(layout::kSubFormOwnerDealResult, SOFT::MODORU, SOFT::NONE) {
  for (int32_t i = 0; i < CHARA_NUM; ++i) charaFukidashiList_[i] = String();
  using Self = SubFormOwnerDealResult;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {OWNER_FUKIDASHI, &Self::ownerFukidashi_},
      {CHARA_FUKIDASHI_LIST, &Self::charaFukidashiList_},
      {VIEW_CHARA_FUKIDASHI_LIST, &Self::viewCharaFukidashiList_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {VIEW_OWNER_FUKIDASHI, &Self::viewOwnerFukidashi_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The deal result's rules.
namespace {
constexpr int32_t kDirBackRight = 2;
}

SubFormOwnerDealResultSub::SubFormOwnerDealResultSub(RESULT result, const Owner& owner,
                                                     std::shared_ptr<Citizen> citizen)
    : result_(result), citizen_(std::move(citizen)) {
  ownerImgId_ = owner.GetImgId();
  // Without a negotiator the sprite and picture ids stay -1 and the tint 0; the panel and the
  // balloons work all the same.
  if (citizen_) {
    citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(citizen_->age_);
    if (citizen_->data_) {
      citizen_->data_->GetFigureImgIds(citizen_->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
    }
    citizenTop_ = CitizenData::FigureTint(citizen_->id_, citizen_->age_);
  }
  // suc_s and failed_s are event ids, not frame numbers: suc_s is 2, but the layout's events put
  // it on frame 3, while frame 2 is where the failure ends.
  SubFormEx::GotoTimeLineFrame(result_ == SUCCESS ? suc_s : failed_s, false);
}

bool SubFormOwnerDealResultSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get())
      sound->PlayJingle(result_ == SUCCESS ? AppData::JingleOwnerDealSuccess : AppData::JingleOwnerDealFailed, 0, 20);
  }
  if (fukidashiCount_ > 0) {
    // The count is 31 - n on update n, so the onlookers' balloons are cleared on updates 23 to 30.
    // On the 30th the clearing comes before the choice below and so cannot wipe it.
    if (fukidashiCount_ <= 8) {
      for (int32_t k = 0; k < CHARA_NUM; ++k) viewCharaFukidashiList_[k] = false;
    }
    if (--fukidashiCount_ == 0) {
      if (result_ == FAILED) {
        // The same index picks the flag and the text, so it must stay within 0 to 2. With i = 1
        // the flags become false, true, false and the middle onlooker speaks.
        const int32_t i = LibRandom::Random(CHARA_NUM);
        for (int32_t k = 0; k < CHARA_NUM; ++k) viewCharaFukidashiList_[k] = k == i;
        charaFukidashiList_[i] = FukidashiData::GetRandText(FukidashiData::ID::Deal_Failed);
      } else {
        ownerFukidashi_ = FukidashiData::GetRandText(FukidashiData::ID::Deal_Success);
        viewOwnerFukidashi_ = true;
      }
      fukidashiCount_ = -1;
    }
  }
  SubFormOwnerDealResult::Update();
  return true;
}

// From frame 1 of a failure the negotiator stands with its back turned.
void SubFormOwnerDealResultSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == changeDir && citizen_) {
    citizenSebId_ = Mover::GetMotionSebId(MotionData::GetData(MotionData::ID::WAIT), citizen_->age_, kDirBackRight);
  }
  SubFormOwnerDealResult::OnTimeLineEventId(eventId);
}

void SubFormOwnerDealResultSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->UpdateGameBgm();
  SubFormOwnerDealResult::OnFinish();
}

}  // namespace ardel::game
