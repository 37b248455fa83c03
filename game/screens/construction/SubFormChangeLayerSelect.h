// The land-height choice: a small window above the build menu with three
// buttons (raise, lower, reset) that reports the pressed one to its opener
// as a land-height mode and closes; back closes it without a report.
#pragma once

#include <functional>

#include "game/forms/layout/LayoutScreen.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormChangeLayerSelect;
}

// The fields class: its table, the press pictures of its three buttons
// and the message's text layout.
class SubFormChangeLayerSelect : public LayoutScreen {
 public:
  SubFormChangeLayerSelect();
  bool Init() override;
};

class SubFormChangeLayerSelectSub : public SubFormChangeLayerSelect {
 public:
  using CHANGE_LAYER_MODE = GameForm::CHANGE_LAYER_MODE;
  using callback = std::function<void(CHANGE_LAYER_MODE mode)>;
  explicit SubFormChangeLayerSelectSub(callback cb) : callback_(std::move(cb)) {}

  // Raise, lower and reset report their mode, then the screen closes.
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  callback callback_;
};

}  // namespace ardel::game
