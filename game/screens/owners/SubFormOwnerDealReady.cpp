// The owner's waiting notice's fields class: its fields bound to the
// layout.
#include "game/screens/owners/SubFormOwnerDealReady.h"

#include <utility>

#include "game/data/OwnerTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"

namespace ardel::game {

SubFormOwnerDealReady::SubFormOwnerDealReady() : LayoutScreen(layout::kSubFormOwnerDealReady, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDealReady;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {OWNER_NAME, &Self::ownerName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The owner's waiting notice's rules.
SubFormOwnerDealReadySub::SubFormOwnerDealReadySub(const Owner& owner) {
  ownerImgId_ = owner.GetImgId();
  ownerName_ = owner.data_ ? owner.data_->name_ : String();
}

bool SubFormOwnerDealReadySub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleOwnerDealReady, 0, 20);
  }
  if (std::exchange(backKey_, false) && softId2_ == SOFT::NEXT) InputKey(KeyID::BACK, false, false);
  SubFormOwnerDealReady::Update();
  return true;
}

bool SubFormOwnerDealReadySub::ProcessBackKey() {
  if (!IsTopForm()) return SubFormOwnerDealReady::ProcessBackKey();
  backKey_ = softId2_ == SOFT::NEXT;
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
