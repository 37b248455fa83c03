// The template of a screen that loads saved data: one page per save record,
// each with an optional automatic-save slot above the manual one, page
// arrows, and a small menu (continue, new game, delete) for an occupied
// manual slot. The subclass receives the choice through OnSelected.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/forms/SubFormEx.h"
#include "game/forms/widgets/EffectSelect.h"
#include "game/forms/widgets/Finger.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/MyTextLayout.h"
#include "game/forms/widgets/Rect.h"

namespace ardel::RuDoviRediro {

// Keeps the screen as a small state: page_ indexes listSaveDataInfo_, stateSaveSlot_ says whether
// a slot or a menu button is being chosen, and the focus fields name what is highlighted. Draw is
// not passive: it registers the touch areas and moves the focus to what the pointer enters.
class SaveSlotBase : public game::SubFormEx {
 public:
  enum class RESULT : int32_t {
    NONE = -1,
    NEWGAME = 0,
    NEWGAME_OVERWRITE = 1,
    CONTINUE_AUTO = 2,
    CONTINUE_MANUAL = 3,
    DELETE = 4,
    MAX = 5
  };
  enum class SEASON_ID : int32_t { 春 = 0, 夏 = 1, 秋 = 2, 冬 = 3 };
  // Draw registers the touch areas of slots and arrows in SELECT_SAVE_SLOT; in SELECT_MENU they
  // are still drawn but get none.
  enum class SAVE_SLOT_STATE : int32_t { SELECT_SAVE_SLOT = 0, SELECT_MENU = 1 };
  enum class SLOT_TYPE : int32_t { NONE = -1, AUTO = 0, MANUAL = 1, MAX = 2 };

  static constexpr int32_t WAIT_FRAME_PAGE_BUTTON_FIRST = 10, WAIT_FRAME_PAGE_BUTTON = 2;
  // Draw hands these ids to its touch areas, so a touched slot or button is reported as that key's
  // click. Each needs its own value, or two areas could not be told apart.
  static constexpr KeyID KEY_ID_SLOT_AUTO = KeyID::_0, KEY_ID_SLOT_MANUAL = KeyID::_1, KEY_ID_CONTINUE = KeyID::_5,
                         KEY_ID_NEWGAME = KeyID::_6, KEY_ID_DELETE = KeyID::_7, KEY_ID_CLOSE = KeyID::_8;
  static inline int32_t WINDOW_HEADER_H = 28, EXPLAIN_H = 32, SLOT_H = 50;
  // Form-editor pictures the screen draws.
  static constexpr int32_t IMG_ARW_BASE = 0, IMG_TEMPLATE_SAVE_SLOT = 40, IMG_TEMPLATE_SAVE_SLOT_DISABLE = 41,
                           IMG_TEMPLATE_SAVE_SLOT_BUTTON = 42, IMG_TEMPLATE_SAVE_SLOT_BUTTON_SELECT = 43,
                           IMG_SAVE_SLOT = 44, IMG_SAVE_SLOT_AUTO = 45;

  // One page's record, holding both slots. A slot counts as empty when its name is null or empty,
  // and drawing its content then reads none of the other values.
  class SaveDataInfo {
   public:
    SaveDataInfo() = default;
    SaveDataInfo(const String& nameAuto, int32_t yearAuto, int32_t monthAuto, int32_t weekAuto, int64_t moneyAuto,
                 const String& name, int32_t year, int32_t month, int32_t week, int64_t money, bool isRoundPlay,
                 SEASON_ID seasonIdAuto = SEASON_ID::春, SEASON_ID seasonId = SEASON_ID::春, int32_t hourAuto = 0,
                 int32_t minutesAuto = 0, int32_t hour = 0, int32_t minutes = 0);
    SaveDataInfo(const String& name, int32_t year, int32_t month, int32_t week, int64_t money, bool isRoundPlay,
                 SEASON_ID seasonId = SEASON_ID::春, int32_t hour = 0, int32_t minutes = 0);
    SaveDataInfo(const String& name, int64_t money, bool isRoundPlay, const String& timeInfo);

    String NameAuto = String::Empty();
    int32_t YearAuto = 0, MonthAuto = 0, WeekAuto = 0;
    int64_t MoneyAuto = 0;
    SEASON_ID SeasonIdAuto = SEASON_ID::春;
    int32_t HourAuto = 0, MinutesAuto = 0;
    String Name = String::Empty();
    int32_t Year = 0, Month = 0, Week = 0;
    int64_t Money = 0;
    SEASON_ID SeasonId = SEASON_ID::春;
    int32_t Hour = 0, Minutes = 0;
    bool IsRoundPlay = false;
    String TimeInfo;
  };

