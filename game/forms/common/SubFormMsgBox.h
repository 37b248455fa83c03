// The message without buttons: a panel centred in the game view; a tap
// anywhere or the select key closes it and calls the callback.
#pragma once

#include <functional>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormMsgBox;
}

class SubFormMsgBox : public LayoutScreen {
 public:
  enum FIELD : int16_t { MSG };
  static constexpr int32_t FORM_EDITOR_MSG_BOX = 28;
  explicit SubFormMsgBox(const String& msg);
  String msg_;

 protected:
  // The root registers the two half-screen tap areas before the panel draws.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormMsgBoxSub : public SubFormMsgBox {
 public:
  using callback = std::function<void()>;
  SubFormMsgBoxSub(const String& msg, callback cb);
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  callback callback_;
};

}  // namespace ardel::game
