// The pop-up menu screen: a column of buttons at the left of the game view,
// each with a caption, an optional icon, count badge and "NEW" mark; a
// button may open a column of sub-buttons to its right and a sub-button a
// third column. The buttons slide in on opening; a press and release on a
// button, or the pad keys, choose it, and the subclass receives every choice
// through OnSelected. The selection of the first column is remembered from
// one menu to the next (selectingMenuButtonId_ is shared by all menus).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/forms/SubFormEx.h"
#include "game/forms/templates/SerialStream.h"
#include "game/forms/widgets/Finger.h"
#include "game/forms/widgets/MyTextLayout.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/forms/widgets/TouchEffectControler.h"

namespace ardel::RuDoviRediro {

// Button ids of the game's main menu (MenuEx::BUTTON_ID). NONE means no
// button; MAX marks a press on no button.
enum class MENU_BUTTON_ID : int32_t {
  NONE = 0,
  BUILD,
  MAIN_1,
  TOWN_RANK,
  MISSION,
  REQUEST,
  ITEM_LIST,
  MAIN_4,
  SHOP,
  STOCK_PRICE,
  MEDAL,
  TOURIST_INFO,
  MAIN_2,
  TOWN_INFO,
  PRECITIZEN_BOOK,
  CITIZEN_LIST,
  RETIRE_LIST,
  BUILDING_LIST,
  REBUILDING_LIST,
  MATCHING_LIST,
  MAIN_3,
  ARDELPLAZA,
  SETTINGS,
  MANUAL,
  HIGH_SCORE,
  TERMINATE_GAME,
  MAX
};

class MenuBase;

class MenuButton {
 public:
  using BUTTON_ID = MENU_BUTTON_ID;
  using ImageRef = std::shared_ptr<stage::ui::Image>;
  using Graphics = stage::ui::Graphics;
  enum class OPTION_ID : int32_t { NORMAL = 0, SITE = 1 };

  // An unattached button (for building by class name); Init attaches it.
  MenuButton() = default;
  // Polymorphic so that the serializer can name a button's run-time class.
  virtual ~MenuButton() = default;
  MenuButton(const MenuButton&) = delete;
  MenuButton& operator=(const MenuButton&) = delete;
  MenuButton(MenuBase* menuBase, BUTTON_ID buttonId, const String& dispText, ImageRef imgIcon,
             ImageRef imgIconSelect = nullptr, OPTION_ID optionId = OPTION_ID::NORMAL, int32_t lineSpace = 0);
  void Init(MenuBase* menuBase, BUTTON_ID buttonId, const String& dispText, ImageRef imgIcon,
            ImageRef imgIconSelect = nullptr, OPTION_ID optionId = OPTION_ID::NORMAL, int32_t lineSpace = 0);

  void SetFontColor(int32_t color) { text_.SetColor(color); }
  void SaveOrLoad(SerialStream stream);
  // Draws the button of column `level` at (x, y); answers the sub-column to
  // draw next, or none.
  std::vector<std::shared_ptr<MenuButton>>* Draw(Graphics& g, MenuBase& menu, int32_t x, int32_t y, int32_t index,
                                                 const std::array<int32_t, 3>& selection, const ImageRef& image,
                                                 bool isMostTop, bool isMostBottom, int32_t level);
  BUTTON_ID ButtonId() const { return buttonId_; }

  String DispText = String::Empty();
  MenuBase* menuBase_ = nullptr;
  ImageRef imgIcon_;
  ImageRef imgIconSelect_;
  std::vector<std::shared_ptr<MenuButton>> ListChildren;
  bool IsVisible = true;
  bool IsShowNew = false;
  bool IsEnable = true;
  int32_t Num = -1;
  MyTextLayout text_;
  int32_t PlusX = 0;
  OPTION_ID OptionId = OPTION_ID::NORMAL;

 private:
  BUTTON_ID buttonId_ = BUTTON_ID::NONE;
  // The box the caption was last laid out in.
  int32_t textBoxW_ = -1, textBoxH_ = -1;
};

class MenuBase : public game::SubFormEx {
 public:
  using BUTTON_ID = MENU_BUTTON_ID;
  using ButtonList = std::vector<std::shared_ptr<MenuButton>>;
  enum class STATE_ID : int32_t { BUTTON_IN = 0, STAY = 1 };
  enum class MENU_TYPE : int32_t { NONE = -1, MAIN = 0, SUB = 1, MAX = 2 };
  enum class VerticalAlignment : int32_t { Top = 0, Middle = 1 };
  enum class HorizontalAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

