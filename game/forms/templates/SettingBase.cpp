/*
 * Runs a settings window whose items hold a clamped number, changed by touch or keys. Init lays
 * out the window and adds a scroll bar when the list is too long. Each Update reads the back key,
 * lets the screen base run, then hands touches and repeated keys to UpdateTouch. User changes pass
 * through ChangeBy, which respects the lock and reports the new value through OnChangedValue.
 * ItemIdSelect and startDispItemId_ tie selection and scrolling together.
 */
#include "game/forms/templates/SettingBase.h"

#include "framework/base/type/Color.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/forms/widgets/SoftLabel.h"

namespace ardel::RuDoviRediro {
namespace {

// Puts the two explanation lines into one text. A missing second line adds no line break, and a
// null first line on its own becomes an empty string.
String Joined(const String& first, const String& second) {
  if (second.IsNullOrEmpty()) return first.IsNull() ? String::Empty() : first;
  return first + u"\n" + second;
}

}  // namespace

// ---- SettingItem ----

SettingItem::SettingItem(SettingBase* settingBase, ITEM_ID itemId, const String& dispText, ITEM_TYPE itemType,
                         std::vector<String> listRadioButtonTexts, int32_t maxValueNum, const String& explain0,
                         const String& explain1, const String& explain0Lock, const String& explain1Lock,
                         int32_t usageId)
    : ItemId(itemId),
      settingBase_(settingBase),
      ItemType(itemType),
      ListRadioButtonTexts(std::move(listRadioButtonTexts)),
      MaxValueNum(maxValueNum),
      UsageId(usageId) {
  textLayoutName_.SetAnchor(32);
  textLayoutName_.SetSize(NAME_WIDTH, NAME_HEIGHT);
  if (settingBase) textLayoutName_.SetColor(settingBase->FontColorItem);
  textLayoutName_.SetText(dispText.IsNull() ? String::Empty() : dispText);
  textLayoutButton_.SetAnchor(34);
  if (settingBase) textLayoutButton_.SetColor(settingBase->FontColorItemValue);
  Explain = Joined(explain0, explain1);
  ExplainLock = Joined(explain0Lock, explain1Lock);
}

// The highest index allowed: three radio texts give 2.
int32_t SettingItem::MaxValue() const {
  if (ItemType == ITEM_TYPE::RADIO_BUTTON) return static_cast<int32_t>(ListRadioButtonTexts.size()) - 1;
  return MaxValueNum;
}

// Answers whether the value really changed after clamping.
bool SettingItem::SetValue(int32_t value) {
  const int32_t top = MaxValue();
  if (value > top) value = top;
  // Has to follow the upper clamp: a radio item without texts has a maximum of -1, and this brings
  // the result back to 0.
  if (value < 0) value = 0;
  if (value == SelectingValue) return false;
  SelectingValue = value;
  return true;
}

// ---- SettingBase ----

SettingBase::SettingBase() {
  FormEditorInitialize::Init(), FormEditorInitialize::InitPictograms();
  // The window reads its own keys; the screen base keeps only the back key.
  isModule_ = true;
  IsCloseBySoftKeyModoru = false;
}

bool SettingBase::Init() {
  SubFormEx::Init();
  SetSoftLabel(String::Empty(), SoftLabel::Text(SoftLabel::SOFT::MODORU), String::Empty(), String::Empty());
  textLayoutExplain_.SetAnchor(34);
  textLayoutExplain_.SetSize(static_cast<float>(WindowWidth - 16), 32);
  // The items must be in the list before Init, as their number decides whether a scroll bar is
  // made.
  const int32_t items = static_cast<int32_t>(ListSettingItems.size());
  if (items > MaxDispItemNum && !scrollBar_) {
    // The count passed is the number of possible first rows. Nine items with six on show give 9 -
    // 6 + 1 = 4, for rows 0 to 3.
    scrollBar_ = std::make_unique<ScrollBar>(ScrollList::OrientationId::Vertical, 5, MaxDispItemNum * ItemHeight - 8,
                                             items - MaxDispItemNum + 1, stage::type::Color(234, 122, 0),
                                             stage::type::Color(201, 181, 145), stage::type::Color(226, 226, 226));
  }
  touchIdWindowOutside_ = VALUE_OUTSIDE;
  touchIdWindowInside_ = VALUE_INSIDE;
  return true;
}

SettingItem* SettingBase::Item(ITEM_ID itemId) {
  for (auto& item : ListSettingItems)
    if (item->ItemId == itemId) return item.get();
  return nullptr;
}

void SettingBase::SetValue(ITEM_ID itemId, int32_t value, const String& explain, const String& explainLock) {
  SettingItem* item = Item(itemId);
  if (!item) return;
  item->SetValue(item->SelectingValue + value);
  // Null keeps the present explanation, while an empty string replaces it.
  if (!explain.IsNull()) item->Explain = explain;
  if (!explainLock.IsNull()) item->ExplainLock = explainLock;
}

void SettingBase::SetValue(ITEM_ID itemId, bool isOn, const String& explain, const String& explainLock) {
  SetValue(itemId, isOn ? 1 : 0, explain, explainLock);
}

void SettingBase::SetLock(ITEM_ID itemId, bool isLock) {
  if (SettingItem* item = Item(itemId)) item->SetLock(isLock);
}

// Moves the visible rows just far enough to include the selection, using the item id as the row
// number. With five rows from 0, selecting 7 makes 3 the first row, so 7 becomes the last.
void SettingBase::UpdateScroll() {
  if (!scrollBar_) return;
  const int32_t selected = static_cast<int32_t>(ItemIdSelect);
  if (selected < startDispItemId_) startDispItemId_ = selected;
  if (selected >= startDispItemId_ + MaxDispItemNum - 1) startDispItemId_ = selected - MaxDispItemNum + 1;
  if (startDispItemId_ < 0) startDispItemId_ = 0;
  scrollBar_->SetSelectingNum(startDispItemId_);
}

void SettingBase::SetTouchValue(int32_t type, int32_t value) {
  auto host = surface::ScreenHostServices::Get();
  // The upper 16 bits of type tell the kind of touch; kinds not handled here go to the base.
  const int32_t kind = type & ~0xFFFF;
  if (kind == 0x30000) return host->KeyClick(value | 0x20000000);
  // Here value is a bit number, turned into a key mask: 5 gives 32. Masking with 31 keeps the
  // shift within the width of the type.
  if (kind == 0x10000) return host->KeyClick(static_cast<int32_t>(1u << (static_cast<uint32_t>(value) & 31u)));
  SubFormEx::SetTouchValue(type, value);
}

bool SettingBase::OnTouchEvent(stage::surface::TouchEvent& e) {
  // The scroll bar gets the event first, and one it consumes does not reach the base.
  if (scrollBar_ && scrollBar_->OnTouchEvent(e)) return true;
  return SubFormEx::OnTouchEvent(e);
}

bool SettingBase::Update() {
  // The screen base's update takes the key buffer, so the back soft key
  // ("戻る", also the back key) is read first.
  const bool backPushed = SoftLabelControll::IsPushSoftLabel(SoftLabel::SOFT::MODORU);
  SubFormEx::Update();
  // The base's update may have finished the screen, in which case no input is processed any more.
  if (IsFinished()) return true;
  if (UpdateTouch(backPushed)) return true;
  if (subFormBg_) subFormBg_->Update();
  // Scrolling by the bar moves only the visible rows and leaves the selected item alone.
  if (scrollBar_ && scrollBar_->Update()) startDispItemId_ = scrollBar_->SelectingNum();
  return true;
}

bool SettingBase::Held(int32_t value) const {
  return surface::GameView::GetInstance()->CheckTouch(surface::GameView::ID_KEYDOWN, 0x30000 | value);
}

// A change by an input. A locked item keeps its value: the lock is what
// keeps a setting out of reach, so no input may move it.
void SettingBase::ChangeBy(SettingItem& item, int32_t add) {
  if (item.IsLocked) return;
  // No change, no sound and no notification, for instance when a value is already at its limit.
  if (!item.AddValue(add)) return;
  PlaySe(KeyID::SELECT);
  OnChangedValue(item.ItemId, item.SelectingValue);
}

// Answers true when the screen closed.
bool SettingBase::UpdateTouch(bool backPushed) {
  auto host = surface::ScreenHostServices::Get();
  touchEffectManager_.Update();
  if (backPushed) {
    Pop(false);
    return true;
  }
  bool anyHeld = false;
  for (size_t index = 0; index < ListSettingItems.size(); ++index) {
    auto item = ListSettingItems[index];
    // Touch numbers are the item id times ten for the caption, plus k for button k. Item 3 uses 30
    // for its caption and 31, 32 and so on for its buttons, so more than nine buttons would run
    // into the next item's numbers.
    const int32_t base = static_cast<int32_t>(item->ItemId) * 10;
    const bool caption = Held(base);
    int32_t button = 0;
    const int32_t buttons = item->ItemType == SettingItem::ITEM_TYPE::RADIO_BUTTON
                                ? static_cast<int32_t>(item->ListRadioButtonTexts.size())
                                : 2;
    for (int32_t k = 1; k <= buttons && button == 0; ++k)
      if (Held(base + k)) button = k;
    if (!caption && button == 0) continue;
    anyHeld = true;
    ItemIdSelect = item->ItemId;
    // A touch on the caption only selects the item.
    if (button == 0) continue;
    if (item->ItemType == SettingItem::ITEM_TYPE::SPIN_BUTTON) {
      // Changes once on the first held frame, then on every frame after HOLD_REPEAT_AFTER. The
      // counter is shared by all items, so sliding to another button without letting go does not
      // restart the delay.
      if (touchCounter_ == 0 || touchCounter_ > HOLD_REPEAT_AFTER) ChangeBy(*item, button == 1 ? -1 : 1);
    } else if (!item->IsLocked) {
      // Passes the difference that lands on the pressed button: button 3 with value 0 selected
      // adds 2, and pressing the selected button adds 0.
      ChangeBy(*item, (button - 1) - item->SelectingValue);
    }
  }
  // When both areas report a touch, the inside one wins and the window stays open.
  if (IsBackOnTouchOutside && !Held(VALUE_INSIDE) && Held(VALUE_OUTSIDE)) {
    Pop(false);
    return true;
  }
  // Raised after the loop, so the first held frame still sees 0 above.
  touchCounter_ = anyHeld ? touchCounter_ + 1 : 0;
  // SetTouchValue adds this bit to the clicks it forwards for kind 0x30000. While it is in the key
  // state, the key loop is skipped.
  if ((host->KeyState() & 0x20000000) != 0) return false;
  for (int32_t v = 0; v < static_cast<int32_t>(KeyID::MAX); ++v) {
    const auto key = static_cast<KeyID>(v);
    const int32_t mask = Key::CanvasKeyId(key);
    // The back key is left out because backPushed has already dealt with it, and a key without a
    // canvas mask cannot be queried.
    if (key == KeyID::BACK || mask == 0 || !host->IsKeyRepeat(mask)) continue;
    if (OnTouch(key)) {
      Pop(false);
      return true;
    }
  }
  return false;
}

// Left and right change the selected item; up and down move through the ids 0 to MAX - 1 and wrap
// at both ends. SELECT moves on like DOWN. The answer is false for every key, so none of them
// closes the window here.
bool SettingBase::OnTouch(KeyID keyId) {
  constexpr int32_t kItems = static_cast<int32_t>(ITEM_ID::MAX);
  int32_t selected = static_cast<int32_t>(ItemIdSelect);
  if (Key::IsLeftRight(keyId)) {
    if (SettingItem* item = Item(ItemIdSelect)) ChangeBy(*item, keyId == KeyID::LEFT ? -1 : 1);
  } else if (keyId == KeyID::UP) {
    ItemIdSelect = static_cast<ITEM_ID>(selected <= 0 ? kItems - 1 : selected - 1);
  } else if (keyId == KeyID::DOWN || keyId == KeyID::SELECT) {
    ItemIdSelect = static_cast<ITEM_ID>(selected + 1 >= kItems ? 0 : selected + 1);
  }
  UpdateScroll();
  return false;
}

}  // namespace ardel::RuDoviRediro
