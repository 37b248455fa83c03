// The resident information screen: the window "住民情報" with the position
// in the list of residents it steps through, the header (name, figure,
// savings and the page captions), the framed panel of six pages chosen on
// a column of numbered tabs at its right edge (the profile; friends and
// partner; the family tree; the diary with outings and meals; vehicles;
// belongings), the five scroll lists on those pages and the bobbing badge
// of open requests at the view's lower left. The fields class holds the
// fields the table reads; the rules (SubFormCitizenInfoSub) gather one
// resident's figures into them, turn the pages and open the diary list,
// the item list and the command pop-up.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class Item;
class Map;
class SubFormCommandSub;

namespace layout {
extern const Layout kSubFormCitizenInfo;
}

class SubFormCitizenInfo : public LayoutScreen {
 public:
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, p4 = 3, p5 = 4, p6 = 5, MAX_ID = 6 };
  };
  static constexpr int32_t PAGES = 6, PARAMS = 4, ICONS = 7, SLOTS = 8;
  enum FIELD : int16_t {
    TITLE,
    CITIZEN_NAME,
    CITIZEN_MONEY,
    IS_MONEY_MAX,
    SEB,
    HEAD,
    BODY,
    ARM,
    IS_BABY,
    IS_NOT_BABY,
    DISTANCE_TEXT,
    PARTNER_NAME,
    PARTNER_PERIOD,
    PARTNER_RELATION,
    HAS_PARTNER,
    NO_PARTNER,
    PARTNER_HEAD,
    PARTNER_TINT,
    PARTNER_ICON_FRAME,
    HOUSE_SEB,
    HOUSE_IMG,
    HAPPINESS,
    HAPPINESS_GAUGE,
    IS_HAPPINESS_MAX,
    CONDITION_ICON_FRAME,
    CONDITION_NAME,
    CONDITION_GAUGE,
    WORK_PLACE_NAME,
    VIEW_WORK_PLACE_TOUCH,
    VIEW_ICON,
    LEVEL,
    HAS_HOBBY,
    NO_HOBBY,
    HOBBY_NAME,
    HOBBY_ICON,
    HOBBY_GAUGE,
    PERSONALITY_NAME,
    ITEM_NUM,
    VIEW_ITEM_BTN,
    NO_ITEM_BTN,
    HAS_REQUEST,
    REQUEST_NUM,
    SCROLL_MAX,
    PARAM_ID_LIST,
    PARAM_NAME_LIST,
    PARAM_LIST,
    IS_PARAM_MAX_LIST,
    FRIEND_SEB_LIST,
    FRIEND_HEAD_LIST,
    FRIEND_BODY_LIST,
    FRIEND_ARM_LIST,
    FRIENDSHIP_GAUGE_LIST,
    FRIEND_NAME_LIST,
    FRIEND_RELATION_LIST,
    FRIEND_GRAY_LIST,
    TOTAL_FRIEND_NUM,
    IS_FRIEND_ZERO,
    GENERATION_COUNT,
    VIEW_GENERATION_LIST,
    GENERATION_HEAD_LIST,
    GENERATION_NAME_LIST,
    DIARY_YEAR_LIST,
    DIARY_SEASON_LIST,
    DIARY_HOLIDAY_LIST,
    DIARY_NAME_LIST,
    DIARY_HAPPINESS_LIST,
    DIARY_EFFECT_LIST,
    VIEW_DIARY_HEAD_LIST,
    DIARY_HEAD_LIST,
    GO_OUT_TEXT,
    EATING_TEXT,
    VEHICLE_NAME_LIST,
    VIEW_VEHICLE_LIST,
    VEHICLE_SEB_LIST,
    VEHICLE_IMG_LIST,
    IS_VEHICLE_FIND_LIST,
    IS_VEHICLE_GRAY_LIST,
    PRODUCT_NAME_LIST,
    PRODUCT_ICON_LIST,
    VIEW_PRODUCT_NUM_LIST,
    PRODUCT_NUM_LIST,
    PRODUCT_HAVE_NUM,
    PRODUCT_HAVE_NUM_MAX,
    TOP,
    FRIEND_TOP_LIST,
  };
  // The workplace line, the item button, the diary's "もっと見る".
  static constexpr KeyID KEY_WORK_PLACE = KeyID::_2, KEY_ITEM = KeyID::_3, KEY_DIARY = KeyID::_4;
  static constexpr int32_t UID_TAB_BAR = 184, UID_ITEM_BUTTON = 218, UID_DIARY_BUTTON = 212;
  // The lists by their place in the table.
  enum LIST : int32_t { LIST_PARAM, LIST_FRIEND, LIST_DIARY, LIST_VEHICLE, LIST_PRODUCT };

  SubFormCitizenInfo();
  bool Init() override;
  bool Update() override;
  void OnTimeLineEventId(int32_t eventId) override;
  void UpdatePage() override;
  // The title as shown: "住民情報" and the position in the list.
  const String& Title() const { return title_; }

  // ---- the fields the rules fill ----
  String citizenName_ = MyFormBase::LT(u"0"), citizenDistanceText_ = MyFormBase::LT(u"0");
  String partnerName_ = MyFormBase::LT(u"0"), partnerRelation_ = MyFormBase::LT(u"0");
  String conditionName_ = MyFormBase::LT(u"0"), workPlaceName_ = MyFormBase::LT(u"0");
  String hobbyName_ = MyFormBase::LT(u"0"), citizenPersonalityName_ = MyFormBase::LT(u"0");
  String goOutNumText_ = MyFormBase::LT(u"0"), eatingNumText_ = MyFormBase::LT(u"0");
  int32_t citizenMoney_ = 0, citizenMoneyMax_ = 0, citizenSebId_ = 0, citizenHeadImgId_ = 0, citizenBodyImgId_ = 0,
          citizenArmImgId_ = 0, partnerPeriod_ = 0, partnerHeadImg_ = 0, partnerTint_ = 0, partnerIconFrame_ = 0,
          houseSebId_ = -1, houseImgId_ = -1, happiness_ = 0, happinessMax_ = 0, conditionIconFrame_ = 0,
          citizenLevel_ = 0, hobbyIcon_ = 0, itemNum_ = 0, requestNum_ = 0, scrollMax_ = PAGES, totalFriendNum_ = 0,
          generationCount_ = 0, goOutNum_ = 0, totalGoOutNum_ = 0, eatingNum_ = 0, totalEatingNum_ = 0,
          productHaveNum_ = 0, productHaveNumMax_ = 0, citizenTop_ = 0;
  float happinessGauge_ = 0, hobbyGauge_ = 0, conditionGaugeValue_ = 0;
  bool isCitizenMoneyMax_ = false, isBaby_ = false, hasPartner_ = false, isCitizenHappinessMax_ = false,
       viewWorkPlaceTouch_ = false, hasHobby_ = false, viewItemBtn_ = false, hasRequest_ = false,
       isCitizenFriendZero_ = false;
  Array<bool> viewIcon_ = Array<bool>(ICONS);
  Array<int32_t> paramIdList_ = Array<int32_t>(PARAMS), paramList_ = Array<int32_t>(PARAMS);
  Array<String> paramNameList_ = Array<String>(PARAMS);
  Array<bool> isParamMaxList_ = Array<bool>(PARAMS);
  // Per friend (the closest first, at most 8).
  Array<int32_t> friendCitizenSebIdList_, friendCitizenHeadImgList_, friendCitizenBodyImgList_,
      friendCitizenArmImgList_, friendshipGaugeImgIdList_, friendCitizenTopList_;
  Array<float> friendshipGaugeList_;
  Array<String> friendNameList_, friendRelationshipList_;
  Array<bool> friendCitizenIsGrayOutList_;
  // Per family-tree slot.
  Array<bool> viewGenerationList_ = Array<bool>(SLOTS);
  Array<int32_t> generationHeadImgIdList_ = Array<int32_t>(SLOTS);
  Array<String> generationNameList_ = Array<String>(SLOTS);
  // Per diary entry (the newest first, at most 5).
  Array<int32_t> diaryYearList_, diaryHeadImgIdList_;
  Array<String> diarySeasonList_, diaryHolidayList_, diaryNameList_, diaryAddHappinessList_, diaryEffectList_;
  Array<bool> viewDiaryHeadList_;
  // Per vehicle product.
  Array<String> vehicleNameList_;
  Array<bool> viewVehicleList_, isVehicleFindList_, isVehicleGrayOutList_;
  Array<int32_t> vehicleSebIdList_, vehicleImgIdList_;
  // Per belonging.
  Array<String> productNameList_;
  Array<int32_t> productIconList_, productHaveNumList_;
  Array<bool> viewProductHaveNumList_;

 private:
  // Worked out from the fields each update: the title with its position,
  // the gauges in hundredths, the opposite flags and the friends' gauges.
  void Derive();
  String title_;
  int32_t happinessPercent_ = 0, hobbyPercent_ = 0, conditionPercent_ = 0;
  bool isNotBaby_ = true, noPartner_ = true, noHobby_ = true, noItemBtn_ = true;
  Array<int32_t> friendshipPercent_;
  int32_t derivedPage_ = -2, derivedMaxPage_ = -2;
};

