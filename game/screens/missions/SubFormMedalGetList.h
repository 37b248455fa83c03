// The medal award list: the medals newly become receivable under a banner
// of the five medal ranks (each rank in colour with "+<n>" for its new
// medals, grey without any), their titles marked "獲得!", and the button
// "受け取る" that receives all their rewards at once and closes the list.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Medal;

namespace layout {
extern const Layout kSubFormMedalGetList;
}

class SubFormMedalGetList : public LayoutScreen {
 public:
  enum FIELD : int16_t { MEDAL_NAMES, TOTALS, VIEW_TOTALS };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int32_t kRanks = 5;
  static constexpr int16_t kList = 4, kButton = 9;

  SubFormMedalGetList();

  Array<String> medalNameList_;
  Array<int32_t> totalMedalNumList_ = Array<int32_t>(kRanks);
  Array<bool> viewTotalMedalList_ = Array<bool>(kRanks);

  bool Init() override;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormMedalGetListSub : public SubFormMedalGetList {
 public:
  using Callback = std::function<void()>;
  // `medalList` in the opener's order; without a callback the button only
  // closes.
  SubFormMedalGetListSub(std::vector<Medal*> medalList, Callback callback);

  bool Update() override;
  bool OnClick(KeyID keyId) override;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  const std::vector<Medal*>& Medals() const { return medalList_; }

 private:
  std::vector<Medal*> medalList_;
  Callback callback_;
  bool done_ = false;
};

}  // namespace ardel::game
