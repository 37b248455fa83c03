// The mission screen: one mission of a tab in full (its name, its
// introduction typed out, the person or building it concerns, its cost in
// red when it cannot be paid) and the button "実施する", which pays the
// cost, starts the mission, tells the opener and closes. The page arrows
// and the left and right keys leaf through the tab's missions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Mission;
class ChipModelData;

namespace layout {
extern const Layout kSubFormMission;
}

class SubFormMission : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TITLE,
    MISSION_NAME,
    MISSION_COST,
    MISSION_COST_COLOR,
    MISSION_INTRO,
    VIEW_CITIZEN,
    CITIZEN_HEAD,
    CITIZEN_ARM,
    CITIZEN_BODY,
    VIEW_CHARACTER,
    CHARACTER_IMG,
    VIEW_BUILDING,
    BUILDING_SEB,
    BUILDING_IMG,
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int16_t kWindow = 3, kIntro = 10, kButton = 14, kCost = 8, kName = 5, kCitizen = 20, kCharacter = 13,
                           kBuilding = 22;

  SubFormMission();
  bool Init() override;

  String title_, missionName_, missionCost_, missionIntro_;
  int32_t missionCostColor_ = 0;
  bool viewCitizen_ = false, viewCharacter_ = false, viewBuilding_ = false;
  int32_t citizenHeadImgId_ = -1, citizenArmImgId_ = -1, citizenBodyImgId_ = -1, characterImgId_ = -1;
  int32_t buildingSebId_ = -1, buildingImgId_ = -1;
  float buildingScale_ = 1;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormMissionSub : public SubFormMission {
 public:
  using callback = std::function<void()>;
  static constexpr int32_t TOAST_NO_MONEY = 2, TOAST_INVITE_RUNNING = 15;

  SubFormMissionSub(std::vector<Mission*> missionList, Mission* mission, callback cb);

  // The fields for the mission of the current page.
  void InitMission();
  void UpdatePage() override;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  Mission* Shown() const;

 protected:
  void OnDrawBackGround(const ModelDrawData& d) override;

 private:
  // Starts the mission shown when the rules allow it.
  void Execute();

  std::vector<Mission*> missionList_;
  callback callback_;
  const ChipModelData* modelData_ = nullptr;
  const ChipModelData* groundModel_ = nullptr;
  bool started_ = false;
};

}  // namespace ardel::game
