// The house screen: a paged window with one occupied house of the town a
// page. The room with its residents (a parameter column and a figure each
// for the first three), the house's picture and capacity, its letters and
// whether nobody is at home; the land price, comfort and savings cells; and
// the list of the residents, three rows high with the vacancies as "空き",
// or, for a house of one, a one-row list with the resident's balloon and a
// panel of the four labelled parameters, the figure and the partner's head.
// The fields class (SubFormHouse) holds the fields the table reads; the
// rules (SubFormHouseSub) gather the shown house into them, page through
// the town's occupied houses, open a resident's profile or request list and
// the house's command pop-up.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class Map;
class MapBuilding;
class SubFormCommandSub;

namespace layout {
extern const Layout kSubFormHouse;
}

class SubFormHouse : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    TITLE,
    BUILDING_SEB_ID,
    BUILDING_IMG_ID,
    IS_ABSENCE,
    LAND_PRICE_TEXT,
    COMFORT_TEXT,
    MONEY_TEXT,
    IS_LAND_PRICE_MAX,
    IS_COMFORT_MAX,
    LIVING_MAX,
    IS_LIVING_ALONE,
    NOT_LIVING_ALONE,
    LETTER_NUM,
    VIEW_PET,
    PET_IMG_ID,
    HAS_PARTNER,
    PARTNER_HEAD_IMG_ID,
    PARTNER_TINT,
    TOP_SLOT,
    IS_BABY,
    NAME_LIST,
    SEB_LIST,
    HEAD_LIST,
    TINT_LIST,
    ARM_LIST,
    BODY_LIST,
    PARAM1_LIST,
    PARAM2_LIST,
    PARAM3_LIST,
    PARAM4_LIST,
    HAPPINESS_GAUGE,
    IS_HAPPINESS_MAX,
    LEVEL_LIST,
    HAS_REQUEST,
    VIEW_HOBBY,
    HOBBY_FRAME,
    VIEW_ICON1,
    VIEW_ICON2,
    VIEW_ICON3,
    VIEW_ICON4,
    VIEW_ICON5,
    ICON_FRAME1,
    ICON_FRAME2,
    ICON_FRAME3,
    ICON_FRAME4,
    ICON_FRAME5,
    BALLOON,
    IS_PARAM1_MAX,
    IS_PARAM2_MAX,
    IS_PARAM3_MAX,
    IS_PARAM4_MAX,
    SHOW_REBUILD,
    PET_FRAME,
    ALONE_FIGURE,
    ALONE_BABY,
  };
  static constexpr KeyID KEY_PAGE_LEFT = KeyID::_8, KEY_PAGE_RIGHT = KeyID::_9;
  static constexpr int32_t UID_LIST = 8, UID_ALONE_LIST = 209;
  static constexpr int32_t kTopSlots = 3;

  SubFormHouse();
  bool Update() override;
  void UpdatePage() override;

  // ---- the fields the rules fill ----
  int32_t buildingSebId_ = 0, buildingImgId_ = 0;
  bool isAbsence_ = false;
  int32_t landPrice_ = 0, landPriceMax_ = 0, comfortableLiving_ = 0, comfortableLivingMax_ = 0;
  bool isLandPriceMax_ = false, isComfortableLivingMax_ = false;
  String landPriceText_ = MyFormBase::LT(u"0"), comfortableLivingText_ = MyFormBase::LT(u"0");
  String moneyText_ = MyFormBase::LT(u"0");
  int32_t livingNum_ = 0, livingMax_ = 0;
  bool isLivingAlone_ = false;
  int64_t citizenMoney_ = 0;
  int32_t letterNum_ = 0;
  bool viewPet_ = false;
  int32_t petImgId_ = 0;
  bool hasPartner_ = false;
  int32_t partnerHeadImgId_ = 0, partnerTint_ = 0;
  bool isPossibleRebuilding_ = false;
  Array<bool> viewCitizenList_, isBabyList_;
  Array<String> citizenNameList_, fukidashiList_;
  // `citizenTintList_`: each one's top and hair (CitizenData::FigureTint).
  Array<int32_t> citizenSebIdList_, citizenHeadImgIdList_, citizenTintList_, citizenArmImgIdList_,
      citizenBodyImgIdList_;
  Array<int32_t> citizenParam1List_, citizenParam2List_, citizenParam3List_, citizenParam4List_;
  Array<float> citizenHappinessGaugeList_;
  Array<bool> isCitizenHappinessMaxList_;
  Array<int32_t> citizenLevelList_;
  Array<bool> viewIconList1_, viewIconList2_, viewIconList3_, viewIconList4_, viewIconList5_;
  Array<int32_t> iconFrameList1_, iconFrameList2_, iconFrameList3_, iconFrameList4_, iconFrameList5_;
  Array<bool> hasRequestList_, viewHobbyIconList_;
  Array<int32_t> hobbyIconFrameList_;
  Array<bool> isCitizenParam1MaxList_, isCitizenParam2MaxList_, isCitizenParam3MaxList_, isCitizenParam4MaxList_;

  // The title as drawn ("住宅 1 / 3"), worked out from the page.
  const String& Title() const { return title_; }
  // The balloon text the one-resident view shows.
  const String& Balloon() const { return balloon_; }

 protected:
  // The rebuild mark is drawn only while this screen is the top form.
  bool RebuildShown() const { return showRebuild_; }

 private:
  String title_, balloon_;
  bool notLivingAlone_ = true, showRebuild_ = false, aloneFigure_ = false, aloneBaby_ = false;
  int32_t petFrame_ = 0;
  // The top slots as drawn (in use and not the one-resident view), the
  // gauges in hundredths.
  Array<bool> topSlot_ = Array<bool>(kTopSlots);
  Array<int32_t> happiness_;
  int32_t derivedPage_ = -2, derivedMaxPage_ = -2;
  void Derive();
};

class SubFormHouseSub : public SubFormHouse {
 public:
  // The occupied houses of `map` to page through, `building` shown first.
  SubFormHouseSub(std::shared_ptr<Map> map, std::vector<std::shared_ptr<MapBuilding>> buildingList,
                  std::shared_ptr<MapBuilding> building);

  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormHouse::OnTouch(keyId), false; }

  // The shown house's figures into the fields.
  void InitHouse();
  std::shared_ptr<MapBuilding> Shown() const;
  // The occupied houses of every map of the town, maps in order and each
  // map's in its order, those under construction too (what a tap pages
  // through).
  static std::vector<std::shared_ptr<MapBuilding>> OccupiedHouses();

  std::shared_ptr<Map> map_;
  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
  std::vector<std::shared_ptr<Citizen>> citizenList_;
  std::shared_ptr<SubFormCommandSub> commandSub_;
  bool isUpdate_ = false;
};

}  // namespace ardel::game
