// The save slot list: the two game slots with the summary the system save
// keeps of each (date, money, town name, town rank, rounds played). A used
// slot opens the slot menu; an empty one the new-game setup, first asking
// whether to carry over a finished town when the device holds one.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormSaveSlotSelect;
}

class SubFormSaveSlotSelect : public LayoutScreen {
 public:
  static constexpr int32_t FORM_EDITOR_SAVE_SLOT_SELECT = 38;
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    SLOT_IDX,
    IS_EMPTY,
    YEAR,
    MONTH,
    HOLIDAY,
    MONEY_TEXT,
    SAVE_NAME,
    TOWN_RANK,
    TOWN_RANK_NAME,
    LOOP_NUM,
    VIEW_LOOP_NUM,
    PAD_ON_LIST,
  };

  SubFormSaveSlotSelect();
  bool Update() override;

  Array<int32_t> slotIdx_;
  Array<bool> isEmpty_;
  Array<int32_t> year_;
  Array<String> month_;
  Array<String> holiday_;
  std::vector<int64_t> money_;
  // The money as shown: grouped in thousands.
  Array<String> moneyText_;
  Array<String> saveName_;
  Array<int32_t> townRank_;
  Array<String> townRankName_;
  Array<int32_t> loopNumList_;
  Array<bool> viewLoopNumList_;
  // The pad's focus is on the list: every row shows its small label.
  bool padOnList_ = false;

 protected:
  // The tiled background covers the whole game view.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormSaveSlotSelectSub : public SubFormSaveSlotSelect {
 public:
  SubFormSaveSlotSelectSub();

  // Every per-slot array read anew from the system save.
  void InitSubFormSaveSlotSelect();
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

 private:
  void PushGameStart(int32_t slot, bool doLoop);
};

}  // namespace ardel::game