  static constexpr int32_t AUTO_SLIDE_MAX_FRAME = 4, BOTTOM_MARGIN = 35;
  // The custom-key value of the touch area outside the buttons.
  static constexpr int32_t VALUE_OUTSIDE = 0x3001A;
  // Form-editor pictures and sprites the menu draws.
  static constexpr int32_t IMG_TEMPLATE_MENU_BUTTON = 12, IMG_TEMPLATE_MENU_BUTTON_SUB = 13, IMG_TEMPLATE_MENU_NUM = 15;
  static constexpr int32_t SEB_TEMPLATE_MENU_NEW = 5, SEB_TEMPLATE_MENU_NUMS = 6, SEB_SITE_BUTTON = 7;
  // The count badge's width; it ends NumMargin (NumMarginSub) past the
  // button's right end.
  static constexpr int32_t NUM_BADGE_WIDTH = 24;
  // Moves over a column give up after this many steps without a visible button.
  static constexpr int32_t MAX_MOVE_STEPS = 100;

  // Per column: the index of the selected button, -1 for none; shared by
  // every menu of the run.
  static inline std::array<int32_t, 3> selectingMenuButtonId_{0, 0, 0};

  MenuBase();
  // The touch ripples shared by the template screens.
  static TouchEffectControler& TouchEffects();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  void SetTouchValue(int32_t type, int32_t value) override;

  // ---- hooks ----
  virtual bool OnSelected(BUTTON_ID buttonId) { return (void)buttonId, false; }
  virtual void OnDrawButton(Graphics& g, BUTTON_ID buttonId, int32_t x, int32_t y) {
    (void)g, (void)buttonId, (void)x, (void)y;
  }
  using SubFormEx::OnTouch;
  bool OnTouch(KeyID keyId) override { return (void)keyId, false; }
  virtual void SaveOrLoad(SerialStream stream);

  // ---- buttons by id (an unknown id changes nothing; queries answer false) ----
  void SetVisible(BUTTON_ID id, bool isVisible);
  bool IsVisible(BUTTON_ID id);
  void SetEnable(BUTTON_ID id, bool isEnable);
  bool IsEnable(BUTTON_ID id);
  void SetShowNew(BUTTON_ID id, bool isShow);
  void SetNum(BUTTON_ID id, int32_t num);
  void SetDispText(BUTTON_ID id, const String& text);
  void SetFontColor(BUTTON_ID id, int32_t r, int32_t g, int32_t b);
  void SetFontSize(MENU_TYPE type, int32_t fontSize) { MenuFontSize[type] = fontSize; }
  void SetTextHorizontalAlignment(MENU_TYPE type, HorizontalAlignment alignment) {
    MenuTextHorizontalAlignment[type] = alignment;
  }
  void TouchCheck(BUTTON_ID id);
  void OnSerialize(java::io::OutputStream& stream) { SaveOrLoad(stream); }
  void OnDeserialize(java::io::InputStream& stream) { SaveOrLoad(stream); }

  // ---- read-only state ----
  int32_t FontColor() const { return fontColor_; }
  int32_t FrameCounter() const { return frameCounter_; }
  const std::array<bool, 3>& IsSelectedMenu() const { return isSelectedMenu_; }
  STATE_ID OpeningState() const { return myState_.Get(); }
  BUTTON_ID PressedButtonId() const { return pressedButtonId_; }
  int32_t ParentMenuBrightness() const { return parentMenuBrightness_; }
  // Where the first column was last drawn (x, top) and each drawn column's top.
  std::array<int32_t, 3> ColumnTop() const { return columnTop_; }
  bool IsPortrait() const;

