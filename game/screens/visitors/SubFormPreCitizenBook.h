// The resident candidate book ("図鑑"): four tabs over one grid list of 5
// columns by 4 rows — the resident candidates, the vehicles, the pets and
// the souvenirs — and below the list a footer describing the selected
// candidate. The fields class holds the fields its table reads and
// turns the pages (the tabs are its timeline's frames); the rules
// (SubFormPreCitizenBookSub) fill the rows from the town's records, keep
// the footer with the selection, walk the selected pet, draw the found
// vehicles with a rider, follow a visiting candidate on the map and open
// the roster of a candidate type's residents.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Map;
class PreCitizen;
class ProductData;

namespace layout {
extern const Layout kSubFormPreCitizenBook;
}

class SubFormPreCitizenBook : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, p4 = 3, MAX_ID = 4 };
  enum FIELD : int16_t {
    HEAD_LIST,
    ARM_LIST,
    BODY_LIST,
    NUMBER_LIST,
    VIEW_GAUGE_LIST,
    GAUGE_LIST,
    IS_FIND_LIST,
    IS_LOCK_LIST,
    SPAWN_MAP_ID_LIST,
    VIEW_TROPHY_LIST,
    TROPHY_FRAME_LIST,
    IS_LIVING_LIST,
    VIEW_FOOTER,
    VIEW_FOOTER_GAUGE,
    FOOTER_GAUGE,
    VIEW_FOOTER_LIVING,
    VIEW_FOOTER_NOT_LIVING,
    VIEW_FOOTER_POSSIBLE_SPAWN,
    VIEW_FOOTER_IMPOSSIBLE_SPAWN,
    VIEW_RANK_LIST,
    RANK_FRAME_LIST,
    IS_SELECT_CITIZEN_FIND,
    SELECT_RANK_FRAME,
    SELECT_TROPHY_FRAME,
    VIEW_SELECT_TROPHY,
    VIEW_FOCUS_LIST,
    LIST,
    VEHICLE_NAME_LIST,
    IS_VEHICLE_FIND_LIST,
    PET_NAME_LIST,
    PET_IMG_ID_LIST,
    IS_PET_FIND_LIST,
    GOODS_NAME_LIST,
    GOODS_IMG_ID_LIST,
    IS_GOODS_FIND_LIST,
    PET_FRAME_LIST,
    PET_SEB_ID_LIST,
    TAB_TEXT_LIST,
    IS_SELECT_TAB_LIST,
    PAGE_P1,
    PAGE_P2,
    PAGE_P3,
    PAGE_P4,
    GAUGE_MAN_LIST,
    GAUGE_WOMAN_LIST,
    GAUGE_SPECIAL_LIST,
    FOOTER_GAUGE_STEPS,
    GAUGE_STEP_LIST,
  };
  static constexpr int32_t UID_LIST = 4, UID_FOOTER = 84;
  // The vehicle cell's drawing hook.
  static constexpr int16_t HOOK_VEHICLE = 109;
  // A gauge's ratio is drawn in thousandths.
  static constexpr int32_t kGaugeSteps = 1000;

  SubFormPreCitizenBook();

  bool Init() override;
  void Draw(Graphics& g) override;
  bool OnSelectedScrollListOrTab(int32_t id) override;
  // The page shown, by the timeline's frame (MAX_ID on none).
  int32_t Page() const { return GetTimeLineEventId(); }

  // ---- candidate rows (page p1) ----
  Array<int32_t> preCitizenHeadImgIdList_, preCitizenArmImgIdList_, preCitizenBodyImgIdList_;
  Array<int32_t> preCitizenNumberList_;
  Array<bool> viewGaugeList_;
  std::vector<float> gaugeList_;
  Array<int32_t> gaugeImgIdList_;
  Array<bool> isFindList_, isLockList_;
  Array<int32_t> spawnMapIdList_;
  Array<bool> viewTrophyList_;
  Array<int32_t> trophyFrameList_;
  Array<bool> isLivingList_;
  Array<bool> viewRankList_;
  Array<int32_t> rankFrameList_;
  Array<bool> viewFocusList_;
  // ---- the footer ----
  bool viewFooter_ = false;
  int32_t footerPreCitizenNumber_ = 0;
  bool viewFooterTrophy_ = false;
  int32_t footerTrophyFrame_ = 0;
  bool viewFooterGauge_ = false;
  float footerGauge_ = 0;
  int32_t footerGaugeImgId_ = 0;
  bool isMaxHappiness_ = false;
  bool viewFooterLiving_ = false, viewFooterNotLiving_ = false;
  bool viewFooterPossibleSpawn_ = false, viewFooterImpossibleSpawn_ = false;
  bool isSelectCitizenFind_ = false;
  int32_t selectCitizenRankFrame_ = 0, selectCitizenTrophyFrame_ = 0;
  bool viewSelectCitizenTrophy_ = false;
  // ---- the list's length: the page's element count ----
  Array<int32_t> list_;
  // ---- products (pages p2 to p4) ----
  Array<String> vehicleNameList_;
  Array<int32_t> vehicleSebIdList_, vehicleImgIdList_;
  Array<bool> isVehicleFindList_;
  Array<String> petNameList_;
  Array<int32_t> petImgIdList_;
  Array<bool> isPetFindList_;
  Array<String> goodsNameList_;
  Array<int32_t> goodsImgIdList_;
  Array<bool> isGoodsFindList_;
  Array<int32_t> petFrameList_, petSebIdList_;
  // The tabs' texts and which one is chosen.
  Array<String> textsForTab_ = Array<String>(4);
  Array<bool> isSelectTabList_ = Array<bool>(4);

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  // After each vehicle cell, with its place and index.
  virtual void OnDrawFront109(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t index) {
    (void)g, (void)x, (void)y, (void)w, (void)h, (void)index;
  }

 private:
  // The shoulder keys step the tabs, wrapping at both ends.
  void InputShoulderKeys();
  // The fields the table reads that follow the page and the tab.
  void UpdateShownFields();

  Array<int32_t> gaugeStepList_;
  // The candidate gauges' colour by their picture (a man's, a woman's, a
  // special type's).
  Array<bool> gaugeManList_, gaugeWomanList_, gaugeSpecialList_;
  int32_t footerGaugeSteps_ = 0;
  bool pageP1_ = true, pageP2_ = false, pageP3_ = false, pageP4_ = false;
};

