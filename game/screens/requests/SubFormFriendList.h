// The friend list: the window "友達一覧" with a page for every resident who
// wishes to confess (the requesting resident's first), listing the
// resident's confession candidates with the friendship both ways. Choosing
// a candidate opens the confession setup above the list; once the
// confession is played out, the list reports to its opener and closes.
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
class CitizenFriend;

namespace layout {
extern const Layout kSubFormFriendList;
}

class SubFormFriendList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    TITLE,
    CITIZEN_NAME,
    CITIZEN_BODY,
    CITIZEN_TOP,
    CITIZEN_ARM,
    CITIZEN_HEAD,
    CITIZEN_GENERATION,
    CITIZEN_LEVEL,
    NAMES,
    BODIES,
    ARMS,
    HEADS,
    TINTS,
    GENERATIONS,
    LEVELS,
    FRIENDSHIPS,
    GAUGES,
    FRIENDSHIPS_BACK,
    GAUGES_BACK,
    GRAY_OUTS
  };
  static constexpr int32_t SHOWN = 4;
  SubFormFriendList();

  String windowTitle_;
  String citizenName_;
  int32_t citizenBodyImgId_ = -1, citizenTop_ = 0, citizenArmImgId_ = -1, citizenHeadImgId_ = -1;
  int32_t citizenGeneration_ = 0, citizenLevelFrame_ = 0;
  Array<String> citizenNameList_;
  // Per friend; `citizenTintList_` its top and hair (CitizenData::FigureTint).
  Array<int32_t> citizenBodyImgIdList_, citizenArmImgIdList_, citizenHeadImgIdList_, citizenTintList_,
      citizenGenerationList_, citizenLevelFrameList_, friendshipList_, friendshipListFromMyselfToFriend_;
  // The hearts' fill in per cent (the gauges read whole numbers).
  Array<int32_t> heartGaugeList_, heartGaugeListFromMyselfToFriend_;
  Array<bool> isGrayOutList_;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormFriendListSub : public SubFormFriendList {
 public:
  SubFormFriendListSub(Citizen& citizen, std::function<void()> callback);

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  void UpdatePage() override;
  void InitFriendList();

  std::vector<std::shared_ptr<Citizen>> citizenList_;
  std::vector<CitizenFriend*> friendList_;
  std::function<void()> callback_;

 private:
  bool done_ = false;
};

}  // namespace ardel::game
