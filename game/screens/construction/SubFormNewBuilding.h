// The new-building celebration's layout: a window that opens through its
// own key frames, the building model with its ground hooks and a bobbing
// "NEW", up to six residents appearing one after another with their rising
// bonus icons and numbers, a balloon over the first, and a typing message.
// A tap anywhere presses key 0 once the root's key frames allow it.
#pragma once

#include <array>
#include <memory>
#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormNewBuilding;
}

class SubFormNewBuilding : public LayoutScreen {
 public:
  // The screen's fields, as its rules fill them.
  enum FIELD : int16_t {
    BUILDING_NAME,
    BUILDING_SEB_ID,
    BUILDING_IMG_ID,
    PARAM_NAME,
    PARAM_ICON,
    PARAM_VALUE,
    CITIZEN_HEAD_IMG_ID_LIST,
    CITIZEN_ARM_IMG_ID_LIST,
    CITIZEN_BODY_IMG_ID_LIST,
    VIEW_CITIZEN_LIST,
    CITIZEN_FRAME_LIST,
    CITIZEN_SEB_ID_LIST,
  };
  static constexpr int32_t SLOTS = 6;

  SubFormNewBuilding();

  String buildingName_ = MyFormBase::LT(u"0");
  int32_t buildingSebId_ = 0;
  int32_t buildingImgId_ = 0;
  String paramName_ = MyFormBase::LT(u"0");
  int32_t paramIcon_ = 0;
  int32_t paramValue_ = 0;
  // Six entries each before the first draw.
  Array<int32_t> citizenHeadImgIdList_, citizenArmImgIdList_, citizenBodyImgIdList_;
  Array<bool> viewCitizenList_;
  Array<int32_t> citizenFrameList_, citizenSebIdList_;

 protected:
  // "NEW" bobs two pixels up and down over 40 draws.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

// The new-building celebration's rules: fills the layout from the new
// building type and up to six residents picked at random, steps their
// animation, draws the ground under the building, plays the jingle once and
// closes on a tap or SELECT once the message has finished typing. It changes
// no game state: its opener credits the bonus to every resident.
class ChipModel;
class ChipModelData;

class SubFormNewBuildingSub : public SubFormNewBuilding {
 public:
  explicit SubFormNewBuildingSub(const ChipModel& chipModel);

  // Frames of the first slot's human sprite (the cycle of every counter).
  int32_t GetMotionMaxFrame() const;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormNewBuilding::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  std::array<int32_t, SLOTS> frameList_{};
  bool canBack_ = false;
  int32_t sizeIndex_ = 0;
  const ChipModelData* chipModelData_ = nullptr;
  const ChipModelData* groundModel_ = nullptr;

 protected:
  void OnDrawBackGround(const ModelDrawData& d) override;
  using SubFormNewBuilding::OnDrawBackGround;

 private:
  bool MessageDone();
};

}  // namespace ardel::game