  // ---- fields (subclasses set them in their constructor) ----
  ButtonList listMenuButtons_;
  int32_t TextMarginRight = 0, TextMarginLeft = 0;
  int32_t TextMarginRightSub = -1, TextMarginLeftSub = -1;
  int32_t IconMarginRight = 0;
  int32_t NewMargin = 4, NewMarginSub = 4;
  int32_t NumMargin = 4, NumMarginSub = 4;
  int32_t topY_ = 0, topYYoko_ = 0;
  std::shared_ptr<SubFormEx> subFormBg_;
  bool isBackOnTouchOutside_ = true;
  bool isTouchDownForBackOnTouchOutside_ = true;
  bool isAutoOpenSubMenuWhenChangeFocus_ = false;
  SoftLabel::SOFT softLabelId1_ = SoftLabel::SOFT::NONE;
  int32_t fontColor_ = static_cast<int32_t>(0xFFFFFFFF);
  int32_t TouchMarginTop = 0, TouchMarginBottom = 0, TouchMarginRight = 0;
  VerticalAlignment verticalAlignment_ = VerticalAlignment::Top, verticalAlignmentYoko_ = VerticalAlignment::Top;
  bool isVisibleSiteButton_ = true;
  int32_t outlineFontColor_ = -1;
  BUTTON_ID pressedButtonId_ = BUTTON_ID::NONE;
  std::map<MENU_TYPE, int32_t> MenuFontSize{{MENU_TYPE::MAIN, -1}, {MENU_TYPE::SUB, -1}};
  std::map<MENU_TYPE, HorizontalAlignment> MenuTextHorizontalAlignment{{MENU_TYPE::MAIN, HorizontalAlignment::Left},
                                                                       {MENU_TYPE::SUB, HorizontalAlignment::Left}};
  int32_t subformSlideFrame_ = 0;
  KeyID keyIdForSiteButton_ = KeyID::SOFT3;
  int32_t DefaultFontSize = 12;
  MyTextLayout textLayoutSite_;
  bool isVisibleFingerForIosOrAndroid_ = false;
  // The pointer moved over a button selects it (unless mouse-over is off
  // for every screen).
  bool IsChangeSelectByMouseOver = false;
  // The pointing finger beside the selected button (drawn only with the
  // switch above).
  const Finger& finger() const { return finger_; }

 protected:
  ButtonList* GetChildren(BUTTON_ID id);
  MenuButton* GetMenuButton(BUTTON_ID id);
  void EndMenu();

  bool IsCloseBySwipeOutside = false;
  int32_t MaxFrameFrameIn = 6;
  int32_t SubMenu1PlusX = 0, SubMenu2PlusX = 0;
  bool IsAutoSlideSubMenuButton = false;
  int32_t parentMenuBrightness_ = 255;
  std::pair<int32_t, int32_t> PlusPosSiteButton{0, 0}, PlusPosSiteButtonTate{0, 0};

 protected:
  // The opening state for the slide-in length: STAY without a slide-in.
  void ResetOpeningState();

 private:
  friend class MenuButton;
  bool SlideIn();
  // backPushed: the back soft key was pressed in this frame (read before the
  // screen base's update, which takes the key).
  void TouchAndSoftKeys(bool backPushed, bool& closed);
  void Keys(bool& closed);
  bool Choose(BUTTON_ID id);
  void SetSelectPath(BUTTON_ID id);
  void MoveSelection(int32_t level, int32_t step);
  ButtonList* Column(int32_t level);
  MenuButton* Deepest();
  void DrawColumn(Graphics& g, const std::shared_ptr<stage::ui::Image>& image, int32_t x, int32_t y, ButtonList& list,
                  int32_t level);
  bool OutsideTouched();
  // Mouse-over: the pointer moved onto button `id` drawn at (x, y, w x h).
  void MouseOverCheck(Graphics& g, const MenuButton& button, int32_t x, int32_t y, int32_t w, int32_t h);
  void DrawSiteButton(Graphics& g);

  std::array<bool, 3> isSelectedMenu_{false, false, false};
  int32_t frameCounter_ = 0;
  State<STATE_ID> myState_{STATE_ID::BUTTON_IN};
  std::array<int32_t, 3> columnTop_{0, 0, 0};
  // The pointer at the last draw, and whether it moved since the one before.
  int32_t mouseSeenX_ = 0, mouseSeenY_ = 0;
  bool mouseSeen_ = false, mouseMoved_ = false;
  Finger finger_;
};

}  // namespace ardel::RuDoviRediro
