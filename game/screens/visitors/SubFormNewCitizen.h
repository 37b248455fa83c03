// The new resident announcement: over a curtain, the picture with the
// newcomer in its waiting motion under a balloon with its number in the
// town, up to ten other residents around it in their happy motion, the
// caption "新しい住民が増えました" (or "巣立った子供が戻ってきました" for a
// child of the town coming back), the name and sex, and the buttons
// "名前を付ける" and "OK" (a tap anywhere is OK). SubFormNewCitizenSub fills
// it from the newcomer and the town, and runs its opener's callback when
// the player closes it.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormNewCitizen;
}

class SubFormNewCitizen : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    NEW_HEAD,
    NEW_BODY,
    NEW_TOP,
    NEW_ARM,
    NEW_NAME,
    NEW_GENDER,
    TOTAL,
    VIEW_LIST,
    HEAD_LIST,
    ARM_LIST,
    BODY_LIST,
    TOP_LIST,
    FRAME_LIST,
    SEB_LIST,
    NEW_SEB,
    IS_FIRST_GENERATION,
  };
  static constexpr KeyID KEY_RENAME = KeyID::_1;
  static constexpr int32_t kCrowd = 10;

  SubFormNewCitizen();

  int32_t newCitizenHeadImgId_ = 0, newCitizenBodyImgId_ = 0, newCitizenTop_ = 0, newCitizenArmImgId_ = 0;
  String newCitizenName_ = MyFormBase::LT(u"0"), newCitizenGender_ = MyFormBase::LT(u"0");
  int32_t totalCitizenNum_ = 0;
  Array<bool> viewCitizenList_ = Array<bool>(kCrowd);
  Array<int32_t> citizenHeadImgIdList_ = Array<int32_t>(kCrowd), citizenArmImgIdList_ = Array<int32_t>(kCrowd),
                 citizenBodyImgIdList_ = Array<int32_t>(kCrowd), citizenTopList_ = Array<int32_t>(kCrowd),
                 citizenFrameList_ = Array<int32_t>(kCrowd), citizenSebIdList_ = Array<int32_t>(kCrowd);
  int32_t newCitizenSebId_ = 0;
  bool isFirstGeneration_ = false;
  // The sprite whose frame count drives the crowd's counters.
  int32_t sebId10_ = 88;
};

class SubFormNewCitizenSub : public SubFormNewCitizen {
 public:
  using callback = std::function<void()>;

  SubFormNewCitizenSub(std::shared_ptr<Citizen> newCitizen, callback cb);

  bool Init() override;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormNewCitizen::OnClick;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormNewCitizen::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormNewCitizen::OnSelectedScrollList(id), false; }

  // The frame count of the crowd's animation.
  int32_t GetMotionMaxFrame() const;
  // Shows the newcomer's current name.
  void InitNewCitizen();
  const std::shared_ptr<Citizen>& NewCitizen() const { return newCitizen_; }

 private:
  callback callback_;
  std::shared_ptr<Citizen> newCitizen_;
  Array<int32_t> frameList_ = Array<int32_t>(kCrowd);
  bool closed_ = false;
};

// Registers "SubFormNewCitizenSub", the announcement of the resident whose
// id is the request's text (nothing opens for an unknown id); the request's
// notice runs as the player closes it.
void RegisterNewCitizenScreens();

}  // namespace ardel::game
