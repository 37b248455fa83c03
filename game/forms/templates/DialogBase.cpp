/*
 * Draws the message window with one or two buttons and turns keys into the answer. The selection
 * selectingKeyId_ is changed by OnTouch and by the mouse test in DrawButton, and it decides which
 * button is lit and where the frame and finger stand. Drawing is therefore not passive: it
 * registers the touch areas, updates the hover state and places the selection marks for the
 * current window size.
 */
#include "game/forms/templates/DialogBase.h"

#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/Shape.h"
#include "game/forms/widgets/SoftLabel.h"

namespace ardel::RuDoviRediro {

using surface::GameView;

namespace {
// Anchor bits: 2 centre, 32 middle.
constexpr int32_t ANCHOR_CENTER_MIDDLE = 2 + 32;
}  // namespace

DialogBase::DialogBase(const String& message, DIALOG_TYPE dialogType, std::vector<String> buttonTexts)
    : message_(message), buttonTexts_(std::move(buttonTexts)), dialogType_(dialogType) {
  // The dialog answers this key itself: OnTouch takes SOFT2 as NO and returns before the base sees
  // it.
  IsCloseBySoftKeyModoru = false;
  finger_.FingerPos = RuDoviRediro::Finger::FINGER_POS::LEFT;
}

bool DialogBase::Init() {
  SetSoftLabel(SoftLabel::Text(SoftLabel::SOFT::NONE), SoftLabel::Text(SoftLabel::SOFT::MODORU), String(), String());
  // The frame has no place until DrawButton first sets one for the selected button.
  effectSelect_.SetVisible(false);
  game::SubFormEx::Init();
  return true;
}

bool DialogBase::Update() {
  game::SubFormEx::Update();
  effectSelect_.Update(true);
  finger_.Update();
  return true;
}

// An answering key is consumed here; LEFT, RIGHT and the rest go on to the base handler. The
// single button of an OK dialog is _0, so pressing it leaves YES.
bool DialogBase::OnTouch(KeyID keyId) {
  switch (keyId) {
    case KeyID::_0:
      resultId_ = RESULT_ID::YES;
      return true;
    case KeyID::_1:
    case KeyID::SOFT2:
      resultId_ = RESULT_ID::NO;
      return true;
    case KeyID::SELECT:
      if (selectingKeyId_ == KeyID::_0 || selectingKeyId_ == KeyID::_1) {
        resultId_ = selectingKeyId_ == KeyID::_0 ? RESULT_ID::YES : RESULT_ID::NO;
        return true;
      }
      break;
    case KeyID::LEFT:
    case KeyID::RIGHT:
      // Toggles even in an OK dialog, whose second key has no button.
      selectingKeyId_ = selectingKeyId_ == KeyID::_0 ? KeyID::_1 : KeyID::_0;
      break;
    default:
      break;
  }
  return game::SubFormEx::OnTouch(keyId);
}

// A yes/no dialog given fewer than two texts uses both defaults rather than mixing them. The count
// must match ButtonXs, since Draw indexes both with one counter; both choose by dialogType_.
std::vector<String> DialogBase::ButtonCaptions() const {
  if (dialogType_ == DIALOG_TYPE::YES_NO) {
    if (buttonTexts_.size() >= 2) return {buttonTexts_[0], buttonTexts_[1]};
    return {LT(u"はい"), LT(u"いいえ")};
  }
  if (!buttonTexts_.empty()) return {buttonTexts_[0]};
  return {LT(u"了解")};
}

std::vector<int32_t> DialogBase::ButtonXs() const {
  if (dialogType_ == DIALOG_TYPE::YES_NO) {
    // The space left over is split into three gaps. For a 200 wide window a is 13, so the buttons
    // start at 13 and 106, and the last gap takes the rounding and is 14.
    const int32_t a = (windowW_ - 2 * BUTTON_W) / 3;
    return {a, 2 * a + BUTTON_W};
  }
  return {(windowW_ - BUTTON_W) / 2};
}

void DialogBase::Draw(Graphics& g) {
  // The screen's one window of the dialog's size; its cancel-button
  // margins are the dialog's (no cancel button is shown).
  if (game::SubFormEx::DrawWindow(g, String::Empty(), 0, nullptr, nullptr, 0, 0, 100, std::nullopt, windowW_, windowH_,
                                  0, 0, 15, 15, 5, 15)) {
    auto data = Service<game::GameDataServices>::Get();
    // The contents are laid out from the window's top-left corner.
    g.PushOrigin();
    MyMath::SetOffsetPosCenter(g, windowW_, windowH_);
    ScopeExit popOrigin{[&] { g.PopOrigin(); }};
    DrawWindowTitle(g, LT(u"メッセージ"), windowW_);
    g.PushFont(12);
    // Declared after popOrigin, so the font is popped first and the origin second, also when
    // drawing throws.
    ScopeExit popFont{[&] { g.PopFont(); }};
    g.SetColor(static_cast<int32_t>(0xFF000000u));
    const auto bg = data->GetFormEditorImage(IMG_TEMPLATE_DIALOG_BG);
    if (bg) {
      Shape::DrawNineSlice(g, bg, 12, 30, static_cast<float>(windowW_ - 24), static_cast<float>(windowH_ - 68));
    }
    // The centre of the box above: at 200 by 160 the box is 176 by 92 from (12, 30), and the text
    // is anchored at (100, 76).
    g.DrawString(message_, static_cast<float>((windowW_ - 24) / 2 + 12), static_cast<float>((windowH_ - 68) / 2 + 30),
                 ANCHOR_CENTER_MIDDLE);
    const auto captions = ButtonCaptions();
    const auto xs = ButtonXs();
    bool isHitMouse = false;
    for (size_t i = 0; i < xs.size(); ++i)
      DrawButton(g, captions[i], xs[i], i == 0 ? KeyID::_0 : KeyID::_1, isHitMouse);
    // Forgetting the button once the mouse has left both lets a return to the same button select
    // it again.
    if (!isHitMouse) mouseOverKeyId_ = KeyID::MAX;
    // Drawn after the loop because DrawButton sets their positions, and so that they lie over both
    // buttons.
    effectSelect_.Draw(g);
    finger_.Draw(g);
  }
  g.PushOrigin(0, 0, false);
  game::SubFormEx::Draw(g);
  g.PopOrigin();
}

void DialogBase::DrawButton(Graphics& g, const String& text, int32_t buttonX, KeyID keyId, bool& isHitMouse) {
  const int32_t y = windowH_ - 34;
  // CheckTouch and AddTouch must be given the same id and value, or a pressed button would not
  // light up.
  const int32_t value = static_cast<int32_t>(keyId) | Key::VALUE_KEY;
  const int32_t touchId = static_cast<int32_t>(Key::STATE::KEYCLICK);
  const bool lit = GameView::GetInstance()->CheckTouch(touchId, value) || keyId == selectingKeyId_;
  const auto image = Service<game::GameDataServices>::Get()->GetFormEditorImage(lit ? IMG_TEMPLATE_DIALOG_BUTTON_SELECT
                                                                                    : IMG_TEMPLATE_DIALOG_BUTTON);
  if (image) {
    Shape::DrawNineSlice(g, image, static_cast<float>(buttonX), static_cast<float>(y), BUTTON_W, BUTTON_H);
  }
  g.DrawString(text, static_cast<float>(buttonX + BUTTON_W / 2), static_cast<float>(windowH_ - 21),
               ANCHOR_CENTER_MIDDLE);
  GameView::AddTouch(g, touchId, buttonX, y, BUTTON_W, BUTTON_H, value);
  if (IsEnableMouseOverForEditor && !IsForceDisableMouseOver &&
      MyMath::IsHit(mouseX_, mouseY_, 1, 1, buttonX + g.GetOriginX(), y + g.GetOriginY(), BUTTON_W, BUTTON_H)) {
    // Hover selects only on entering a button, so LEFT and RIGHT can still move the selection away
    // while the mouse rests there.
    if (mouseOverKeyId_ != keyId) mouseOverKeyId_ = selectingKeyId_ = keyId;
    isHitMouse = true;
  }
  // A hover just above already counts here, so frame and finger move in this draw, while the lit
  // picture, chosen earlier, follows in the next.
  if (keyId == selectingKeyId_) {
    effectSelect_.SetVisible(true);
    effectSelect_.SetPos(static_cast<float>(buttonX), static_cast<float>(y), BUTTON_W, BUTTON_H);
    finger_.IsVisible = true;
    finger_.X = buttonX, finger_.Y = windowH_ - 21;
  }
  // Keeps the first picture drawn for the key; while the entry exists, a change between lit and
  // plain does not replace it.
  if (image && imageByKeyId_.find(keyId) == imageByKeyId_.end()) {
    ImageDataByKeyId picture;
    picture.image = image;
    picture.w_ = BUTTON_W, picture.h_ = BUTTON_H;
    picture.swidth_ = image->GetWidth(), picture.sheight_ = image->GetHeight();
    picture.isNineSlice_ = true;
    picture.isInWindow_ = true;
    imageByKeyId_[keyId] = picture;
  }
  // The hook runs with the origin still at the window's corner, so x and y are window coordinates,
  // and what it draws lies under the frame and finger.
  OnDrawButton(g, static_cast<int32_t>(keyId), buttonX, y);
}

}  // namespace ardel::RuDoviRediro
