/*
 * Runs a screen on which the player pages through saved games, picks the automatic or the manual
 * slot of a page, and may then choose from a small menu to continue, overwrite or delete. The
 * caller fills the page list with AddSaveData, and Init prepares layout, arrows and focus. Keys
 * arrive in OnTouch, which sends them to the slot or the menu handler according to stateSaveSlot_.
 * Both handlers end in Report, which hands the choice and the page index to OnSelected and closes
 * the screen only if that agrees. DateText builds the date line of the current page from the same
 * list.
 */
#include "game/forms/templates/SaveSlotBase.h"

#include "framework/graphics/Image.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/templates/MenuBase.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/forms/widgets/SoftLabel.h"

namespace ardel::RuDoviRediro {

// Fills both halves of a page. The automatic and manual numbers alternate in one long argument
// list, and int32, int64 and bool convert to each other silently, so swapped arguments still
// compile; check the order at each call.
SaveSlotBase::SaveDataInfo::SaveDataInfo(const String& nameAuto, int32_t yearAuto, int32_t monthAuto, int32_t weekAuto,
                                         int64_t moneyAuto, const String& name, int32_t year, int32_t month,
                                         int32_t week, int64_t money, bool isRoundPlay, SEASON_ID seasonIdAuto,
                                         SEASON_ID seasonId, int32_t hourAuto, int32_t minutesAuto, int32_t hour,
                                         int32_t minutes)
    : NameAuto(nameAuto),
      YearAuto(yearAuto),
      MonthAuto(monthAuto),
      WeekAuto(weekAuto),
      MoneyAuto(moneyAuto),
      SeasonIdAuto(seasonIdAuto),
      HourAuto(hourAuto),
      MinutesAuto(minutesAuto),
      Name(name),
      Year(year),
      Month(month),
      Week(week),
      Money(money),
      SeasonId(seasonId),
      Hour(hour),
      Minutes(minutes),
      IsRoundPlay(isRoundPlay) {}

// Manual half only; the automatic fields keep the defaults of their declarations.
SaveSlotBase::SaveDataInfo::SaveDataInfo(const String& name, int32_t year, int32_t month, int32_t week, int64_t money,
                                         bool isRoundPlay, SEASON_ID seasonId, int32_t hour, int32_t minutes)
    : Name(name),
      Year(year),
      Month(month),
      Week(week),
      Money(money),
      SeasonId(seasonId),
      Hour(hour),
      Minutes(minutes),
      IsRoundPlay(isRoundPlay) {}

// For entries whose time is already a finished text: DateText returns a non-empty timeInfo as it
// is and ignores the year, month and other date numbers.
SaveSlotBase::SaveDataInfo::SaveDataInfo(const String& name, int64_t money, bool isRoundPlay, const String& timeInfo)
    : Name(name), Money(money), IsRoundPlay(isRoundPlay), TimeInfo(timeInfo) {}

SaveSlotBase::SaveSlotBase() {
  FormEditorInitialize::Init(), FormEditorInitialize::InitPictograms();
  using game::MyFormBase;
  // The names are looked up once, at construction, and DateText only reads this table.
  SEASON_NAMES = {{SEASON_ID::春, MyFormBase::LT(u"春")},
                  {SEASON_ID::夏, MyFormBase::LT(u"夏")},
                  {SEASON_ID::秋, MyFormBase::LT(u"秋")},
                  {SEASON_ID::冬, MyFormBase::LT(u"冬")}};
}

// The order of the calls is the page order: the first entry becomes page 0, and that index is what
// OnSelected later receives.
void SaveSlotBase::AddSaveData(const String& nameAuto, int32_t yearAuto, int32_t monthAuto, int32_t weekAuto,
                               int64_t moneyAuto, const String& name, int32_t year, int32_t month, int32_t week,
                               int64_t money, bool isRoundPlay, SEASON_ID seasonIdAuto, SEASON_ID seasonId,
                               int32_t hourAuto, int32_t minutesAuto, int32_t hour, int32_t minutes) {
  listSaveDataInfo_.emplace_back(nameAuto, yearAuto, monthAuto, weekAuto, moneyAuto, name, year, month, week, money,
                                 isRoundPlay, seasonIdAuto, seasonId, hourAuto, minutesAuto, hour, minutes);
}
void SaveSlotBase::AddSaveData(const String& name, int32_t year, int32_t month, int32_t week, int64_t money,
                               bool isRoundPlay, SEASON_ID seasonId, int32_t hour, int32_t minutes) {
  listSaveDataInfo_.emplace_back(name, year, month, week, money, isRoundPlay, seasonId, hour, minutes);
}
void SaveSlotBase::AddSaveData(const String& name, int64_t money, bool isRoundPlay, const String& timeInfo) {
  listSaveDataInfo_.emplace_back(name, money, isRoundPlay, timeInfo);
}

void SaveSlotBase::ClearSaveData() {
  listSaveDataInfo_.clear();
  // An open menu belongs to an entry that is now gone, so the state falls back to slot choice.
  // page_ keeps its value; PageInfo answers null while it lies outside the list.
  stateSaveSlot_ = SAVE_SLOT_STATE::SELECT_SAVE_SLOT;
}

bool SaveSlotBase::Init() {
  using game::MyFormBase;
  // NONE means no slot is focused until a key or click sets one; SELECT then does nothing if the
  // automatic slot is shown.
  keyFocusSelectSlotId_ =
      IsShowKeyForcusAtFirst ? (IsShowAutoSlot ? SLOT_TYPE::AUTO : SLOT_TYPE::MANUAL) : SLOT_TYPE::NONE;
  effectSelect_.Init();
  effectSelect_.SetVisible(false);
  auto arrows = game::GameDataServices::Get()->GetFormEditorImage(IMG_ARW_BASE);
  if (arrows) {
    // One image holds both arrows side by side. With a width of 40, LEFT takes columns 0 to 19 and
    // RIGHT starts at u_ 20; everything else is shared through the copy.
    const int32_t half = arrows->GetWidth() / 2;
    ImageDataByKeyId left;
    left.image = arrows, left.u_ = 0, left.v_ = 0, left.w_ = half, left.h_ = arrows->GetHeight();
    left.marginX_ = MarginTouchLeftPageButton, left.marginY_ = MarginTouchTopPageButton, left.isInWindow_ = true;
    ImageDataByKeyId right = left;
    right.u_ = half;
    imageByKeyId_[KeyID::LEFT] = left;
    imageByKeyId_[KeyID::RIGHT] = right;
  }
  // Delete is the last button, so a count of 2 leaves it out of the focus cycle and of the SELECT
  // lookup in MenuKeys.
  maxMenuButtonNum_ = IsDispDeleteButton ? 3 : 2;
  // The sizes below are added to the window with +=, so a second pass would enlarge it again.
  if (!isDoneInit) {
    textLayoutCompanyName_.SetAnchor(34);
    textLayoutCompanyName_.SetSize(150, static_cast<float>(PlusSlotHeight + 16));
    textLayoutHeader_.SetAnchor(34);
    textLayoutHeader_.SetSize(200, 12);
    textLayoutHeader_.SetColor(FontColorExplain);
    textLayoutHeader_.SetText(MyFormBase::LT(u"セーブデータを読込"));
    textLayoutFooter_.SetAnchor(34);
    textLayoutFooter_.SetSize(200, 12);
    textLayoutFooter_.SetColor(FontColorExplain);
    textLayoutFooter_.SetText(MyFormBase::LT(u"データを選択してください"));
    textLayoutCleared_.SetAnchor(4);
    textLayoutCleared_.SetSize(50, 8);
    textLayoutCleared_.SetColor(static_cast<int32_t>(0xFF404040));
    textLayoutCleared_.SetText(MyFormBase::LT(u"周回ﾌﾟﾚｲ"));
    textLayoutTime_.SetAnchor(64);
    textLayoutTime_.SetSize(100, 12);
    textLayoutMoney_.SetAnchor(68);
    textLayoutMoney_.SetSize(200, 12);
    // The window grows by the layout adjustments once.
    WindowWidth += PlusWindowWidth;
    // PlusSlotHeight counts twice whether or not the automatic slot is shown: a value of 10 adds
    // 20 to the height.
    WindowHeight += PlusWindowHeight + PlusHeaderHeight + PlusFooterHeight + 2 * PlusSlotHeight;
  }
  SetSoftLabel(String::Empty(), SoftLabel::Text(SoftLabel::SOFT::MODORU), String::Empty(), String::Empty());
  // OnTouch handles the back key itself, because back in the menu must return to the slots instead
  // of closing the screen.
  IsCloseBySoftKeyModoru = false;
  SubFormEx::Init();
  return true;
}

bool SaveSlotBase::Update() {
  const STATE s = GetState();
  // During a fade only the base class advances; the selection effect, finger and touch effects
  // stand still.
  if (s == STATE::FADE_IN || s == STATE::FADE_OUT) return SubFormEx::Update(), true;
  SubFormEx::Update();
  effectSelect_.Update(true);
  finger_.Update();
  MenuBase::TouchEffects().Update();
  return true;
}

// The pointer leads into the vector's storage, so it must not be kept across AddSaveData or
// ClearSaveData.
const SaveSlotBase::SaveDataInfo* SaveSlotBase::PageInfo() const {
  if (page_ < 0 || page_ >= static_cast<int32_t>(listSaveDataInfo_.size())) return nullptr;
  return &listSaveDataInfo_[static_cast<size_t>(page_)];
}

// Answers whether the screen should close. From the menu, back is only one step to the slots, and
// isSelectBack_ stays untouched.
bool SaveSlotBase::OnSelectBack() {
  if (stateSaveSlot_ == SAVE_SLOT_STATE::SELECT_MENU) {
    stateSaveSlot_ = SAVE_SLOT_STATE::SELECT_SAVE_SLOT;
    return false;
  }
  isSelectBack_ = true;
  return true;
}

bool SaveSlotBase::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2) {
    if (OnSelectBack()) Pop(false);
    return false;
  }
  if (IsAlwaysShowMenu) {
    // SlotKeys answers true only once the screen has closed, and then MenuKeys must not report a
    // second choice. Otherwise the key goes to both, so UP moves the slot focus and the menu
    // focus.
    if (!SlotKeys(keyId)) MenuKeys(keyId);
  } else if (stateSaveSlot_ == SAVE_SLOT_STATE::SELECT_MENU) {
    MenuKeys(keyId);
  } else {
    SlotKeys(keyId);
  }
  return false;
}

