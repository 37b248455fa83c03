// The reward notice: a small window with the picture strip, two jumping
// figures, a sparkle, the icon of money, a points currency or the item, the
// amount (or the item's name) and the "受け取る" button. SubFormGetSub
// credits what it shows when it is made; the notice then only shows it and
// closes on a tap, the back key or the select key.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

class Item;

namespace layout {
extern const Layout kSubFormGet;
}

class SubFormGet : public LayoutScreen {
 public:
  // The timeline stands on one frame for the notice's whole life: one per kind.
  enum TimeLineEventId : int32_t { NONE_ID = -1, money = 0, pts = 1, item = 2, MAX_ID = 3 };
  enum FIELD : int16_t { VALUE, PTS_ICON_FRAME, ITEM_NAME, ITEM_ICON, IS_REWARD, IS_JP };

  SubFormGet();

  int32_t value_ = 0;
  int32_t ptsIconFrame_ = 0;
  String itemName_ = MyFormBase::LT(u"0");
  int32_t itemIcon_ = 0;
  bool isReward_ = false;
  // Money is drawn in the number pictures with their "万" in Japanese,
  // and as a text in the other languages' money ("1,500G").
  bool isJp_ = MyFormBase::Jp();
};

class SubFormGetSub : public SubFormGet {
 public:
  // Items: `num` of `item` (the item is marked found when num is above 0;
  // its count stays within 0..99).
  SubFormGetSub(std::shared_ptr<Item> item, int32_t num);
  // Money or one of the four points currencies (AppData::PROPERTY_TYPE);
  // `isReward` shows the prize line. Any other type credits nothing and
  // shows the money layout.
  SubFormGetSub(int32_t propertyType, int32_t propertyValue, bool isReward);

  // Shows a points icon without crediting anything.
  void InitPoint(int32_t frame);
  // Closes the notice unless its window is still opening.
  void ClickEvent();

  bool Update() override;
  bool OnTouch(KeyID keyId) override { return SubFormGet::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormGet::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  int32_t propertyType_ = -1;
  std::shared_ptr<Item> item_;
};

// Registers the reward notice's maker under "SubFormGetSub" (the game
// state's reward requests: {type, amount[, prize]} or {-1, item index, count}),
// and the other screens of the rewards: the rent and dividend reports and
// the building-type notice.
void RegisterRewardScreens();

// The typed openings: each answers the request that opens its screen, for
// ScreenRegistry::MakeAndPush, ScriptScreenServices::Push or a maker found
// by the request's name, so that a caller names no class by its text.

// The notice crediting `amount` of the property `propertyType` (money or one
// of the points), shown as a prize when `prize`.
ScreenRequest PropertyRewardScreen(int32_t propertyType, int64_t amount, bool prize = false);

}  // namespace ardel::game
