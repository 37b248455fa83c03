// The town rank screen: the current rank and the conditions of the next
// one with their current values and whether each is met; from the main
// menu it carries the apply button, which raises the rank and opens the
// celebration once every condition is met.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class TownRankCond;

namespace layout {
extern const Layout kSubFormTownRank;
}

class SubFormTownRank : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TOWN_RANK,
    TOWN_RANK_NAME,
    COND_NAMES,
    CURRENT_VALUE_TEXTS,
    IS_COND_OK_LIST,
    IS_POSSIBLE_RANK_UP,
    IS_LIST_ZERO,
    VIEW_LIST,
    VIEW_BTN,
    IS_NOT_POSSIBLE_RANK_UP,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, max = 1, MAX_ID = 2 };
  };
  static constexpr int32_t KEY_APPLY = 1;

  SubFormTownRank();
  bool Init() override;

  int32_t townRank_ = 0;
  String townRankName_ = MyFormBase::LT(u"0");
  Array<String> condNameList_;
  Array<int32_t> condValueList_;
  std::vector<int64_t> currentValueList_;
  // The current values as drawn ("現在　<0>" with the comma-grouped value).
  Array<String> currentValueTextList_;
  Array<bool> isCondOKList_;
  bool isPossibleRankUp_ = false, isListZero_ = false, viewList_ = false, viewBtn_ = false;
  bool isNotPossibleRankUp_ = true;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormTownRankSub : public SubFormTownRank {
 public:
  static constexpr int32_t TOAST_NOT_POSSIBLE_RANK_UP = 29;
  // `viewBtn` shows the apply button when there are conditions.
  explicit SubFormTownRankSub(bool viewBtn);
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormTownRank::OnClick;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  std::vector<std::shared_ptr<TownRankCond>> townRankCondList_;
};

}  // namespace ardel::game