bool SaveSlotBase::PageKey(KeyID keyId) {
  const int32_t n = static_cast<int32_t>(listSaveDataInfo_.size());
  if (n == 0 || (keyId != KeyID::RIGHT && keyId != KeyID::LEFT)) return false;
  PlaySe(KeyID::SELECT);
  // Wraps at both ends: with 3 pages, RIGHT on page 2 leads to 0 and LEFT on page 0 leads to 2.
  page_ = keyId == KeyID::RIGHT ? (page_ + 1 >= n ? 0 : page_ + 1) : (page_ - 1 < 0 ? n - 1 : page_ - 1);
  return true;
}

// Answers true when the screen closed.
bool SaveSlotBase::SlotKeys(KeyID keyId) {
  if (PageKey(keyId)) return false;
  if (keyId == KEY_ID_SLOT_AUTO) return ChooseSlot(SLOT_TYPE::AUTO);
  if (keyId == KEY_ID_SLOT_MANUAL) return ChooseSlot(SLOT_TYPE::MANUAL);
  if (keyId == KeyID::UP || keyId == KeyID::DOWN) {
    // With two slots UP and DOWN do the same, a toggle; from NONE the first press lands on AUTO.
    keyFocusSelectSlotId_ = !IsShowAutoSlot                            ? SLOT_TYPE::MANUAL
                            : keyFocusSelectSlotId_ == SLOT_TYPE::AUTO ? SLOT_TYPE::MANUAL
                                                                       : SLOT_TYPE::AUTO;
    return false;
  }
  if (keyId == KeyID::SELECT) return ChooseSlot(IsShowAutoSlot ? keyFocusSelectSlotId_ : SLOT_TYPE::MANUAL);
  return false;
}

