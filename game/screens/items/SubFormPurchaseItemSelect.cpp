// The count picker: its fields bound, the count control (arrows, the
// strip while it has the focus, its touch areas and focus place), the
// stepping with its hold repeat, and the closing by mode.
#include "game/screens/items/SubFormPurchaseItemSelect.h"

#include <utility>

#include "game/data/EventTables.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"

namespace ardel::game {

using surface::GameView;

namespace {
// The control's touch areas: minus on its left, plus on its right.
constexpr int32_t kAreaWidth = 50, kPlusX = 68;
constexpr int32_t kStripColor = static_cast<int32_t>(0xFFFFD179u);
}  // namespace

SubFormPurchaseItemSelect::SubFormPurchaseItemSelect()
    : LayoutScreen(layout::kSubFormPurchaseItemSelect, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormPurchaseItemSelect;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {ICON, &Self::itemIconFrame_},
      {NAME, &Self::itemName_},
      {HAVE_NUM, &Self::itemHaveNum_},
      {SELECT_NUM, &Self::selectNum_},
      {IS_MAX, &Self::isMax_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // Drawn from the first frame on (a screen usually hides its first two).
  loopCounterEx_ = START_PRODCTION_TIME + 2;
}

bool SubFormPurchaseItemSelect::Init() { return LayoutScreen::Init(); }

void SubFormPurchaseItemSelect::Draw(Graphics& g) { LayoutScreen::Draw(g); }

bool SubFormPurchaseItemSelect::ControlFocused() const {
  return keyFocus_ && keyFocus_->isVisible_ && keyFocus_->GetFocusUId() == CONTROL_UID;
}

bool SubFormPurchaseItemSelect::OnClick(KeyID keyId) {
  // Select on the control: the focus goes down to the button shown.
  if (keyId == CONTROL_KEY && ControlFocused()) {
    keyFocus_->ResetFocus(GetTimeLineEventId() == Use ? USE_BUTTON_UID : PURCHASE_BUTTON_UID, true, false, false);
    return true;
  }
  return LayoutScreen::OnClick(keyId);
}

void SubFormPurchaseItemSelect::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != HOOK_CONTROL) return;
  const bool focused = ControlFocused();
  const auto image = GameDataServices::Get()->GetFormEditorImage(Res::RESFORMEDITOR_IMG::ARW_BASE);
  const int32_t w = e.drawn.width, h = e.drawn.height;
  const int32_t half = image ? image->GetWidth() / 2 : 0, ih = image ? image->GetHeight() : 0;
  if (focused) {
    g.SetColor(kStripColor);
    g.FillRect(e.x + half, e.y, w - 2 * half, h);
  }
  if (image) {
    // Focused, both arrows step one pixel inwards 6 frames of every 12.
    const int32_t in = focused ? (loopCounterEx_ / 6) % 2 : 0;
    const float y = static_cast<float>(e.y + (h - ih) / 2);
    g.DrawImage(image, static_cast<float>(e.x + in), y, 0, 0, static_cast<float>(half), static_cast<float>(ih));
    g.DrawImage(image, static_cast<float>(e.x + w - half - in), y, static_cast<float>(half), 0,
                static_cast<float>(half), static_cast<float>(ih));
  }
  if (!isTouchEnableEx_) return;
  GameView::AddTouch(g, GameView::ID_KEYPRESS, e.x, e.y, kAreaWidth, h, GameView::VALUE_MINUS);
  GameView::AddTouch(g, GameView::ID_KEYPRESS, e.x + kPlusX, e.y, kAreaWidth, h, GameView::VALUE_PLUS);
  RuDoviRediro::KeyFocusRect rect(static_cast<float>(e.x + g.GetOriginX()), static_cast<float>(e.y + g.GetOriginY()), w,
                                  h, CONTROL_UID, CONTROL_KEY);
  // Left and right step the count; they do not move the focus away.
  rect.moveAllowed_[0] = rect.moveAllowed_[1] = false;
  keyFocus_->Add(rect);
}

