// The found items ("受け取り画面"): every item found in the town by its
// facilities and nature and not yet collected, one row each with its icon,
// name, count and where it was found. A tap anywhere or the right soft key
// collects them all into the items held and closes the screen; there is no
// leaving without collecting.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Treasure;

namespace layout {
extern const Layout kSubFormReceive;
}

class SubFormReceive : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { NAMES, NUMS, ICONS, LOCATIONS };
  static constexpr int32_t LIST_UID = 5, SHOWN = 8;
  SubFormReceive();

  Array<String> itemNameList_, locationNameList_;
  Array<int32_t> itemNumList_, itemIconFrameList_;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormReceiveSub : public SubFormReceive {
 public:
  SubFormReceiveSub();

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormReceive::OnTouch;
  bool OnSelectedScrollList(int32_t id) override;
  void OnChangedKeyFocus(const KeyFocusRect& rect) override { (void)rect; }

  // Every record's count added to its item, the records gone.
  void Collect();

  std::vector<std::shared_ptr<Treasure>>& treasureList_;
  bool collected_ = false;  // collected once; the screen is closing
};

}  // namespace ardel::game
