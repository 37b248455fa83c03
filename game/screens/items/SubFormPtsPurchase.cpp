// The point sale: its fields bound, the four value setters (arrows, fill,
// focus, touch areas, the stepping with its hold repeat), the total and
// the sale.
#include "game/screens/items/SubFormPtsPurchase.h"

#include <algorithm>
#include <climits>

#include "game/data/EventTables.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"

namespace ardel::game {

using surface::GameView;

namespace {
// Draws the four value setters of the point sale, turns touches and held keys into steps, and
// settles the sale. OnDrawHook registers the arrows' touch areas; Update reads them back together
// with the left and right keys and passes the result to InputSetter. A step there changes values_
// and goes through OnChangedValue to UpdatePoint, which copies it to ptsSelectedNumList_ and
// recomputes the total. The sale reads only ptsSelectedNumList_, so a change to values_ has to
// take that path or be mirrored by hand, as InitPtsPurchase does.
constexpr int32_t kSetterWidth = 186, kSetterHeight = 30;
constexpr int32_t kFill = static_cast<int32_t>(0xFFEEF3D2u), kFillFirst = static_cast<int32_t>(0xFFEEF2D1u),
                  kFillFocused = static_cast<int32_t>(0xFFFFDD8Du);
}  // namespace

SubFormPtsPurchase::SubFormPtsPurchase() : LayoutScreen(layout::kSubFormPtsPurchase, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormPtsPurchase;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {HAVE_NUMS, &Self::ptsHaveNumList_},
      {PRICES, &Self::priceList_},
      {TOTAL, &Self::totalPtsPrice_},
      {VALUES, &Self::values_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Gives -1 when the focus is hidden or rests on another element, such as the sell button (140). A
// focus on uid 145 gives setter 2.
int32_t SubFormPtsPurchase::FocusedSetter() const {
  if (!keyFocus_ || !keyFocus_->isVisible_) return -1;
  const int32_t uid = keyFocus_->GetFocusUId();
  for (int32_t t = 0; t < KINDS; ++t)
    if (SETTER_UIDS[t] == uid) return t;
  return -1;
}

bool SubFormPtsPurchase::OnClick(KeyID keyId) {
  // Select on a setter moves the focus down, as the down key does.
  if (keyId == KEY_SETTER && FocusedSetter() >= 0) {
    // The key is used up here, so the base class does not see it.
    SetKeyFocus(KeyID::DOWN);
    return true;
  }
  return LayoutScreen::OnClick(keyId);
}

void SubFormPtsPurchase::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook < 0 || hook >= KINDS) return;
  const bool focused = FocusedSetter() == hook;
  const auto image = GameDataServices::Get()->GetFormEditorImage(Res::RESFORMEDITOR_IMG::ARW_BASE);
  // The image holds both arrows side by side, the left half for down and the right half for up.
  // Without an image, half is 0 and the fill covers the whole 186.
  const int32_t half = image ? image->GetWidth() / 2 : 0, ih = image ? image->GetHeight() : 0;
  g.SetColor(focused ? kFillFocused : hook == 0 ? kFillFirst : kFill);
  g.FillRect(static_cast<float>(e.x + half), static_cast<float>(e.y), static_cast<float>(kSetterWidth - 2 * half),
             static_cast<float>(kSetterHeight));
  if (image) {
    // On the focused setter both arrows shift one pixel inward for 6 of every 12 counts.
    const int32_t in = focused ? (loopCounterEx_ / 6) % 2 : 0;
    const float y = static_cast<float>(e.y + (kSetterHeight - ih) / 2);
    g.DrawImage(image, static_cast<float>(e.x + in), y, 0, 0, static_cast<float>(half), static_cast<float>(ih));
    g.DrawImage(image, static_cast<float>(e.x + kSetterWidth - half - in), y, static_cast<float>(half), 0,
                static_cast<float>(half), static_cast<float>(ih));
  }
  // With touch disabled the setter is still drawn, but it takes neither touches nor focus.
  if (!isTouchEnableEx_) return;
  // The areas span x - 20 to x + 40 and x + 146 to x + 206, so each reaches 20 past its end of the
  // setter. The setter's index is or-ed into the value, and Update must build the same value to
  // find the touch.
  GameView::AddTouch(g, GameView::ID_KEYPRESS, e.x - 20, e.y, 60, kSetterHeight, GameView::VALUE_MINUS | hook);
  GameView::AddTouch(g, GameView::ID_KEYPRESS, e.x + 146, e.y, 60, kSetterHeight, GameView::VALUE_PLUS | hook);
  RuDoviRediro::KeyFocusRect rect(static_cast<float>(e.x + half + g.GetOriginX()),
                                  static_cast<float>(e.y + g.GetOriginY()), kSetterWidth - 2 * half, kSetterHeight,
                                  SETTER_UIDS[hook], KEY_SETTER);
  rect.moveAllowed_[0] = rect.moveAllowed_[1] = false;
  keyFocus_->Add(rect);
}

// Has to run on each update without input too, since that is what resets the hold counter.
void SubFormPtsPurchase::InputSetter(int32_t t, bool down, bool up) {
  if (t < 0 || t >= KINDS) return;
  const int32_t max = std::max(ptsHaveNumList_[t], 0);
  if (!down && !up) {
    counters_[t] = 0;
  } else {
    // Touching the arrow of an unfocused setter brings the focus to it.
    if (FocusedSetter() != t && keyFocus_) keyFocus_->ResetFocus(SETTER_UIDS[t], true, false, true);
    const int32_t old = counters_[t]++;
    // The first held update steps at once; the repeat then steps at counts 11, 13, 15 and so on,
    // which is every second update.
    if (old == 0 || (old >= 10 && old % 2 == 1)) {
      int32_t v = values_[t] + (down ? -1 : 1);
      // Values wrap around: with 5 points held, down from 0 gives 5 and up from 5 gives 0.
      if (v < 0) v = max;
      if (v > max) v = 0;
      values_[t] = v;
      OnChangedValue(t, v);
    }
  }
  if (values_[t] < 0) values_[t] = max;
  if (values_[t] > max) values_[t] = 0;
}

// The vector is copied but its points are shared with AppData, so AddValue in the sale changes the
// game's own points.
SubFormPtsPurchaseSub::SubFormPtsPurchaseSub() : pointList_(AppData::GetInstance().pointList_) { InitPtsPurchase(); }

void SubFormPtsPurchaseSub::InitPtsPurchase() {
  totalPtsPrice_ = 0;
  for (int32_t t = 0; t < KINDS; ++t) {
    values_[t] = 0;
    ptsSelectedNumList_[t] = 0;
    // A kind without a point or data gets 0 held or a price of 0 instead of failing.
    const Point* p = static_cast<size_t>(t) < pointList_.size() ? pointList_[static_cast<size_t>(t)].get() : nullptr;
    ptsHaveNumList_[t] = p ? p->value_ : 0;
    priceList_[t] = p && p->data_ ? p->data_->price_ : 0;
  }
}

void SubFormPtsPurchaseSub::OnChangedValue(int32_t t, int32_t value) { UpdatePoint(t, value); }

void SubFormPtsPurchaseSub::UpdatePoint(int32_t id, int32_t value) {
  if (id < 0 || id >= KINDS) return;
  ptsSelectedNumList_[id] = value;
  // Only the shown total is limited to the int range; the sale pays GetTotalPrice itself.
  totalPtsPrice_ = static_cast<int32_t>(std::clamp<int64_t>(GetTotalPrice(), 0, INT32_MAX));
}

int64_t SubFormPtsPurchaseSub::GetTotalPrice() const {
  int64_t total = 0;
  for (int32_t t = 0; t < KINDS; ++t) total += static_cast<int64_t>(priceList_[t]) * ptsSelectedNumList_[t];
  return total;
}

bool SubFormPtsPurchaseSub::Update() {
  if (GetState() == STATE::STAY && !IsFinished()) {
    auto view = GameView::GetInstance();
    auto host = surface::ScreenHostServices::Get();
    // Read once before the loop, so a focus moved by InputSetter counts for the keys only from the
    // next update.
    const int32_t focused = FocusedSetter();
    for (int32_t t = 0; t < KINDS; ++t) {
      const bool down = view->CheckTouch(GameView::ID_KEYPRESS, GameView::VALUE_MINUS | t) ||
                        (focused == t && host->IsKeyHeld(GameView::KEY_LEFT));
      const bool up = !down && (view->CheckTouch(GameView::ID_KEYPRESS, GameView::VALUE_PLUS | t) ||
                                (focused == t && host->IsKeyHeld(GameView::KEY_RIGHT)));
      InputSetter(t, down, up);
    }
  }
  SubFormPtsPurchase::Update();
  return true;
}

bool SubFormPtsPurchaseSub::OnClick(KeyID keyId) {
  if (keyId == KEY_SELL) {
    int64_t chosen = 0;
    for (int32_t t = 0; t < KINDS; ++t) chosen += ptsSelectedNumList_[t];
    // With nothing chosen there is no payment and no toast.
    if (chosen > 0) {
      for (size_t i = 0; i < pointList_.size() && i < static_cast<size_t>(KINDS); ++i)
        if (pointList_[i]) pointList_[i]->AddValue(-ptsSelectedNumList_[static_cast<int32_t>(i)]);
      // Must come before InitPtsPurchase, which zeroes the chosen counts the total is computed
      // from.
      AppData::GetInstance().AddMoney(GetTotalPrice(), true);
      Toast::Add(TOAST_SOLD, this);
      InitPtsPurchase();
    }
  }
  return SubFormPtsPurchase::OnClick(keyId);
}

}  // namespace ardel::game
