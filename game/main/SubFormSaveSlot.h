// The slot menu over the save slot list for a used slot: continue (the slot
// loads behind the loading screen, falling back to its backup), start over
// (after one or two questions the new-game setup opens) and delete (after a
// question the slot is emptied and the list told so).
#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormSaveSlot;
}

class SubFormSaveSlot : public LayoutScreen {
 public:
  static constexpr int32_t FORM_EDITOR_SAVE_SLOT = 39;
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { SLOT_IDX_PLUS1, LABEL };

  SubFormSaveSlot();

  int32_t slotIdx_ = 0;
  int32_t slotIdxPlus1_ = 1;
  Array<String> label_;
};

class SubFormSaveSlotSub : public SubFormSaveSlot {
 public:
  using callback = std::function<void(const String& message)>;
  static const Array<String>& LABEL_LIST();

  SubFormSaveSlotSub(int32_t slotIdx, callback cb);

  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  // The new-game setup for `slot`, just above the menu.
  void NewGame(int32_t slot, bool doLoop);
  // Empties the slot: its summary cleared, its record written empty.
  void DeleteGame(int32_t slot);

  callback callback_;

 private:
  // The start-over question; yes opens the new-game setup.
  void AskStartOver(bool doLoop);
};

}  // namespace ardel::game