  SaveSlotBase();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnSelectBack() override;
  using SubFormEx::OnTouch;
  // The using line above keeps the base's other OnTouch overloads visible, since declaring one
  // here would hide them all.
  bool OnTouch(KeyID keyId) override;
  using SubFormEx::OnPress;
  void OnPress(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnClick(KeyID keyId) override;
  // The choice; true closes the screen. The template records it and answers false.
  virtual bool OnSelected(RESULT resultId, int32_t page) {
    (void)page;
    resultId_ = resultId;
    return false;
  }

  RESULT ResultId() const { return resultId_; }
  SAVE_SLOT_STATE SlotState() const { return stateSaveSlot_; }
  SLOT_TYPE FocusedSlot() const { return keyFocusSelectSlotId_; }
  int32_t FocusedMenuButton() const { return keyFocusSelectMenuId_; }
  int32_t CurrentPage() const { return page_; }
  int32_t MenuButtonCount() const { return maxMenuButtonNum_; }
  const EffectSelectKeyFocus& FocusFrame() const { return effectSelect_; }
  const Finger& FocusFinger() const { return finger_; }
  // The date text of a slot of the current page (the automatic one or the manual one).
  String DateText(bool automatic) const;

  int32_t MenuButtonWidth = 75, MenuButtonHeight = 22;
  bool IsShowKeyFocusFrame = true;
  // The header, slot and footer values are added to a fixed layout, so zeros give the standard
  // look. With PlusSlotHeight 10 each slot is 60 high and the manual slot's top moves from 93 to
  // 103.
  int32_t PlusButtonBetweenX = 0, PlusPageButtonY = 0, PlusHeaderHeight = 0, PlusSlotHeight = 0, PlusFooterHeight = 0,
          PlusSubMenuY = 0, PlusWindowWidth = 0, PlusWindowHeight = 0, PlusContentTextX = 0;
  // When false, the manual slot takes the upper place, at 42 instead of 93, and the automatic one
  // gets no touch area.
  bool IsShowAutoSlot = true;

 protected:
  void AddSaveData(const String& nameAuto, int32_t yearAuto, int32_t monthAuto, int32_t weekAuto, int64_t moneyAuto,
                   const String& name, int32_t year, int32_t month, int32_t week, int64_t money, bool isRoundPlay,
                   SEASON_ID seasonIdAuto = SEASON_ID::春, SEASON_ID seasonId = SEASON_ID::春, int32_t hourAuto = 0,
                   int32_t minutesAuto = 0, int32_t hour = 0, int32_t minutes = 0);
  void AddSaveData(const String& name, int32_t year, int32_t month, int32_t week, int64_t money, bool isRoundPlay,
                   SEASON_ID seasonId = SEASON_ID::春, int32_t hour = 0, int32_t minutes = 0);
  void AddSaveData(const String& name, int64_t money, bool isRoundPlay, const String& timeInfo);
  void ClearSaveData();
  // Stores the zero-based index unchecked; callers keep it within listSaveDataInfo_. The title
  // shows it plus one.
  void SetPage(int32_t page) { page_ = page; }

  std::map<SEASON_ID, String> SEASON_NAMES;
  int32_t WindowWidth = 224, WindowHeight = 164;
  int32_t FontColorExplain = static_cast<int32_t>(0xFF000000), FontColorContent = static_cast<int32_t>(0xFF000000);
  bool IsDispMonth = true, IsDispWeek = true, IsDispSeason = false, IsDispHourMinutes = false;
  bool IsDispDeleteButton = true;
  String MoneyUnitName = String::Empty();
  // The index is the page number. While the list is empty Draw returns early and nothing of the
  // screen appears.
  std::vector<SaveDataInfo> listSaveDataInfo_;
  SAVE_SLOT_STATE stateSaveSlot_ = SAVE_SLOT_STATE::SELECT_SAVE_SLOT;
  // The focus is kept apart from the slot the pointer last entered, so a resting pointer sets it
  // once and does not claim it back on every draw.
  SLOT_TYPE keyFocusSelectSlotId_ = SLOT_TYPE::NONE, mouseOverSlotId_ = SLOT_TYPE::NONE;
  int32_t keyFocusSelectMenuId_ = 0, mouseOverMenuId_ = 0;
  // The frame around the focused slot or menu button, and the finger.
  EffectSelectKeyFocus effectSelect_{KeyFocus::IMG_EFFECT_KEY_SELECT, true, EffectSelect::DEFAULT_MAX_SIZE};
  Finger finger_;
  bool IsCloseMenuTouchOutside = true;
  MyTextLayout textLayoutCompanyName_, textLayoutHeader_, textLayoutFooter_, textLayoutCleared_, textLayoutTime_,
      textLayoutMoney_;
  // Used as four margins, not as a rectangle: x is left, y top, width right and height bottom. The
  // top one goes to the first button and the bottom one to the third.
  Rect MarginTouchSubMenu{10, 10, 10, 10};
  // At most 3, since DrawMenu uses it to index caption and key tables of three entries; 2 leaves
  // out the delete button.
  int32_t maxMenuButtonNum_ = 3;
  bool IsUseOtherUnitTextFormat = false;
  int32_t MarginTouchLeftPageButton = 0, MarginTouchRightPageButton = 0, MarginTouchTopPageButton = 0,
          MarginTouchBottomPageButton = 0;
  bool IsHideMoneyByZeroValue = false;
  bool IsDarkBgOnShowMenu = false;
  // Ties the menu to an occupied manual slot instead of to SELECT_MENU, and drops the close area
  // around it.
  bool IsAlwaysShowMenu = false;

 private:
  bool PageKey(KeyID keyId);
  bool SlotKeys(KeyID keyId);
  bool MenuKeys(KeyID keyId);
  bool ChooseSlot(SLOT_TYPE slot);
  bool Report(RESULT result);
  const SaveDataInfo* PageInfo() const;
  void DrawSlot(Graphics& g, int32_t y, SLOT_TYPE slot, int32_t pointerX, int32_t pointerY);
  void DrawSlotContent(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, bool automatic);
  // windowY is an offset inside the window, for which Draw passes PlusSubMenuY; the pointer is
  // relative to the window's corner.
  void DrawMenu(Graphics& g, int32_t windowY, int32_t pointerX, int32_t pointerY);
  // Puts the frame over that rectangle and the finger at its left edge's middle.
  void Focus(int32_t x, int32_t y, int32_t w, int32_t h);

  int32_t page_ = 0;
  RESULT resultId_ = RESULT::NONE;
};

}  // namespace ardel::RuDoviRediro