class SubFormCitizenInfoSub : public SubFormCitizenInfo {
 public:
  using Citizens = std::vector<std::shared_ptr<Citizen>>;
  static constexpr int32_t VIEW_GENERATION_FRAME_MAX = 20, FRIENDS_SHOWN = 8, DIARY_SHOWN = 5;

  // The information of `citizen`, stepping through `citizenList` (which
  // should hold it; a resident not in it is shown first all the same).
  SubFormCitizenInfoSub(std::shared_ptr<Map> map, Citizens citizenList, std::shared_ptr<Citizen> citizen);

  // The shown resident (none for an empty list).
  std::shared_ptr<Citizen> Shown() const;
  void InitCitizenInfo();
  void InitIcon();
  void InitGeneration();
  void UpdateCitizenInfo();

  bool Update() override;
  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool OnClick(KeyID keyId) override;
  using SubFormCitizenInfo::OnClick;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormCitizenInfo::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormCitizenInfo::OnSelectedScrollList(id), false; }
  void OnChangedNumByScrollBar(int32_t num, int32_t scrollBarId) override;
  // Down walks the key focus through the page and turns the tab only from
  // its lowest choosable element (on the profile, the item button).
  int32_t TabBarKeyStep(int32_t bar, int32_t step) override;

  Citizens citizenList_;
  std::vector<std::shared_ptr<Item>> itemList_;
  std::shared_ptr<Map> map_;
  int32_t viewGenerationFrame_ = VIEW_GENERATION_FRAME_MAX, generationIndex_ = 0, generationIndexMax_ = 0;
  std::shared_ptr<SubFormCommandSub> commandSub_;
  // The tab the bar chose last, shown by the next update.
  int32_t chosenTab_ = 0;
};

}  // namespace ardel::game