// Answers true only when the screen closed. An empty manual slot starts a new game at once, a
// filled one opens the menu unless the menu is permanently shown, and an empty automatic slot
// ignores the choice.
bool SaveSlotBase::ChooseSlot(SLOT_TYPE slot) {
  const SaveDataInfo* info = PageInfo();
  if (!info) return false;
  if (!IsShowAutoSlot && slot == SLOT_TYPE::AUTO) slot = SLOT_TYPE::MANUAL;
  if (slot == SLOT_TYPE::MANUAL) {
    if (info->Name.IsNullOrEmpty()) return Report(RESULT::NEWGAME);
    if (IsAlwaysShowMenu) return Report(RESULT::CONTINUE_MANUAL);
    stateSaveSlot_ = SAVE_SLOT_STATE::SELECT_MENU;
    return false;
  }
  if (slot == SLOT_TYPE::AUTO && !info->NameAuto.IsNullOrEmpty()) return Report(RESULT::CONTINUE_AUTO);
  return false;
}

bool SaveSlotBase::Report(RESULT result) {
  // A refusal leaves the screen open with page, state and focus unchanged, so the player can
  // choose again.
  if (!OnSelected(result, page_)) return false;
  Pop(false);
  return true;
}

bool SaveSlotBase::MenuKeys(KeyID keyId) {
  RESULT result = RESULT::NONE;
  if (keyId == KEY_ID_CONTINUE) {
    result = RESULT::CONTINUE_MANUAL;
  } else if (keyId == KEY_ID_NEWGAME) {
    result = RESULT::NEWGAME_OVERWRITE;
  } else if (keyId == KEY_ID_DELETE) {
    result = RESULT::DELETE;
  } else if (keyId == KeyID::SELECT) {
    static constexpr RESULT kByButton[] = {RESULT::CONTINUE_MANUAL, RESULT::NEWGAME_OVERWRITE, RESULT::DELETE};
    // The kept focus can exceed the button count, for instance 2 after Init has set only two
    // buttons; SELECT then chooses nothing.
    if (keyFocusSelectMenuId_ >= 0 && keyFocusSelectMenuId_ < maxMenuButtonNum_)
      result = kByButton[keyFocusSelectMenuId_];
  } else if (keyId == KEY_ID_CLOSE) {
    stateSaveSlot_ = SAVE_SLOT_STATE::SELECT_SAVE_SLOT;
    return false;
  } else if (keyId == KeyID::UP) {
    keyFocusSelectMenuId_ = keyFocusSelectMenuId_ <= 0 ? maxMenuButtonNum_ - 1 : keyFocusSelectMenuId_ - 1;
  } else if (keyId == KeyID::DOWN) {
    keyFocusSelectMenuId_ = keyFocusSelectMenuId_ + 1 >= maxMenuButtonNum_ ? 0 : keyFocusSelectMenuId_ + 1;
  }
  if (result == RESULT::NONE) return false;
  PlaySe(KeyID::SELECT);
  return Report(result);
}

