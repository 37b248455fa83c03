// The partnership-up notice's fields class: its fields bound to the
// layout.
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"
#include "game/data/ChipModelData.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"

namespace ardel::game {

SubFormOwnerPartnershipUp::SubFormOwnerPartnershipUp()
    : LayoutScreen(layout::kSubFormOwnerPartnershipUp, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormOwnerPartnershipUp;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME, &Self::buildingName_},
      {OWNER_IMG_ID, &Self::ownerImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The partnership-up notice's rules.
SubFormOwnerPartnershipUpSub::SubFormOwnerPartnershipUpSub(const Owner& owner) {
  if (const ChipModelData* model = owner.GetChipModel()) buildingName_ = model->name_;
  ownerImgId_ = owner.GetImgId();
}

// Soft key 2 is this screen's own to close with.
bool SubFormOwnerPartnershipUpSub::Init() {
  const bool result = SubFormOwnerPartnershipUp::Init();
  IsCloseBySoftKeyModoru = false;
  return result;
}

bool SubFormOwnerPartnershipUpSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleOwnerFriendshipUp, 0, 20);
  }
  SubFormOwnerPartnershipUp::Update();
  return true;
}

// The first press closes: a message still typing is completed and the
// runtime closes the screen; a whole message closes it here.
bool SubFormOwnerPartnershipUpSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU && !closing_) {
    auto& message = Elem(kMessage).textLayout;
    if (message && !message->IsEnd()) {
      message->Flush();
      closing_ = true;
      return true;
    }
    closing_ = true;
    Pop(false);
  }
  SubFormOwnerPartnershipUp::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
