// The input of a staying frame: canvas clicks made from touch values, the
// delayed select after a press effect, the back key and soft keys, the
// screen keys, custom keys and list clicks, and the pages.
#include <algorithm>
#include <exception>

#include "framework/app/Canvas.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/MyEffect.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/forms/widgets/SoftLabel.h"

namespace ardel::game {

using RuDoviRediro::Key;
using surface::GameView;

namespace {

// Turns touch values, canvas keys and focus results into key ids and takes them to the screen's
// OnTouch hooks. StateStaySub runs the step: it finishes a delayed select, looks for back, then
// scans the keys. InputKey and InputCustomKey answer at once or, for a key with a press picture,
// start the effect and set waitSelectCounter_; a later step then dispatches the choice. Until then
// keyId_, customKeyId_ and listKeyIds_ hold what was chosen. Page keys go their own way, changing
// pageNum_ and refreshing without a wait.
constexpr int32_t KEY_BACK_MASK = Key::CanvasKeyId(Key::ID::BACK);
// Digit and soft keys are not in the mask, so they do not close the screen through this test.
constexpr int32_t kCloseOnInputMask = KEY_BACK_MASK | Key::CanvasKeyId(Key::ID::LEFT) | Key::CanvasKeyId(Key::ID::UP) |
                                      Key::CanvasKeyId(Key::ID::RIGHT) | Key::CanvasKeyId(Key::ID::DOWN) |
                                      Key::CanvasKeyId(Key::ID::SELECT);

// The canvas's key-repeat interval: a held page key turns again from then on.
constexpr int32_t kPageRepeatFrames = 10;

// The page after and before `page` of `count`, wrapping round; without
// pages the page stays 0.
int32_t NextPage(int32_t page, int32_t count) { return page + 1 >= count ? 0 : page + 1; }
// With 3 pages, page 0 goes to 2. With none, count - 1 is -1, which std::max lifts to 0.
int32_t PreviousPage(int32_t page, int32_t count) { return page - 1 < 0 ? std::max(count - 1, 0) : page - 1; }

// The screen keys in scan order.
constexpr std::array<Key::ID, 25> kScanKeys{
    Key::ID::_0,    Key::ID::_1,    Key::ID::_2,     Key::ID::_3,       Key::ID::_4,    Key::ID::_5,    Key::ID::_6,
    Key::ID::_7,    Key::ID::_8,    Key::ID::_9,     Key::ID::ASTERISK, Key::ID::POUND, Key::ID::LEFT,  Key::ID::UP,
    Key::ID::RIGHT, Key::ID::DOWN,  Key::ID::SELECT, Key::ID::SOFT1,    Key::ID::SOFT2, Key::ID::SOFT3, Key::ID::SOFT4,
    Key::ID::USER1, Key::ID::USER2, Key::ID::USER3,  Key::ID::BACK};

}  // namespace

// The upper 16 bits of `type` tell the kind of value. Each kind is packed into one canvas key
// number with its own mark, which ScanCanvasKeys takes apart again, so the marks here and the
// masks there must change together.
void SubFormEx::SetTouchValue(int32_t type, int32_t value) {
  auto host = surface::ScreenHostServices::Get();
  switch (type & ~0xFFFF) {
    case VALUE_KEY_CUSTOM:
      host->KeyClick(value | 0x20000000);
      return;
    case VALUE_KEY_SCROLL_LIST:
      // The top bit makes the number negative, which is how ScanCanvasKeys knows a list click. It
      // is set unsigned to stay clear of signed overflow.
      host->KeyClick(static_cast<int32_t>(static_cast<uint32_t>(value) | 0x80000000u));
      return;
    case GameView::VALUE_KEY:
      // A key becomes a single bit: id 5 gives 0x20. The mask keeps the shift below 32.
      host->KeyClick(static_cast<int32_t>(1u << (static_cast<uint32_t>(value) & 31u)));
      return;
    default:
      SubForm::SetTouchValue(type, value);
  }
}

bool SubFormEx::OnTouchEvent(stage::surface::TouchEvent& e) {
  using E = stage::surface::TouchEvent;
  if (e.type == E::TYPE_UP || e.type == E::TYPE_LOST)
    isDragging_ = false;
  else if (e.type == E::TYPE_GRID_DRAG)
    isDragging_ = true;
  // The event is always passed on; the drag flag is only noted on the way.
  return SubForm::OnTouchEvent(e);
}

stage::surface::TouchComponentRef SubFormEx::GetTouchComponent(KeyID keyId) const {
  auto view = GameView::GetInstance();
  const int32_t value = GameView::VALUE_KEY | static_cast<int32_t>(keyId);
  // An area that reacts to a click is preferred to one that reacts on entering. The result is null
  // when the key has neither, and the callers test for that.
  if (auto c = view->GetComponent(GameView::ID_KEYCLICK, value)) return c;
  return view->GetComponent(GameView::ID_KEYENTER, value);
}

stage::surface::TouchComponentRef SubFormEx::GetTouchComponent(CUSTOM_KEY_ID keyId) const {
  auto view = GameView::GetInstance();
  const int32_t value = VALUE_KEY_CUSTOM | static_cast<int32_t>(keyId);
  if (auto c = view->GetComponent(GameView::ID_KEYCLICK, value)) return c;
  return view->GetComponent(GameView::ID_KEYENTER, value);
}

// True means that the key has something to animate and a place for it, which makes InputKey wait
// for the effect before it answers. The touched key is recorded either way, and the last list id
// is dropped.
bool SubFormEx::OnClick(KeyID keyId) {
  touchedKeyId_ = keyId;
  touchedScrollListId_ = -1;
  return (sebByKeyId_.count(keyId) != 0 || imageByKeyId_.count(keyId) != 0 || boxByKeyId_.count(keyId) != 0) &&
         GetTouchComponent(keyId) != nullptr;
}

bool SubFormEx::OnClick(CUSTOM_KEY_ID keyId) {
  // Only an entry in imageByCustomKeyId_ brings the wait here, and the touched key and list id are
  // left alone.
  return imageByCustomKeyId_.count(keyId) != 0 && GetTouchComponent(keyId) != nullptr;
}

void SubFormEx::OnPress(KeyID id) {
  // A held page key turns a page in its first frame, then in every frame
  // once the press has lasted the canvas's key-repeat interval.
  if (IsInputPageByFormEditor && (PressCounter == 0 || PressCounter >= kPageRepeatFrames)) InputKeyIdForPage(id);
  // Draw does the counting, so PressCounter is still 0 for the first press. With an interval of
  // 10, a held key turns the page at 0 and then at 10, 11, 12 and on.
  isPressed_ = true;
}

// A key's press effect starts from its picture on this frame's touch
// rectangle; without the rectangle nothing starts.
void SubFormEx::UpdateEffect(KeyID keyId) {
  // The first match wins: a seb hides a picture, and a picture hides a box.
  if (auto seb = sebByKeyId_.find(keyId); seb != sebByKeyId_.end()) {
    UpdateEffectSeb(GetTouchComponent(keyId), seb->second, 100);
    return;
  }
  auto it = imageByKeyId_.find(keyId);
  if (it != imageByKeyId_.end()) {
    auto scale = imageScaleByKeyId_.find(keyId);
    UpdateEffectImage(GetTouchComponent(keyId), it->second, scale == imageScaleByKeyId_.end() ? 100 : scale->second);
    return;
  }
  // A coloured box spreads as a plain picture of its colour and size.
  auto box = boxByKeyId_.find(keyId);
  if (box == boxByKeyId_.end()) return;
  ImageDataByKeyId solid;
  solid.image = box->second.image_;
  solid.marginX_ = box->second.marginX_, solid.marginY_ = box->second.marginY_;
  solid.isInWindow_ = box->second.isInWindow_;
  // A box made with no area has no image. The sizes are then left alone, and UpdateEffectImage
  // stops before it needs them.
  if (solid.image) {
    solid.w_ = solid.swidth_ = solid.image->GetWidth();
    solid.h_ = solid.sheight_ = solid.image->GetHeight();
  }
  UpdateEffectImage(GetTouchComponent(keyId), solid, 100);
}

void SubFormEx::UpdateEffect(CUSTOM_KEY_ID keyId) {
  if (auto seb = sebByCustomKeyId_.find(keyId); seb != sebByCustomKeyId_.end()) {
    UpdateEffectSeb(GetTouchComponent(keyId), seb->second, 100);
    return;
  }
  auto it = imageByCustomKeyId_.find(keyId);
  if (it == imageByCustomKeyId_.end()) return;
  auto scale = imageScaleByCustomKeyId_.find(keyId);
  UpdateEffectImage(GetTouchComponent(keyId), it->second,
                    scale == imageScaleByCustomKeyId_.end() ? 100 : scale->second);
}

void SubFormEx::UpdateEffectImage(const stage::surface::TouchComponentRef& tab, const ImageDataByKeyId& imageData,
                                  int32_t scale) {
  if (!tab) return;
  // Counted as soon as there is a rectangle, even if no image follows.
  ++pressEffects_;
  if (!imageData.image) return;
  MovePaintPosition(*tab, imageData.marginX_, imageData.marginY_, imageData.isInWindow_);
  const int32_t windowScale = GetWindowScale();
  if (!imageData.isNineSlice_) {
    RuDoviRediro::MyEffect::AddButtonEffect(*tab, imageData.image, imageData.u_, imageData.v_, imageData.w_,
                                            imageData.h_, scale, 0, 0, imageData.swidth_, imageData.sheight_);
    return;
  }
  // Nine effects, one per cell, so that the slices spread apart.
  using V = RuDoviRediro::ButtonEffect::EFFECT_VECTOR;
  // The cells are laid out here, so the window's scale has to be worked in: scale 100 in a window
  // at 75 gives 75.
  const int32_t a = scale * windowScale / 100;
  const int32_t cellW = imageData.swidth_ / 3, cellH = imageData.sheight_ / 3;
  const int32_t e = cellW * a / 100, c = a * cellH / 100;
  // The height is halved before scaling, so at 100 percent an odd height loses a pixel: 41 gives
  // 40, while a width of 41 stays 41.
  const int32_t W = a * imageData.w_ / 100, H = ((imageData.h_ / 2) * a) / 50;
  const int32_t d = H - 2 * c;
  // Corners keep their size and the middle takes the rest. A width of 100 with corners of 10 gives
  // starts 0, 10, 90 and widths 10, 80, 10. The drawn size must hold two corners, or the middle
  // turns negative.
  const int32_t xs[3] = {0, e, W - e}, ws[3] = {e, W - 2 * e, e};
  const int32_t ys[3] = {0, c, H - c}, hs[3] = {c, d, c};
  // Index 0 is the left column or top row, so the outer cells move outward while the centre cell
  // stays.
  const V spread[3] = {V::LEFT_OR_UP, V::NONE, V::RIGHT_OR_DOWN};
  for (int32_t i = 0; i < 3; ++i)
    for (int32_t j = 0; j < 3; ++j)
      RuDoviRediro::MyEffect::AddButtonEffect(*tab, imageData.image, imageData.u_ + cellW * i, imageData.v_ + cellH * j,
                                              ws[i], hs[j], scale, xs[i], ys[j], cellW, cellH, spread[i], spread[j]);
}

void SubFormEx::UpdateEffectSeb(const stage::surface::TouchComponentRef& tab, const SebDataByKeyId& sebData,
                                int32_t scale) {
  if (!tab) return;
  ++pressEffects_;
  if (!sebData.seb_) return;
  MovePaintPosition(*tab, sebData.marginX_, sebData.marginY_, sebData.isInWindow_);
  RuDoviRediro::MyEffect::AddButtonEffect(*tab, *sebData.seb_, sebData.frame_, 0, scale, sebData.flipMode_,
                                          sebData.imgId_);
}

// Changes the given component itself, so a second call on the same one would add the margins
// again.
void SubFormEx::MovePaintPosition(stage::surface::TouchComponent& tab, int32_t marginX, int32_t marginY,
                                  bool isInWindow) {
  tab.paintX += marginX;
  tab.paintY += marginY;
  const int32_t windowScale = GetWindowScale();
  if (windowScale != 100 && isInWindow) {
    // The margin is already in the position and shrinks with it: 90 plus a margin of 10 at 80
    // percent gives 80.
    tab.paintX = tab.paintX * windowScale / 100;
    tab.paintY = tab.paintY * windowScale / 100;
  }
}

// A true result ends the step at once, and EndStaySub is then skipped. The order matters: a select
// that was already waiting is finished before new input is looked at.
bool SubFormEx::StateStaySub() {
  auto host = surface::ScreenHostServices::Get();
  isHolded_ = false;
  // SelectBack also answers false when it has only started the press effect; the step then goes on
  // and the counter below does the closing.
  if (IsCloseFormOnInput && host->IsKeyPulse(kCloseOnInputMask) && SelectBack()) return true;
  if (waitSelectCounter_ > 0) {
    // A count of 3 goes to 2, 1 and 0 in the next three steps, and the choice is dispatched in the
    // third.
    --waitSelectCounter_;
    if (waitSelectCounter_ == 0) {
      if (isSubForm_ && keyId_ == KeyID::BACK && OnSelectBack()) isSelectBack_ = true;
      // An accepted back skips SetOnTouch, so the key hooks do not run for it.
      if (isSelectBack_ || SetOnTouch()) return Final(false);
      if (customKeyId_ != CUSTOM_KEY_ID::MAX && OnTouch(customKeyId_)) return Final(false);
    }
  }
  // Back: a soft key captioned "戻る", then the canvas back key.
  if (isSubForm_) {
    // The window's cancel button inputs the back key: it closes the screen
    // as the back soft key does (unless the screen's OnSelectBack refuses).
    if (cancelButtonShown_ && !finalDone_ && host->IsKeyPulse(KEY_BACK_MASK) && SelectBack() && finalDone_) {
      return true;
    }
    const bool modoru = RuDoviRediro::SoftLabelControll::IsPushSoftLabel(RuDoviRediro::SoftLabel::SOFT::MODORU);
    if (modoru && IsCloseBySoftKeyModoru && SelectBack() && finalDone_) return true;
    // Without the flag only the captioned soft key counts as back, and the canvas back key alone
    // does nothing here.
    const bool back = IsEnableBackKeyByAnySoftLabel ? host->IsKeyPulse(KEY_BACK_MASK) : modoru;
    // The controller's button 2 let go in this frame is not a back.
    if (back && !host->JoystickUp(2) && !finalDone_ && InputKey(KeyID::BACK, false, true)) return true;
  }
  if (UpdateKeyPad()) return true;
  // Keys are scanned only from count 9 on, so input during the opening frames is ignored. Modules
  // leave the scan out altogether.
  if (!isModule_ && isTouchEnableByLayoutText_ && loopCounterEx_ > 8) {
    try {
      if (ScanCanvasKeys()) return true;
    } catch (const std::exception& ex) {
      // An exception from a screen's hook costs only the rest of this step, EndStaySub included;
      // the screen stays open.
      stage::util::Log::Info(String::FromUtf8(std::string("key input: ") + ex.what()));
      return false;
    }
  }
  EndStaySub();
  return false;
}

// Reads the packed key number in a fixed order: negative for a list, then the custom key bit, then
// single key bits. The list test must come first, because the bits of a list value could otherwise
// be read as keys.
bool SubFormEx::ScanCanvasKeys() {
  auto host = surface::ScreenHostServices::Get();
  const int32_t s = host->KeyState();
  const int32_t cancel = host->JoystickKeyCancel();
  // With the controller's cancel button in play, or back as the last touched key, a negative state
  // is not taken for a list click.
  if (s < 0 && !host->JoystickDown(cancel) && !host->JoystickUp(cancel) && touchedKeyId_ != KeyID::BACK) {
    touchedKeyId_ = KeyID::MAX;
    // The low 12 bits are the entry: 0x80000005 gives 5.
    touchedScrollListId_ = s & 0xFFF;
    OnHold(touchedScrollListId_);
    if (host->IsKeyRepeat(s)) {
      PlaySeScrollList();
      if (OnSelectedScrollListOrTab(touchedScrollListId_)) return Final(false);
    }
    return false;
  }
  if (s & 0x20000000) {
    // 0x20000003 gives custom key 3.
    const auto n = static_cast<CUSTOM_KEY_ID>(s & 0xFFFFF);
    OnHold(n);
    if (host->IsKeyRepeat(s)) {
      if (InputCustomKey(n, false)) return true;
      if (IsClearCustomKeyBuffer) host->ClearKeyBuffer();
    }
    return false;
  }
  // At most one ordinary key is input per step: the first one in scan order that repeats ends the
  // loop. Page keys and keys met during a wait do not end it.
  for (KeyID key : kScanKeys) {
    const int32_t m = Key::CanvasKeyId(key);
    if (key == KeyID::BACK) continue;  // back is handled by the back step
    if (host->IsKeyHeld(m)) OnHold(key);
    if (!host->IsKeyRepeat(m)) continue;
    // This may itself input the focused key and start a wait. The test of waitSelectCounter_ below
    // then keeps the same press from being input twice.
    SetKeyFocus(key);
    keyFocus_->OnKeyRepeat(key);
    // Page keys turn the page on every repeat while held.
    if (key == keyIdPageLeft_ || key == keyIdPageRight_) {
      if (IsInputPageByFormEditor)
        OnPress(key);
      else
        InputKeyIdForPage(key);
      continue;
    }
    if (waitSelectCounter_ > 0) continue;
    const auto& focused = keyFocus_->RectFocus();
    const bool r = InputKey(key, focused && focused->isHiddenKeyFocusAfterSelect_, true);
    HoldCounter = isHolded_ ? HoldCounter + 1 : 0;
    return r;
  }
  return false;
}

// True means that the screen has closed. False covers a refused key, an answer that changes
// nothing and a select that is still waiting.
bool SubFormEx::InputKey(KeyID keyId, bool isHideAfterSelect, bool isPlaySe) {
  if (!isTouchEnableByLayoutText_) return false;
  keyId_ = keyId;
  // Keys gather here until SetOnTouch empties the list, so a key input during a wait is dispatched
  // together with the earlier one.
  listKeyIds_.push_back(keyId);
  // Only one kind of choice may be pending, or the delayed dispatch would run the custom key as
  // well.
  customKeyId_ = CUSTOM_KEY_ID::MAX;
  OnTouchTextInput(keyId);
  // Ties the focus to the key just used by making its rectangle the first one to be focused.
  if (auto uid = uidByKeyId_.find(keyId); uid != uidByKeyId_.end()) keyFocus_->firstFocusUid_ = uid->second;
  // Direction keys neither sound nor hide the focus; soft keys do not sound.
  if (!Key::IsDirection(keyId)) {
    if (!Key::IsSoft(keyId) && isPlaySe) PlaySe(keyId);
    if (keyId != KeyID::SELECT && isHideAfterSelect) keyFocus_->isVisible_ = false;
  }
  if (std::find(listDisableTouchKeyIds_.begin(), listDisableTouchKeyIds_.end(), keyId) !=
          listDisableTouchKeyIds_.end() &&
      !OnClickForDisable(keyId)) {
    // OnClickForDisable can let a disabled key through by answering true. Otherwise the whole list
    // is dropped, with any keys gathered before this one.
    listKeyIds_.clear();
    return false;
  }
  if (OnClick(keyId)) {
    UpdateEffect(keyId);
    waitSelectCounter_ = WAIT_SELECT_FRAME;
    return false;
  }
  // A hook may close the screen by itself. Comparing the state before and after catches that, so
  // that Final is not called a second time.
  const bool closed = finalDone_;
  const bool close = SetOnTouch();
  if (!closed && finalDone_) return true;
  return close ? Final(false) : false;
}

bool SubFormEx::InputCustomKey(CUSTOM_KEY_ID keyId, bool isHideAfterSelect) {
  if (!isTouchEnableByLayoutText_) return false;
  customKeyId_ = keyId;
  // Clears the ordinary key, so that a BACK from earlier is not taken up when the wait ends.
  keyId_ = KeyID::MAX;
  if (isHideAfterSelect) keyFocus_->isVisible_ = false;
  PlaySe(keyId);
  if (std::find(listDisableTouchCustomKeyIds_.begin(), listDisableTouchCustomKeyIds_.end(), keyId) !=
          listDisableTouchCustomKeyIds_.end() &&
      !OnClickForDisable(keyId)) {
    listKeyIds_.clear();
    return false;
  }
  if (OnClick(keyId)) {
    UpdateEffect(keyId);
    waitSelectCounter_ = WAIT_SELECT_FRAME;
    return false;
  }
  // Custom keys go straight to their own hook and do not pass through SetOnTouch.
  return OnTouch(keyId) ? Final(false) : false;
}

// The return value tells whether the focus step used up the input. `result` is written only in
// that case, so the caller must not read it after false.
bool SubFormEx::StateStayKeyFocus(bool& result) {
  RuDoviRediro::KeyFocus::Result r;
  r.isExistFocusRect = isExistForcusRect_;
  auto run = keyFocus_->Update(r, isChangePageByKeyFocusOut_);
  isExistForcusRect_ = r.isExistFocusRect;
  const auto& focused = keyFocus_->RectFocus();
  if (r.isChangedScrollListSelect && focused && focused->scrollList_) {
    const int32_t id = focused->scrollList_->GetSelectId(true);
    // This hook always hears of the new selection; only the next one can close the screen.
    OnSelectedScrollListForDisable(id);
    if (PreOnSelectedScrollList(id)) {
      Final(false);
      result = true;
      return true;
    }
  }
  if (r.resultClick == RuDoviRediro::ScrollListResult::CHANGE_SELECT && r.selectScrollListId != -1)
    PreOnChangeSelectScrollList(r.selectScrollListId);
  // The focus has run past the edge: left goes a page back and right a page on. The key is then
  // cleared so that the same move does not turn another page.
  if (r.isLooped) {
    if (keyFocus_->keyId_ == KeyID::LEFT)
      MinusPage();
    else if (keyFocus_->keyId_ == KeyID::RIGHT)
      PlusPage();
    keyFocus_->keyId_ = KeyID::MAX;
  }
  if (!run) return false;
  // The step ends with the input's answer (true: it closed the screen).
  if (run->keyId_ != KeyID::MAX) {
    OnPress(run->keyId_);
    result = InputKey(run->keyId_, run->isHiddenKeyFocusAfterSelect_, true);
    return true;
  }
  if (run->CustomKeyId() != CUSTOM_KEY_ID::MAX) {
    OnPress(run->CustomKeyId());
    result = InputCustomKey(run->CustomKeyId(), run->isHiddenKeyFocusAfterSelect_);
    return true;
  }
  return false;
}

bool SubFormEx::SetKeyFocus(KeyID keyId) {
  // The focus stands still while a select is waiting or a special input holds the keys.
  if (waitSelectCounter_ > 0 || SpecialInputUid != -1) return false;
  auto& focus = *keyFocus_;
  if (keyId == KeyID::SELECT || !focus.isEnterOnly_) {
    auto rect = focus.OnTouch(keyId, false);
    if (!rect) return false;
    // A rectangle with both ids is input as its custom key.
    if (rect->CustomKeyId() != CUSTOM_KEY_ID::MAX)
      return InputCustomKey(rect->CustomKeyId(), rect->isHiddenKeyFocusAfterSelect_);
    if (rect->keyId_ != KeyID::MAX) return InputKey(rect->keyId_, rect->isHiddenKeyFocusAfterSelect_, true);
    return false;
  }
  // Enter-only: left and right turn the page, refreshed whether or not it moved.
  if (keyId == KeyID::LEFT || keyId == KeyID::RIGHT) {
    pageNum_ = keyId == KeyID::LEFT ? PreviousPage(pageNum_, maxPage_) : NextPage(pageNum_, maxPage_);
    RefreshPage();
  }
  return false;
}

bool SubFormEx::SetOnTouch() {
  bool result = false;
  // The list may be added to by the hooks; each key of this dispatch once.
  const std::vector<KeyID> keys = listKeyIds_;
  for (KeyID k : keys) {
    if (k == KeyID::MAX) continue;
    // Without a focus rectangle, select acts as the right soft key once
    // the buttons have opened, when that key shows a caption (the canvas
    // shows the top form's).
    // (A right soft key "戻る" that closes the screen closes it so.)
    if (k == KeyID::SELECT && !isExistForcusRect_ && loopCounterEx_ > 8 &&
        !surface::ScreenHostServices::Get()->ShownSoftLabel(1).IsNullOrEmpty()) {
      // softId2_ replaces the default caption, and MAX means that nothing has replaced it.
      const SOFT right = softId2_ == SOFT::MAX ? defaultSoftId2_ : softId2_;
      if (right == SOFT::MODORU && IsCloseBySoftKeyModoru) {
        result = SelectBack() || result;
        continue;
      }
      // If the soft key's hook answers false, select goes on below as an ordinary key.
      if (OnTouch(KeyID::SOFT2)) {
        result = true;
        continue;
      }
    }
    // Direction keys and select mostly serve the focus, so OnTouch gets them only when the screen
    // has asked for it.
    if ((Key::IsDirection(k) || k == KeyID::SELECT) && !isIncludeKeyInputOnTouch_) continue;
    if (keyId_ == KeyID::SOFT2) {
      if (defaultSoftId2_ != SOFT::NONE) {
        if (defaultSoftId2_ == SOFT::MODORU && softId2_ == SOFT::MODORU && IsCloseBySoftKeyModoru)
          result = SelectBack();
      } else if (softId2_ == SOFT::NONE) {
        continue;
      }
    } else if (keyId_ == KeyID::SOFT1 && defaultSoftId1_ == SOFT::NONE && softId1_ == SOFT::NONE) {
      continue;
    }
    // The hook stands on the left of the || so that it runs for each key even after an earlier one
    // has answered true.
    result = OnTouch(k) || result;
  }
  keyId_ = KeyID::MAX;
  // This also drops keys that the hooks added during the loop.
  listKeyIds_.clear();
  return result;
}

// There are three outcomes: refused (false), accepted but waiting for the effect (false, with
// isSelectBack_ set), or closed through Final. Callers that need to tell them apart look at
// finalDone_.
bool SubFormEx::SelectBack() {
  if (!OnSelectBack()) return false;
  PlaySe(KeyID::BACK);
  isSelectBack_ = true;
  keyFocus_->isVisible_ = false;
  if (imageByKeyId_.count(KeyID::SOFT2) && GetTouchComponent(KeyID::SOFT2)) {
    UpdateEffect(KeyID::SOFT2);
    // When the count runs out, StateStaySub finds isSelectBack_ set and closes the screen.
    waitSelectCounter_ = WAIT_SELECT_FRAME;
    return false;
  }
  OnEndEvent();
  return Final(false);
}

void SubFormEx::RefreshPage() {
  // A count of 5 lies below the limit of the key scan, so scanned input pauses briefly after a
  // page turn.
  if (IsAutoResetLoopCounterExByUpdatePage) loopCounterEx_ = 5;
  // The page is updated first, so that the hook finds the new page in place.
  UpdatePage();
  OnChangedPage(pageNum_);
}

void SubFormEx::PlusPage() {
  const int32_t before = pageNum_;
  pageNum_ = NextPage(pageNum_, maxPage_);
  // With one page or none the number cannot change, and nothing is refreshed.
  if (pageNum_ == before) return;
  keyFocus_->keyId_ = KeyID::MAX;
  RefreshPage();
}

void SubFormEx::MinusPage() {
  const int32_t before = pageNum_;
  pageNum_ = PreviousPage(pageNum_, maxPage_);
  if (pageNum_ == before) return;
  // The direction that brought the focus here must not act again on the new page.
  keyFocus_->keyId_ = KeyID::MAX;
  RefreshPage();
}

// Unlike PlusPage and MinusPage, this gives the effect, the sound and the refresh even when the
// page number stays the same, as with a single page.
bool SubFormEx::InputKeyIdForPage(KeyID keyId) {
  if (keyId == KeyID::MAX) return false;
  if (keyId == keyIdPageLeft_)
    pageNum_ = PreviousPage(pageNum_, maxPage_);
  else if (keyId == keyIdPageRight_)
    pageNum_ = NextPage(pageNum_, maxPage_);
  else
    return false;
  // Runs before the refresh, while the arrow's touch rectangle is still that of the old page.
  UpdateEffect(keyId);
  PlaySe(keyId);
  // Called for what it records; its answer is ignored, so a page turn never waits for the press
  // effect.
  OnClick(keyId);
  RefreshPage();
  return true;
}

}  // namespace ardel::game
