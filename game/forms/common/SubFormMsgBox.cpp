/*
 * Shows a message panel that a tap or key closes. The constructor binds the text to the field the
 * layout's text row reads; while touch is enabled the root covers the game view with tap areas
 * that send KeyID::_0 as a key click, and the click handler runs the callback, if there is one,
 * before it pops the screen.
 */
#include "game/forms/common/SubFormMsgBox.h"

#include <utility>

#include "game/forms/layout/Res.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Sound.h"

namespace ardel::game {

using surface::GameView;

SubFormMsgBox::SubFormMsgBox(const String& msg) : LayoutScreen(layout::kSubFormMsgBox, SOFT::NONE), msg_(msg) {
  using Self = SubFormMsgBox;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MSG, &Self::msg_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormMsgBox::OnDrawData(Graphics& g, ElementState& e) {
  // The other rows are passed over, so the areas are registered with the root and not again for
  // the panel and its text.
  if (e.def->kind != layout::KIND::ROOT || !isTouchEnableEx_) return;
  auto view = GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  const int32_t value = GameView::VALUE_KEY | static_cast<int32_t>(KeyID::_0);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, w, h / 2, value);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, h / 2, w, h / 2, value);
}

SubFormMsgBoxSub::SubFormMsgBoxSub(const String& msg, callback cb) : SubFormMsgBox(msg), callback_(std::move(cb)) {}

bool SubFormMsgBoxSub::OnClick(KeyID keyId) {
  if (keyId_ == KeyID::_0 || keyId_ == KeyID::SELECT) {
    if (callback_) callback_();
    RuDoviRediro::Sound::PlaySe(game::Res::RES_SND::SE_CLOSE);
    return Pop(false);
  }
  return SubFormEx::OnClick(keyId);
}

}  // namespace ardel::game
