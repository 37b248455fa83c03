// The mission list: the missions on offer in one tab, running ones first,
// then by weight, each row with its introduction, its cost (red when it
// cannot be paid) or, when running, its progress and "準備中", the person
// or building it concerns with that building's count in the town, and an
// owner deal's satisfaction; the town-hall character telling how many more
// can run. The page arrows and the left and right keys leaf through the
// tabs; a row not running opens the mission screen above the list.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Mission;
class MissionTabData;

namespace layout {
extern const Layout kSubFormMissionList;
}

class SubFormMissionList : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TITLE,
    IS_LIST_ZERO,
    INTROS,
    IS_EXECUTE,
    GAUGES,
    COSTS,
    COST_COLORS,
    IS_NEW,
    MISSION_REMAIN,
    IS_MISSION_MAX,
    IS_GRAY_OUT,
    VIEW_CITIZEN,
    HEADS,
    ARMS,
    BODIES,
    VIEW_CHARACTER,
    CHARACTER_IMGS,
    VIEW_OWNER_DEAL,
    OWNER_GAUGES,
    VIEW_BUILDING,
    BUILDING_SEBS,
    BUILDING_IMGS,
    VIEW_BUILDING_NUM,
    BUILDING_NUMS,
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int16_t kWindow = 3, kList = 7, kEmpty = 9, kRemain = 17, kBusy = 21, kBuilding = 35, kCost = 11,
                           kVeil = 22, kNew = 15, kRunning = 27;
  // Gauges are in thousandths.
  static constexpr int32_t kGaugeScale = 1000;

  SubFormMissionList();

  String title_;
  bool isListZero_ = true, isMissionMax_ = false;
  int32_t missionRemain_ = 0;
  Array<String> missionIntroList_, missionCostList_;
  Array<bool> isMissionExecuteList_, isNewList_, isGrayOutList_, viewCitizenList_, viewCharacterList_,
      viewOwnerDealList_, viewBuildingList_, viewBuildingNumList_;
  Array<int32_t> missionGaugeList_, missionCostColorList_, citizenHeadImgIdList_, citizenArmImgIdList_,
      citizenBodyImgIdList_, characterImgIdList_, ownerGaugeValueList_, buildingSebIdList_, buildingImgIdList_,
      buildingNumList_;
  std::vector<float> buildingScaleList_;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormMissionListSub : public SubFormMissionList {
 public:
  static constexpr int32_t TOAST_MISSION_MAX = 12;

  SubFormMissionListSub(const MissionTabData& missionTabData, std::vector<Mission*> missionList);

  // The rows of the current tab and all their fields.
  void InitMissionList();
  void UpdatePage() override;
  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  const std::vector<Mission*>& Rows() const { return missionList_; }

 protected:
  // Opens the mission screen above the list.
  virtual void Present(const std::shared_ptr<FormBase>& screen) { Push(screen); }
  // The mission screen has started a mission.
  void OnStarted();

 private:
  std::vector<Mission*> allMissionList_, missionList_;
};

}  // namespace ardel::game
