// The resident item use. For one resident: the resident in a picture frame
// under its name, and below either a value bar (the parameter, the savings,
// or nothing) or, for a friendship item, the resident's single friends with
// their friendship gauges. The item's icon drops onto the resident, the
// items act and are taken, the figure counts up with the difference
// floating above it, sparkles flash, a short balloon comes up over the bar
// and a clapping character rises with the item's balloon. For every
// resident (the opener has already applied the items): up to nine of them
// in a row under the count, the icon drops, and each one's gain floats up
// from left to right. A tap or the select key then closes it. It reports
// to its opener once, as the items act.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/screens/items/UseItemScene.h"

namespace ardel::game {

class Citizen;
class CitizenFriend;
class Item;

namespace layout {
extern const Layout kSubFormUseItemCitizen;
}

class SubFormUseItemCitizen : public UseItemScene {
 public:
  enum FIELD : int16_t {
    CITIZEN_NAME,
    VALUE_NAME,
    VALUE_TEXT,
    FUKIDASHI,
    HAS_FUKIDASHI,
    SEB_LIST,
    BODY_LIST,
    ARM_LIST,
    HEAD_LIST,
    CITIZEN_FRAME,
    ITEM_ICON,
    IS_INDIVIDUAL,
    VIEW_NORMAL_PARAM,
    VIEW_FRIENDSHIP_PARAM,
    IS_PARAMETER,
    PARAM_ICON_FRAME,
    FRIEND_HEAD_LIST,
    HEART_GAUGE_LIST,
    VIEW_FRIEND_LIST,
    VIEW_CITIZEN_LIST,
    VIEW_CITIZEN_PARAM_LIST,
    PLUS_VALUE,
    VIEW_FUKIDASHI,
    VIEW_CONDITION_FUKIDASHI,
    VIEW_FIRED_FUKIDASHI,
    TINT_LIST,
    FRIEND_TINT_LIST,
  };
  static constexpr int32_t CITIZEN_MAX_NUM = 9, FRIEND_CELLS = 4;
  static constexpr int32_t DROP_UID = 36, SPARKLES_UID = 34, CHARA_UID = 16;
  // The uids of slot i's parameter icon and gain in the row of residents.
  static constexpr int32_t SLOT_ICON_UID = 120, SLOT_GAIN_UID = 140;
  SubFormUseItemCitizen();

  String citizenName_, valueName_ = String(u" "), valueText_ = String(u" "), fukidashi_;
  bool hasFukidashi_ = false;
  Array<int32_t> citizenSebIdList_, citizenBodyImgIdList_, citizenArmImgIdList_, citizenHeadImgIdList_;
  int32_t citizenFrame_ = 0, paramIconFrame_ = 0, plusValue_ = 0;
  bool isIndividual_ = false, viewNormalParam_ = false, viewFriendshipParam_ = false, isParameter_ = false;
  // The friends' cells: head pictures, friendship out of 100, shown.
  Array<int32_t> friendHeadImgids_, heartGaugeList_;
  // Each slot's and each friend's top and hair (CitizenData::FigureTint).
  Array<int32_t> citizenTintList_, friendTintList_;
  Array<bool> viewFriendList_;
  Array<bool> viewCitizenList_, viewCitizenParamList_;
  Array<int32_t> paramValuePosList_, paramIconPosList_;
  bool viewFukidashi_ = false, viewConditionFukidashi_ = false, viewFiredFukidashi_ = false;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormUseItemCitizenSub : public SubFormUseItemCitizen {
 public:
  using callback = std::function<void()>;
  // One resident; `friendList` the resident's single friends for a
  // friendship item, none otherwise.
  SubFormUseItemCitizenSub(std::shared_ptr<Item> item, std::shared_ptr<Citizen> citizen, int32_t itemNum,
                           const std::vector<CitizenFriend*>* friendList, callback cb);
  // Every resident concerned (the items already applied to them).
  SubFormUseItemCitizenSub(std::shared_ptr<Item> item, const std::vector<std::shared_ptr<Citizen>>& citizens,
                           int32_t itemNum, callback cb);

  bool Update() override;

  // The figures before (false) or after (true) the use.
  void InitUseItemCitizen(bool isAfter);
  void UpdateValueText(int32_t value);

  std::shared_ptr<Item> item_;
  int32_t itemNum_ = 1;
  std::shared_ptr<Citizen> citizen_;
  std::vector<std::shared_ptr<Citizen>> citizens_;  // the nine slots
  std::vector<std::shared_ptr<CitizenFriend>> friendList_;
  bool hasFriendList_ = false;
  callback callback_;
  int32_t addValue_ = 0, bonusValue_ = 0;
  int32_t plusFrame_ = 0;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawPlusValue(Graphics& g, int32_t x, int32_t y) override;

 private:
  void InitLists();
  void FillSlot(int32_t slot, const Citizen& c);
  void Apply();
  void StepPlus();
};

}  // namespace ardel::game
