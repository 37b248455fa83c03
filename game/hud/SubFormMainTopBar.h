// The town's top bar: the date panel (year, season, weather, the time gauge
// with the hour, weekday or holiday, the town-rank icon, the money and the
// four points balances), the favourite title (a plate in landscape, the
// bottom strip with the town's name in portrait), the notice column (the
// running revitalization project, the claimable titles, the most advanced
// running mission), the interview result card and the found-items button. Owned by the town screen,
// which rebuilds it at every state change; it never closes itself.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/text/LanguageIds.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormMainTopBar;
}

class SubFormMainTopBar : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    YEAR,
    SEASON_TEXT,
    IS_HOLIDAY,
    HOUR,
    MONEY,
    PTS_LIST,
    TOWN_RANK,
    VIEW_TOWN_REVITALIZATION,
    TOWN_REVITALIZATION_NAME,
    VIEW_MISSION,
    MISSION_NAME,
    WEATHER,
    VIEW_RECEIVE_BTN,
    RECEIVE_NUM,
    MISSION_NUM,
    VIEW_MEDAL_NUM,
    MEDAL_NUM,
    SEASON_FRAME,
    IS_MISSION_CLOSE,
    VIEW_FAVORITE_MEDAL,
    FAVORITE_MEDAL_FRAME,
    FAVORITE_MEDAL_NAME,
    TOWN_NAME,
    IS_TOP,
    IS_PORTRAIT,
    IS_LANDSCAPE,
    IS_JP,
    IS_NOT_JP,
    IS_WEEKDAY,
    VIEW_RECRUIT,
    RECRUIT_CITIZEN_NAME,
    RECRUIT_CITIZEN_SEB_ID,
    RECRUIT_CITIZEN_HEAD_IMG_ID,
    RECRUIT_CITIZEN_ARM_IMG_ID,
    RECRUIT_CITIZEN_BODY_IMG_ID,
    RECRUIT_BUILDING_NAME,
    RECRUIT_BUILDING_SEB_ID,
    RECRUIT_BUILDING_IMG_ID,
    IS_RECRUIT_SUCCESS,
  };
  // The found-items button's key.
  static constexpr int32_t KEY_RECEIVE = 2;

  SubFormMainTopBar();
  bool Init() override;

  int32_t year_ = 0;
  String seasonText_ = MyFormBase::LT(u"0");
  bool isHoliday_ = false;
  float timeZoneGauge_ = 0;
  int32_t hour_ = 0;
  String money_ = MyFormBase::LT(u"0");
  Array<int32_t> ptsList_;
  // What money_ was made from.
  int64_t moneyShown_ = 0;
  stage::util::Languages moneyLanguage_{};
  bool moneyMade_ = false;
  int32_t townRank_ = 0;
  bool viewTownRevitalization_ = false;
  String townRevitalizationName_ = MyFormBase::LT(u"0");
  bool viewMission_ = false;
  String missionName_ = MyFormBase::LT(u"0");
  float missionGauge_ = 0;
  int32_t weather_ = 0;
  bool viewReceiveBtn_ = false;
  int32_t receiveNum_ = 0;
  int32_t missionNum_ = 0;
  bool viewMedalNum_ = false;
  int32_t medalNum_ = 0;
  int32_t seasonFrame_ = 0;
  bool isMissionClose_ = false;
  int32_t medalNumPos_ = 0;
  int32_t missionPos_ = 0;
  bool viewFavoriteMedal_ = false;
  int32_t favoriteMedalFrame_ = 0;
  String favoriteMedalName_ = MyFormBase::LT(u"0");
  String townName_ = MyFormBase::LT(u"0");
  int32_t fontSize_ = 10;
  // The form drawing the bar is the top form; the view's orientation.
  bool isTop_ = false, isPortrait_ = false, isLandscape_ = true;
  // The date texts' size by language (11 in Japanese, else 10), and the weekday.
  bool isJp_ = false, isNotJp_ = true, isWeekday_ = true;
  // The interview result card: the front result of the game state's list.
  bool viewRecruit_ = false;
  String recruitCitizenName_ = MyFormBase::LT(u"0");
  int32_t recruitCitizenSebId_ = 0, recruitCitizenHeadImgId_ = 0, recruitCitizenArmImgId_ = 0,
          recruitCitizenBodyImgId_ = 0;
  String recruitBuildingName_ = MyFormBase::LT(u"0");
  int32_t recruitBuildingSebId_ = 0, recruitBuildingImgId_ = 0;
  bool isRecruitSuccess_ = false;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

class SubFormMainTopBarSub : public SubFormMainTopBar {
 public:
  static constexpr int32_t HEIGHT_TOWN_REVITALIZATION = 20, HEIGHT_MEDAL_NUM = 18;

  SubFormMainTopBarSub();
  // The figures from the game state (at construction and every draw).
  void InitMainTopBar();
  bool Update() override;
  // One step of the interview results: the front result shown for its
  // frames, then removed, and the next after a pause of 10 steps.
  void UpdateRecruit();
  void Draw(Graphics& g) override;
  bool OnClick(KeyID key) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  // The date panel's height.
  int32_t GetHeight() const { return 55; }
  // How far down from the view's top edge the bar covers the town between
  // the view's columns [left, right), by what it shows now: the date panel,
  // the favourite title's plate under it and the notice column at the left
  // (0: nothing there).
  int32_t DrawnBottom(int32_t left, int32_t right) const;
  // Where the found-items button stands while it shows, its caption 2
  // above it included (empty: it does not show).
  struct Box {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
  };
  std::optional<Box> FoundItemsBox() const;
};

// Installs the HUD's makers: the town screen's top bar and the main menu's
// town status panel.
void InstallTownHud();

}  // namespace ardel::game
