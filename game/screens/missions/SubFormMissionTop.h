// The town hall: one cell per mission tab (its icon, its name, how many
// missions are on offer in it, NEW while one of them is unseen), the
// residents counted by gender, the town-hall character and the remark
// whether another mission can start. A tab with missions replaces the
// town hall with that tab's mission list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Mission;

namespace layout {
extern const Layout kSubFormMissionTop;
}

class SubFormMissionTop : public LayoutScreen {
 public:
  enum FIELD : int16_t { TAB_NAMES, NUMS, ICONS, IS_ZERO, IS_MISSION_MAX, MAN_NUM, WOMAN_NUM, IS_NEW };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int16_t kWindow = 3, kList = 4, kBusy = 12, kReady = 5, kResidents = 13, kNew = 24, kCellPlate = 19;

  SubFormMissionTop();

  Array<String> missionTabNameList_;
  Array<int32_t> missionNumList_, missionTabIconList_;
  Array<bool> isMissionNumZeroList_, isNewList_;
  bool isMissionMax_ = false;
  int32_t citizenManNum_ = 0, citizenWomanNum_ = 0;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The bob of "NEW" reads the loop counter of the drawing before.
  int32_t lastLoop_ = 0;
};

class SubFormMissionTopSub : public SubFormMissionTop {
 public:
  static constexpr int32_t TOAST_NO_MISSION = 31;

  SubFormMissionTopSub();

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  const std::vector<Mission*>& Missions() const { return missionList_; }

 protected:
  // Puts the tab's mission list above the town hall, which then closes.
  virtual void Present(const std::shared_ptr<FormBase>& list) { Push(list); }

 private:
  std::vector<Mission*> missionList_;
};

}  // namespace ardel::game
