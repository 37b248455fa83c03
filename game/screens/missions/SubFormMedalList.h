// The medal list: every medal whose view condition holds, waiting rewards
// first, with its progress toward its target, the receive button "受取" on
// a waiting reward and, once received, the full-colour medal with its
// favourite switch; the completion rate in the title, the chosen medal's
// description on the plate, and "一括受取り" receiving every waiting reward.
// Newly receivable medals are presented first in the award list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Medal;

namespace layout {
extern const Layout kSubFormMedalList;
}

class SubFormMedalList : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    MEDAL_NAMES,
    VALUES,
    MAXES,
    GAUGES,
    REMAINS,
    FRAMES,
    IS_NEW,
    IS_COND_OK,
    IS_COMPLETE,
    IS_FAVORITE,
    RATE,
    VIEW_RECEIVE_BTN,
    INTRO,
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int16_t kList = 5, kReceiveAll = 18, kNew = 17, kHint = 29, kPlate = 27;
  // The gauge's value is in thousandths of the target.
  static constexpr int32_t kGaugeScale = 1000;

  SubFormMedalList();

  Array<String> medalNameList_, medalRemainList_;
  Array<int32_t> valueList_, maxList_, medalGaugeList_, medalFrameList_;
  Array<bool> isNewList_, isCondOKList_, isCompleteList_, isFavoriteList_;
  int32_t rate_ = 0;
  bool viewReceiveBtn_ = false;
  String intro_ = String(u" ");

  bool Init() override;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The bob of "NEW" reads the loop counter of the drawing before.
  int32_t lastLoop_ = 0;
};

class SubFormMedalListSub : public SubFormMedalList {
 public:
  SubFormMedalListSub();

  // The rows, their fields and the medals to present, from the medals as
  // they stand.
  void InitMedalList();
  bool Update() override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnClick(KeyID keyId) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  const std::vector<Medal*>& Medals() const { return medalList_; }

 protected:
  // Opens the award list above this screen.
  virtual void Present(const std::shared_ptr<FormBase>& award) { Push(award); }

 private:
  std::vector<Medal*> medalList_, noticeMedalList_;
  // The rows' descriptions, translated at each build.
  std::vector<String> introList_;
  String blankIntro_ = String(u" ");
  static constexpr size_t kIntroRoom = 256;
  int32_t build_ = 0, introBuild_ = -1, introRow_ = -2;
};

}  // namespace ardel::game
