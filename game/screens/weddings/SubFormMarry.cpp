// The marriage registration: the spouses' and their houses' values taken
// once when made, the choices, and the confirmation that reports them.
#include "game/screens/weddings/SubFormMarry.h"

#include "game/data/ChipModelData.h"
#include "game/data/TownData.h"
#include "game/forms/SubForm.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/widgets/Key.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/PetSteps.h"
#include "game/screens/weddings/WeddingFigure.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Binds the members by FIELD id before the derived constructor fills them. The lists hold one
// entry per spouse, in the order the spouses were passed; IS_GOLD alone holds four, two values for
// each house.
SubFormMarry::SubFormMarry() : LayoutScreen(layout::kSubFormMarry, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormMarry;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {FAMILY_NAMES, &Self::citizenFamilyNameList_},
      {NAMES, &Self::citizenNameList_},
      {SEBS, &Self::citizenSebIdList_},
      {HEADS, &Self::citizenHeadImgIdList_},
      {ARMS, &Self::citizenArmImgIdList_},
      {BODIES, &Self::citizenBodyImgIdList_},
      {BUILDING_SEBS, &Self::buildingSebIdList_},
      {BUILDING_IMGS, &Self::buildingImgIdList_},
      {VIEW_PETS, &Self::viewPetList_},
      {PET_IMGS, &Self::petImgIdList_},
      {LAND_PRICES, &Self::landPriceList_},
      {COMFORTS, &Self::comfortableLivingList_},
      {IS_SELECT_FAMILY_NAME, &Self::isSelectFamilyNameList_},
      {IS_SELECT_HOUSE, &Self::isSelectHouseList_},
      {IS_GOLD, &Self::isGoldList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormMarrySub::SubFormMarrySub(std::shared_ptr<Citizen> citizen1, std::shared_ptr<Citizen> citizen2,
                                 callback onDecided)
    : callback_(std::move(onDecided)), citizenList_{std::move(citizen1), std::move(citizen2)} {
  citizenFamilyNameList_ = Array<String>(2);
  citizenNameList_ = Array<String>(2);
  landPriceList_ = Array<String>(2);
  citizenSebIdList_ = Array<int32_t>(2);
  citizenHeadImgIdList_ = Array<int32_t>(2);
  citizenArmImgIdList_ = Array<int32_t>(2);
  citizenBodyImgIdList_ = Array<int32_t>(2);
  buildingSebIdList_ = Array<int32_t>(2);
  buildingImgIdList_ = Array<int32_t>(2);
  petImgIdList_ = Array<int32_t>(2);
  comfortableLivingList_ = Array<int32_t>(2);
  viewPetList_ = Array<bool>(2);
  isGoldList_ = Array<bool>(4);
  // Comfort is kept in 64 bits here so that the gold comparison below uses the full values, not
  // the int32_t ones that are shown.
  std::array<int64_t, 2> comfort{};
  for (int32_t i = 0; i < 2; ++i) {
    const auto& c = citizenList_[static_cast<size_t>(i)];
    if (!c) continue;
    const WeddingFigure f = WeddingFigure::Everyday(*c);
    citizenFamilyNameList_[i] = c->familyName_;
    citizenNameList_[i] = f.name;
    citizenSebIdList_[i] = f.sebId;
    citizenHeadImgIdList_[i] = f.headImgId;
    citizenArmImgIdList_[i] = f.armImgId;
    citizenBodyImgIdList_[i] = f.bodyImgId;
    // A resident whose house cannot be found shows no house, no pet and
    // values of 0.
    auto house = Map::GetHouse(c->id_);
    if (house && house->modelData_) {
      buildingSebIdList_[i] = house->modelData_->GetPrevSebId();
      buildingImgIdList_[i] = house->modelData_->GetImageId();
      if (house->HasPet()) {
        // HasPet is asked first because the pet is dereferenced here. A pet without product data
        // is left out, as its image id would come from that data.
        if (const ProductData* pet = PetSteps::GetData(*house->pet_)) {
          viewPetList_[i] = true;
          petImgIdList_[i] = pet->imgId_;
        }
      }
      landPrices_[static_cast<size_t>(i)] = house->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
      comfort[static_cast<size_t>(i)] = house->GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
    } else {
      buildingSebIdList_[i] = -1;
      buildingImgIdList_[i] = -1;
    }
    // Placed after both branches, so a spouse without a house still gets a price text, made from
    // the 0 that landPrices_ starts with.
    landPriceList_[i] = Comma(landPrices_[static_cast<size_t>(i)]);
    comfortableLivingList_[i] = static_cast<int32_t>(comfort[static_cast<size_t>(i)]);
  }
  // The comparisons are strict, so equal values leave both bars plain. With land prices 500 and
  // 300 and comfort 20 and 20 the flags become true, false, false, false. They must wait until the
  // loop has read both houses.
  isGoldList_[0] = landPrices_[0] > landPrices_[1];
  isGoldList_[1] = comfort[0] > comfort[1];
  isGoldList_[2] = landPrices_[1] > landPrices_[0];
  isGoldList_[3] = comfort[1] > comfort[0];
  InitMarry();
}

bool SubFormMarrySub::Init() {
  const bool r = SubFormMarry::Init();
  // The decide button arrives as the MODORU soft key, which must open the confirmation and not
  // close the form. The flag is set after the base's Init so that nothing done there can replace
  // it.
  IsCloseBySoftKeyModoru = false;
  return r;
}

// Rebuilds both flag lists from the two indices, so exactly one entry in each is true. At first
// both indices are 0 and the first spouse is marked twice; after key _2 the name flags are false,
// true and the house flags stay as they were.
void SubFormMarrySub::InitMarry() {
  isSelectFamilyNameList_ = Array<bool>(2);
  isSelectHouseList_ = Array<bool>(2);
  for (int32_t i = 0; i < 2; ++i) {
    isSelectFamilyNameList_[i] = i == selectFamilyNameIndex_;
    isSelectHouseList_[i] = i == selectHouseIndex_;
  }
}

bool SubFormMarrySub::Update() {
  SubFormMarry::Update();
  return true;
}

// Keys _1 and _2 choose the name, _3 and _4 the house. The two choices are independent, so one
// spouse's name can go with the other's house. The key is still passed to the base afterwards.
bool SubFormMarrySub::OnClick(KeyID keyId) {
  switch (keyId) {
    case KeyID::_1:
      selectFamilyNameIndex_ = 0, InitMarry();
      break;
    case KeyID::_2:
      selectFamilyNameIndex_ = 1, InitMarry();
      break;
    case KeyID::_3:
      selectHouseIndex_ = 0, InitMarry();
      break;
    case KeyID::_4:
      selectHouseIndex_ = 1, InitMarry();
      break;
    default:
      break;
  }
  return SubFormMarry::OnClick(keyId);
}

// Reads the name from the resident at this moment, not from the copy that is shown. Without a
// callback, or if either chosen spouse is null, nothing is reported.
void SubFormMarrySub::Decide() {
  const auto& named = citizenList_[static_cast<size_t>(selectFamilyNameIndex_)];
  const auto& keeper = citizenList_[static_cast<size_t>(selectHouseIndex_)];
  if (callback_ && named && keeper) callback_(named->familyName_, *keeper);
}

bool SubFormMarrySub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU) {
    // The dialog's callback may run after this screen is gone, so it holds a weak pointer and does
    // nothing if lock fails. shared_from_this needs the screen to be owned by a shared_ptr
    // already.
    std::weak_ptr<SubFormMarrySub> self = std::static_pointer_cast<SubFormMarrySub>(shared_from_this());
    CommonScreenServices::Get()->PushAbove(
        *this,
        SubForm::Create<SubFormDialogSub>(DIALOG_CONFIRM, String::Empty(), [self](SubFormDialogSub::PUSH answer) {
          auto screen = self.lock();
          // Any answer but YES leaves the screen open with its choices unchanged, ready to be
          // confirmed again.
          if (!screen || answer != SubFormDialogSub::PUSH::YES) return;
          screen->Decide();
          // Cleared after Decide has used it and before the screen closes, so a second YES, say
          // from another confirmation opened by a repeated tap, cannot report the marriage twice.
          screen->callback_ = nullptr;
          screen->Pop(false);
        }));
  }
  SubFormMarry::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
