// The wedding preparation notice: the couple taken once when made, the
// jingle on the second update, and the close keys once it may close.
#include "game/screens/weddings/SubFormWedding.h"

#include "game/forms/services/GameSoundServices.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/weddings/WeddingFigure.h"
#include "game/state/AppData.h"
#include "game/state/AppSounds.h"

namespace ardel::game {

// It starts without soft labels; Update supplies the back label later.
SubFormWedding::SubFormWedding() : LayoutScreen(layout::kSubFormWedding, SOFT::NONE, SOFT::NONE) {
  isIncludeKeyInputOnTouch_ = true;
  using Self = SubFormWedding;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME, &Self::citizenName_},
      {PARTNER_NAME, &Self::partnerName_},
      {CITIZEN_SEB, &Self::citizenSebId_},
      {PARTNER_SEB, &Self::partnerSebId_},
      {CITIZEN_HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_ARM, &Self::citizenArmImgId_},
      {CITIZEN_BODY, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {PARTNER_HEAD, &Self::partnerHeadImgId_},
      {PARTNER_ARM, &Self::partnerArmImgId_},
      {PARTNER_BODY, &Self::partnerBodyImgId_},
      {PARTNER_TOP, &Self::partnerTop_},
      {HALL_SEB, &Self::hallSebId_},
      {HALL_IMG, &Self::hallImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Everything shown is copied out here, and neither citizen is kept, so later changes to the couple
// do not reach the notice.
SubFormWeddingSub::SubFormWeddingSub(const Citizen& citizen, const Citizen& partner) {
  const WeddingFigure a = WeddingFigure::Everyday(citizen), b = WeddingFigure::Everyday(partner);
  citizenName_ = a.name, partnerName_ = b.name;
  citizenSebId_ = a.sebId, partnerSebId_ = b.sebId;
  citizenHeadImgId_ = a.headImgId, citizenArmImgId_ = a.armImgId, citizenBodyImgId_ = a.bodyImgId;
  citizenTop_ = a.topTint;
  partnerHeadImgId_ = b.headImgId, partnerArmImgId_ = b.armImgId, partnerBodyImgId_ = b.bodyImgId;
  partnerTop_ = b.topTint;
  // No particular hall is passed in, so the picture need not be that of the hall booked for this
  // couple.
  const WeddingHallPicture hall = WeddingHallPicture::AnyHall();
  hallSebId_ = hall.sebId, hallImgId_ = hall.imgId;
}

bool SubFormWeddingSub::Update() {
  if (UpdateCount() == 1) GameSoundServices::Get()->PlayJingle(AppSoundIds::JingleWeddingStart, 0, 20);
  // True from count 30 on, and never reset.
  if (UpdateCount() > EXIT_UPDATES - 1) canExit_ = true;
  // Set ahead of the base update, so that update already finds the new label.
  defaultSoftId2_ = canExit_ ? SOFT::MODORU : SOFT::NONE;
  SubFormWedding::Update();
  return true;
}

bool SubFormWeddingSub::OnTouch(KeyID keyId) {
  // The notice closes by returning true here, where SubFormNewBabySub calls Pop. Until canExit_ is
  // set these keys go to the base class like the others, and the result is false.
  if (canExit_ && (keyId == KeyID::SELECT || keyId == KeyID::_0)) {
    ScreenHost::PlaySe(AppSoundIds::SeCloseSubForm);
    return true;
  }
  SubFormWedding::OnTouch(keyId);
  return false;
}

void SubFormWeddingSub::OnFinish() {
  // The jingle may be longer than the notice is open, and would otherwise play on after it.
  GameSoundServices::Get()->StopJingle();
  SubFormWedding::OnFinish();
}

}  // namespace ardel::game