class SubFormPreCitizenBookSub : public SubFormPreCitizenBook {
 public:
  SubFormPreCitizenBookSub();

  bool Init() override;
  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormPreCitizenBook::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormPreCitizenBook::OnTouch(keyId), false; }
  void OnSelectedTab0(int32_t id) override;

  // `list_` sized to the current page's element count.
  void InitPreCitizenBook();
  // The footer of candidate `selectId` (-1: none).
  void UpdateFooter(int32_t selectId);

  const std::vector<std::shared_ptr<PreCitizen>>& PreCitizens() const { return preCitizens_; }
  int32_t SelectedId() const { return selectedId_; }
  int32_t FrameCount() const { return frame_; }
  void SetFrameCount(int32_t frame) { frame_ = frame; }

 protected:
  void OnDrawFront109(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t index) override;

 private:
  void InitCandidates();
  void InitProducts();
  int32_t SelectedCell();

  std::vector<std::shared_ptr<PreCitizen>> preCitizens_;
  std::vector<std::shared_ptr<ProductData>> vehicles_;
  int32_t selectedId_ = -1;
  std::shared_ptr<Map> map_;
  int32_t frame_ = 0;
};

// Registers "SubFormPreCitizenBookSub", the main menu's book.
void RegisterPreCitizenBookScreens();

}  // namespace ardel::game