void SaveSlotBase::OnPress(KeyID keyId) {
  SubFormEx::OnPress(keyId);
  // Holding a key turns pages at counts 10, 12, 14 and so on, which leaves a short press to
  // OnTouch alone.
  if (PressCounter > 9 && PressCounter % 2 == 0) PageKey(keyId);
}

bool SaveSlotBase::OnClick(KeyID keyId) {
  // While the menu is open the slot focus stays on the slot it was opened for.
  if (stateSaveSlot_ == SAVE_SLOT_STATE::SELECT_SAVE_SLOT) {
    if (keyId == KEY_ID_SLOT_AUTO) keyFocusSelectSlotId_ = SLOT_TYPE::AUTO;
    if (keyId == KEY_ID_SLOT_MANUAL) keyFocusSelectSlotId_ = SLOT_TYPE::MANUAL;
  }
  return SubFormEx::OnClick(keyId);
}

String SaveSlotBase::DateText(bool automatic) const {
  using game::MyFormBase;
  const SaveDataInfo* info = PageInfo();
  if (!info) return String::Empty();
  // Applies to both slots, whatever automatic says.
  if (!info->TimeInfo.IsNullOrEmpty()) return info->TimeInfo;
  auto two = [](int32_t v) { return MyFormBase::Format(v, 2, u'0'); };
  String text = MyFormBase::LT(u"<0>年", automatic ? info->YearAuto : info->Year);
  if (IsDispMonth) text = text + MyFormBase::LT(u"<0>月", automatic ? info->MonthAuto : info->Month);
  if (IsDispWeek) text = text + MyFormBase::LT(u"<0>週", automatic ? info->WeekAuto : info->Week);
  if (IsDispSeason) {
    auto it = SEASON_NAMES.find(automatic ? info->SeasonIdAuto : info->SeasonId);
    // A season without an entry in the table adds no text.
    if (it != SEASON_NAMES.end()) text = text + it->second;
  }
  if (IsDispHourMinutes) {
    // The hour replaces <0> first, then the minutes replace <1> in that result, so a translated
    // pattern may place them in either order.
    String hm = MyFormBase::Replace(MyFormBase::LT(u"<0>:<1>"), u"<0>", two(automatic ? info->HourAuto : info->Hour));
    text = text + MyFormBase::Replace(hm, u"<1>", two(automatic ? info->MinutesAuto : info->Minutes));
  }
  return text;
}

}  // namespace ardel::RuDoviRediro
