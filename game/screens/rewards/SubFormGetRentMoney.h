// The rent income report: one row per occupied house type with its name,
// rent rate, number of houses and rent, the heads of the first residents of
// up to five houses and the others' count, the type's picture; below, the
// town's residents and the total. SubFormGetRentMoneySub works the figures
// out once when it is made; it credits nothing (the opener pays the total
// through the reward notice) and closes with the back key.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/screens/rewards/RentIncome.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormGetRentMoney;
}

class SubFormGetRentMoney : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    BUILDING_NAME_LIST,
    LAND_PRICE_RATE_LIST,
    BUILDING_NUM_LIST,
    RENT_PRICE_LIST,
    CITIZEN_NUM,
    TOTAL_RENT_PRICE,
    VIEW_HEAD_1,                   // ... VIEW_HEAD_5
    HEAD_IMG_1 = VIEW_HEAD_1 + 5,  // ... HEAD_IMG_5
    CITIZEN_REMINE_LIST = HEAD_IMG_1 + 5,
    HOUSE_SEB_ID_LIST,
    HOUSE_IMG_ID_LIST,
    HEAD_TINT_1,  // ... HEAD_TINT_5
  };

  SubFormGetRentMoney();

  Array<String> buildingNameList_;
  Array<int32_t> landPriceRateList_, buildingNumList_, rentPriceList_;
  int32_t citizenNum_ = 0;
  int32_t totalRentPrice_ = 0;
  // The first five residents' heads of each row (k: the resident).
  static constexpr size_t HEADS = 5;
  Array<bool> viewCitizenHead_[HEADS];
  Array<int32_t> citizenHeadImgId_[HEADS];
  // Their tops and hair (CitizenData::FigureTint).
  Array<int32_t> citizenHeadTint_[HEADS];
  Array<int32_t> citizenRemineList_, houseSebIdList_, houseImgIdList_;
};

class SubFormGetRentMoneySub : public SubFormGetRentMoney {
 public:
  // Works out the rent of the town's occupied houses.
  SubFormGetRentMoneySub();
  // The same from given figures (the maker of the town's uses the town's).
  explicit SubFormGetRentMoneySub(const RentReport& report);

  bool OnTouch(KeyID keyId) override { return SubFormGetRentMoney::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormGetRentMoney::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

 private:
  void Fill(const RentReport& report);
};

// Registers the rent report's maker under "SubFormGetRentMoneySub"; the
// maker hands the report's total to the game state's rent request.
void RegisterIncomeScreens();

}  // namespace ardel::game
