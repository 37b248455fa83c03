// The confession motion choice: over the scene, the window "かくなるうえは・
// ・・" with the motions the confessor's personality offers, each with the
// confessor performing it, its name and its price in points (shaded when
// the player holds too few). A motion paid for reports its id; backing out
// reports -1; either way the choice closes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class ProposeMotionData;

namespace layout {
extern const Layout kSubFormProposeMotionList;
}

class SubFormProposeMotionList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { MOTION_NAMES, COST_ICON_FRAMES, COST_NUMS, GRAY_OUTS, RATIO_BONUSES, IS_LIST_ZERO };
  static constexpr int16_t HOOK_MOTION = 1;
  SubFormProposeMotionList();

  Array<String> motionNameList_;
  Array<int32_t> costIconFrameList_, costNumList_, ratioBonusList_;
  Array<bool> isGrayOutList_;
  bool isListZero_ = true;
};

class SubFormProposeMotionListSub : public SubFormProposeMotionList {
 public:
  using Callback = std::function<void(int32_t motionId)>;
  SubFormProposeMotionListSub(std::shared_ptr<Citizen> citizen1, std::shared_ptr<Citizen> citizen2, Callback callback);

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormProposeMotionList::OnTouch;
  bool OnSelectedScrollList(int32_t id) override;

  Callback callback_;
  std::shared_ptr<Citizen> citizens_[2];
  std::vector<const ProposeMotionData*> motions_;
  int32_t humanFrame_ = 0;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  void UpdateList();
  void Answer(int32_t id);

 private:
  bool answered_ = false;
};

}  // namespace ardel::game
