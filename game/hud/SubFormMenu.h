// The town status panel behind the main menu: the town rank with its name,
// the population (with "MAX" at the rank's cap), the land-price, popularity
// and comfort totals, the monthly upkeep, the happiness gauge and the
// waiting prospective residents. The figures are taken once, when the menu
// opens; the panel has no touches, keys or result.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormMenu;
}

class SubFormMenu : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    TOWN_RANK,
    TOWN_RANK_NAME,
    CITIZEN_NUM,
    LAND_PRICE,
    POPULAR,
    COMFORTABLE_LIVING,
    COST,
    IS_CITIZEN_MAX,
    PRE_CITIZEN_NUM,
    VIEW_PRE_CITIZEN_NUM,
    CITIZEN_TEXT,
    LAND_PRICE_TEXT,
    POPULAR_TEXT,
    COMFORT_TEXT,
    COST_TEXT,
  };

  SubFormMenu();

  int32_t townRank_ = 0;
  String townRankName_ = MyFormBase::LT(u"0");
  int32_t citizenNum_ = 0, landPrice_ = 0, popular_ = 0, comfortableLiving_ = 0, cost_ = 0;
  bool isCitizenMax_ = false;
  float happinessGauge_ = 0;
  int32_t preCitizenNum_ = 0;
  bool viewPreCitizenNum_ = false;
  // The figures as shown: digits grouped by three.
  String citizenNumText_, landPriceText_, popularText_, comfortableLivingText_, costText_;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

class SubFormMenuSub : public SubFormMenu {
 public:
  SubFormMenuSub();
  bool OnTouch(KeyID keyId) override { return (void)keyId, false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return (void)keyId, false; }
  bool OnSelectedScrollList(int32_t id) override { return (void)id, false; }
};

}  // namespace ardel::game
