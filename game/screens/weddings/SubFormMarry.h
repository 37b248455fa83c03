// The marriage registration: the two spouses with their pets and their two
// houses (each house's land price and comfort, the larger of a pair in
// gold), the family-name and house choices and "決定", which asks for
// confirmation and then reports the family name and the resident whose
// house was chosen. It changes nothing itself and cannot be left without
// choosing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormMarry;
}

class SubFormMarry : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    FAMILY_NAMES,
    NAMES,
    SEBS,
    HEADS,
    ARMS,
    BODIES,
    BUILDING_SEBS,
    BUILDING_IMGS,
    VIEW_PETS,
    PET_IMGS,
    LAND_PRICES,
    COMFORTS,
    IS_SELECT_FAMILY_NAME,
    IS_SELECT_HOUSE,
    IS_GOLD,
  };
  SubFormMarry();

  Array<String> citizenFamilyNameList_, citizenNameList_, landPriceList_;
  Array<int32_t> citizenSebIdList_, citizenHeadImgIdList_, citizenArmImgIdList_, citizenBodyImgIdList_;
  Array<int32_t> buildingSebIdList_, buildingImgIdList_, petImgIdList_, comfortableLivingList_;
  Array<bool> viewPetList_, isSelectFamilyNameList_, isSelectHouseList_;
  // Whether each value bar is gold: land price and comfort of house 1, then
  // of house 2.
  Array<bool> isGoldList_;
};

class SubFormMarrySub : public SubFormMarry {
 public:
  using callback = std::function<void(const String& familyName, Citizen& citizen)>;
  // The dialog that asks for confirmation.
  static constexpr int32_t DIALOG_CONFIRM = 9;

  SubFormMarrySub(std::shared_ptr<Citizen> citizen1, std::shared_ptr<Citizen> citizen2, callback onDecided);
  bool Init() override;
  void InitMarry();
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormMarry::OnClick;
  bool OnTouch(KeyID keyId) override;
  using SubFormMarry::OnTouch;

  // The choice as confirmed now: the family name and the resident whose
  // house is kept.
  void Decide();

  callback callback_;
  int32_t selectFamilyNameIndex_ = 0, selectHouseIndex_ = 0;
  std::array<std::shared_ptr<Citizen>, 2> citizenList_;
  // Land prices as numbers (the shown texts carry separators).
  std::array<int64_t, 2> landPrices_{};
};

}  // namespace ardel::game
