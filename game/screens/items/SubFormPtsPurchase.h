// The point sale ("ポイントの売却"): for each of the four point kinds the
// points held, the price of one point and a value setter choosing how many
// to sell (0 to the points held; held arrows repeat); the total, and
// "売却する", which takes all the chosen points and pays the total at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Point;

namespace layout {
extern const Layout kSubFormPtsPurchase;
}

class SubFormPtsPurchase : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { HAVE_NUMS, PRICES, TOTAL, VALUES };
  static constexpr int32_t KINDS = 4, SELL_UID = 140;
  static constexpr int32_t SETTER_UIDS[KINDS] = {141, 143, 145, 147};
  static constexpr KeyID KEY_SELL = KeyID::_1, KEY_SETTER = KeyID::_0;
  SubFormPtsPurchase();

  bool OnClick(KeyID keyId) override;
  using LayoutScreen::OnClick;

  // One update of setter `t`'s input: down or up held (down first).
  void InputSetter(int32_t t, bool down, bool up);
  // A setter's value changed by a step.
  virtual void OnChangedValue(int32_t t, int32_t value) { (void)t, (void)value; }
  // The setter holding the key focus (-1: none).
  int32_t FocusedSetter() const;

  Array<int32_t> ptsHaveNumList_ = Array<int32_t>(KINDS), priceList_ = Array<int32_t>(KINDS);
  int32_t totalPtsPrice_ = 0;
  // The setters' values (value141_, value143_, value145_, value147_) and
  // their repeat counters.
  Array<int32_t> values_ = Array<int32_t>(KINDS);
  int32_t counters_[KINDS] = {0, 0, 0, 0};

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

class SubFormPtsPurchaseSub : public SubFormPtsPurchase {
 public:
  // Our toast row 20 says a value cannot go lower: the sale says "売却しました".
  static constexpr int32_t TOAST_SOLD = 27;
  SubFormPtsPurchaseSub();

  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormPtsPurchase::OnClick;
  bool OnSelectedScrollList(int32_t id) override { return (void)id, false; }
  void OnChangedKeyFocus(const KeyFocusRect& rect) override { (void)rect; }
  void OnChangedValue(int32_t t, int32_t value) override;

  void InitPtsPurchase();
  void UpdatePoint(int32_t id, int32_t value);
  // The total in 64 bits (money is 64-bit), shown within the int range.
  int64_t GetTotalPrice() const;

  std::vector<std::shared_ptr<Point>> pointList_;
  Array<int32_t> ptsSelectedNumList_ = Array<int32_t>(KINDS);
};

}  // namespace ardel::game
