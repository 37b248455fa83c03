// The job interview scene: the shop and the resident, the resident's four
// parameters against the shop's work conditions (a coloured box where one
// is met, a blinking "不足ぎみ" where it falls short) and the rate; a short
// interview in the shop's interview room, the result reel, the closing
// part for a pass or a fail, then the opener's callback, the talk that
// follows an interview, and the close. It plays the outcome it is given.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class ChipModel;

namespace layout {
extern const Layout kSubFormCitizenRecruit;
}

class SubFormCitizenRecruit : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t {
    NONE_ID = -1,
    p1 = 0,
    p2 = 1,
    p3 = 2,
    success_s = 3,
    success_e = 4,
    failed_s = 5,
    failed_e = 6,
    MAX_ID = 7
  };
  enum FIELD : int16_t {
    BUILDING_SEB,
    BUILDING_IMG,
    BUILDING_NAME,
    BODY,
    ARM,
    HEAD,
    CITIZEN_NAME,
    COND_OK,
    COND_SHORT,
    PARAM_NAMES,
    PARAMS,
    SUCCESS_RATE,
    PARAM_IDS,
    CITIZEN_SEB,
    SICK_SEB,
    NEW_FRIEND_SEB
  };
  static constexpr int32_t FRAMES = 82;

  SubFormCitizenRecruit();

  int32_t buildingSebId_ = -1, buildingImgId_ = -1;
  String buildingName_;
  int32_t citizenBodyImgId_ = -1, citizenArmImgId_ = -1, citizenHeadImgId_ = -1;
  String citizenName_;
  Array<int32_t> condParamList_ = Array<int32_t>(4);
  Array<bool> isCondOK_ = Array<bool>(4);
  // The negation of isCondOK_, for the blinking tag.
  Array<bool> isCondShort_ = Array<bool>(4);
  Array<String> citizenParamNameList_ = Array<String>(4);
  Array<int32_t> citizenParamList_ = Array<int32_t>(4);
  int32_t successRate_ = 0;
  Array<int32_t> citizenParamIdList_ = Array<int32_t>(4);
  int32_t citizenSebId_ = -1, citizenSickSebId_ = -1, citizenNewFriendSebId_ = -1;
};

class SubFormCitizenRecruitSub : public SubFormCitizenRecruit {
 public:
  enum RET : int32_t { SUCCESS = 0, FAILED = 1 };
  using callback = std::function<void()>;
  static constexpr int32_t TALK_SUCCESS = 16, TALK_FAILED = 17;

  SubFormCitizenRecruitSub(int32_t ret, std::shared_ptr<ChipModel> chipModel, std::shared_ptr<Citizen> citizen,
                           int32_t successRate, callback cb);

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormCitizenRecruit::OnTouch;
  // The ability cells are for show: choosing one closes nothing.
  bool OnSelectedScrollList(int32_t id) override { return SubFormCitizenRecruit::OnSelectedScrollList(id), false; }
  void OnFinish() override;

  // The talk of master event `eventId` spoken by `citizen`: the event's run
  // counted, each talk step of its script pushed over `above` (the form on top).
  static void ExecTalkEvent(int32_t eventId, const std::shared_ptr<Citizen>& citizen, stage::form::FormBase& above);

  callback callback_;
  std::shared_ptr<Citizen> citizen_;
  int32_t ret_ = FAILED;
  bool canNext_ = false;
  int32_t nextFrame_ = 0;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnReelClosed();
};

}  // namespace ardel::game
