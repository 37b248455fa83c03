// The owner's waiting notice's rules.
#include "game/screens/owners/SubFormOwnerDealReadySub.h"

#include "game/data/OwnerTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"

namespace ardel::game {

SubFormOwnerDealReadySub::SubFormOwnerDealReadySub(const Owner& owner) {
  ownerImgId_ = owner.GetImgId();
  ownerName_ = owner.data_ ? owner.data_->name_ : String();
}

bool SubFormOwnerDealReadySub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleOwnerDealReady, 0, 20);
  }
  SubFormOwnerDealReady::Update();
  return true;
}

// Closing keys count only while the right caption reads "次へ" (frames 24
// and 25); earlier ones go to the layout and the notice stays.
bool SubFormOwnerDealReadySub::OnTouch(KeyID keyId) {
  const bool closes =
      (keyId == KeyID::SELECT || keyId == KeyID::SOFT2 || keyId == KeyID::BACK) && softId2_ == SOFT::NEXT;
  if (closes) {
    ScreenHost::PlaySe(AppData::SeClickHigh);
    return true;
  }
  SubFormOwnerDealReady::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
