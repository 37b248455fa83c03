// The count picker: a small pop-up over its opener asking how many of one
// item to sell or to use. It shows the item's icon, name and count held,
// the count between two arrows (held, they repeat) and "決定". Selling
// counts from 0 and reports the count however it closes; using counts
// from 1, "決定" reports and "戻る" backs out without a report. The picker
// changes nothing itself: the opener's callback does.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Item;

namespace layout {
extern const Layout kSubFormPurchaseItemSelect;
}

class SubFormPurchaseItemSelect : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, Purchase = 0, Use = 1, MAX_ID = 2 };
  enum FIELD : int16_t { ICON, NAME, HAVE_NUM, SELECT_NUM, IS_MAX };
  static constexpr int32_t CONTROL_UID = 5, PURCHASE_BUTTON_UID = 9, USE_BUTTON_UID = 13, MAX_UID = 16;
  // The control's hook and the key its focus rectangle carries (select on
  // the control moves the focus down to the button).
  static constexpr int16_t HOOK_CONTROL = 0;
  static constexpr KeyID CONTROL_KEY = KeyID::_5;
  SubFormPurchaseItemSelect();

  bool Init() override;
  void Draw(Graphics& g) override;
  bool OnClick(KeyID keyId) override;
  using LayoutScreen::OnClick;
  void OnChangedKeyFocus(const KeyFocusRect& rect) override { (void)rect; }

  // One frame of the control's input: minus or plus held (minus first).
  void InputCount(bool minus, bool plus);
  // The count changed by a step.
  virtual void OnChangedValue0(int32_t value) { (void)value; }

  int32_t itemIconFrame_ = 0;
  String itemName_;
  int32_t itemHaveNum_ = 0;
  int32_t selectNum_ = 0;
  int32_t minNum_ = 0;
  int32_t selectMax_ = 0;
  bool isMax_ = false;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  // The control has the key focus.
  bool ControlFocused() const;

 private:
  int32_t holdCounter_ = 0;
};

class SubFormPurchaseItemSelectSub : public SubFormPurchaseItemSelect {
 public:
  enum class Mode : int32_t { Purchase = 0, Use = 1 };
  using callback = std::function<void(int32_t value)>;

  SubFormPurchaseItemSelectSub(const std::shared_ptr<Item>& item, int32_t selectNum, int32_t selectMax, Mode mode,
                               callback cb);

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormPurchaseItemSelect::OnTouch;
  bool OnSelectedScrollList(int32_t id) override { return (void)id, false; }
  void OnChangedValue0(int32_t value) override;

  Mode mode_ = Mode::Purchase;
  callback callback_;
  int32_t selectedNum_ = 0;

 private:
  bool reported_ = false;
  // Reports (at most once) and closes.
  void Close(bool report);
};

}  // namespace ardel::game