void SubFormPurchaseItemSelect::InputCount(bool minus, bool plus) {
  if (!minus && !plus) {
    holdCounter_ = 0;
  } else {
    // A step on the hold's first frame, then on its 12th, 14th, 16th ...
    const int32_t old = holdCounter_++;
    if (old == 0 || (old >= 10 && old % 2 == 1)) {
      if (minus) {
        selectNum_ = selectNum_ - 1 < minNum_ ? selectMax_ : selectNum_ - 1;
      } else {
        selectNum_ = selectNum_ + 1 > selectMax_ ? minNum_ : selectNum_ + 1;
      }
      OnChangedValue0(selectNum_);
    }
  }
  if (selectNum_ < minNum_) {
    selectNum_ = selectMax_;
  } else if (selectNum_ > selectMax_) {
    selectNum_ = minNum_;
  }
}

SubFormPurchaseItemSelectSub::SubFormPurchaseItemSelectSub(const std::shared_ptr<Item>& item, int32_t selectNum,
                                                           int32_t selectMax, Mode mode, callback cb)
    : mode_(mode), callback_(std::move(cb)), selectedNum_(selectNum) {
  selectNum_ = selectNum;
  selectMax_ = selectMax;
  isMax_ = false;
  minNum_ = mode == Mode::Use ? 1 : 0;
  if (item && item->data_) {
    itemIconFrame_ = item->data_->icon_;
    itemName_ = item->data_->name_;
    itemHaveNum_ = item->haveNum_;
  }
  // A maximum below the minimum: the count rests on the minimum.
  if (selectMax_ < minNum_) selectMax_ = minNum_;
  GotoTimeLineFrame(mode == Mode::Use ? Use : Purchase, false);
}

bool SubFormPurchaseItemSelectSub::Init() {
  const bool r = SubFormPurchaseItemSelect::Init();
  IsCloseBySoftKeyModoru = false;
  return r;
}

bool SubFormPurchaseItemSelectSub::Update() {
  if (GetState() == STATE::STAY && !IsFinished() && !reported_) {
    auto view = GameView::GetInstance();
    auto host = surface::ScreenHostServices::Get();
    const bool focused = ControlFocused();
    const bool touchMinus = view->CheckTouch(GameView::ID_KEYPRESS, GameView::VALUE_MINUS);
    const bool touchPlus = !touchMinus && view->CheckTouch(GameView::ID_KEYPRESS, GameView::VALUE_PLUS);
    if ((touchMinus || touchPlus) && !focused) keyFocus_->ResetFocus(CONTROL_UID, true, false, false);
    const bool minus = touchMinus || (focused && host->IsKeyHeld(GameView::KEY_LEFT));
    const bool plus = !minus && (touchPlus || (focused && host->IsKeyHeld(GameView::KEY_RIGHT)));
    InputCount(minus, plus);
  }
  SubFormPurchaseItemSelect::Update();
  return true;
}

void SubFormPurchaseItemSelectSub::OnChangedValue0(int32_t value) {
  selectedNum_ = value;
  isMax_ = value == selectMax_;
}

void SubFormPurchaseItemSelectSub::Close(bool report) {
  if (reported_) return;
  reported_ = true;
  // A copy runs: the opener's answer may drop this screen's callback.
  const callback run = callback_;
  if (report && run) run(selectedNum_);
  Pop(false);
}

bool SubFormPurchaseItemSelectSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_2) {
    if (mode_ == Mode::Use) Close(selectedNum_ > 0);
  } else if (keyId == KeyID::SOFT2 && (softId2_ == SOFT::MAX ? defaultSoftId2_ : softId2_) == SOFT::MODORU) {
    if (mode_ == Mode::Use) {
      ScreenHost::PlaySe(AppData::SeCloseSubForm);
      Close(false);
    } else {
      Close(true);
    }
  }
  SubFormPurchaseItemSelect::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
